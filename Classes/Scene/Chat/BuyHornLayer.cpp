/*
 * Turns a typed count into a shop request for one of two goods and deals with the answer. Both buy
 * handlers go through buyTyped, which marks a purchase as awaited before it sends; the reply
 * handler acts only while that mark is set. The inputs are built in onNodeLoaded on top of markers
 * bound through layoutBindings, so the bindings must be filled by then. Leaving the stage
 * withdraws the dialog as the connector's delegate.
 */
#include "Scene/Chat/BuyHornLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"

#include "ShopService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kInputImage = "Texture/NEW/UI_DL_ShuRuKuang.png";
constexpr const char* kInputFont = "helvetica";
constexpr int kInputFontSize = 18;
const engine::Size kInputSize(130.0f, 58.0f);
constexpr float kInputDrop = 4.0f;
constexpr CUIEditBoxInputMode kCountInputMode = 5;
constexpr int kInputZOrder = 2;

} // namespace

BuyHornLayer* BuyHornLayer::create()
{
    return engine::createAutoreleased<BuyHornLayer>();
}

void BuyHornLayer::onBuyBigHornPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    buyTyped(m_BigHornInput, kGoldenHorn);
}

void BuyHornLayer::onBuySmallHornPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    buyTyped(m_SmallHornInput, kSmallHorn);
}

// Accepts whole decimal counts from 1 to 9999. "12" is sent as 12; "12a" stops at the letter and
// "0" and "10000" are out of range, so these return without a request. A missing input is treated
// like an empty one.
void BuyHornLayer::buyTyped(CUIEditBox* input, const char* horn)
{
    const char* typed = input ? input->getText() : nullptr;
    if (!typed || std::strlen(typed) == 0) {
        showTips("");
        return;
    }
    char* end = nullptr;
    const long count = std::strtol(typed, &end, 10);
    // The end test also rejects text with no digits, where strtol leaves end at the start. A
    // number too large for long comes back clamped to its limit, fails the range test, and so
    // never reaches the cast to int.
    if (*end != '\0' || count < 1 || count > 9999) return;
    // Set before the request goes out, since a reply that finds kNothing here is dropped.
    m_Awaited = kPurchase;
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendShopBuyRequest(horn, static_cast<int>(count), true, this);
}

void BuyHornLayer::onClosePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void BuyHornLayer::showTips(const std::string& text)
{
    WindowsTips::showMessageBox(text.c_str());
}

void BuyHornLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Runs ahead of every check, so the overlay goes away even for a reply that is then ignored.
    ScenesManager::shareManage()->dimissLoading();
    if (m_Awaited != kPurchase) return;
    // Cleared before the checks below, so one request is answered once and each early return
    // leaves the dialog ready for another purchase.
    m_Awaited = kNothing;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ShopService, header)) return;
    // Starts as a failure, so only a decoded success can close the dialog.
    ShopEnum_ShopResultTypeBuf result = ShopEnum_ShopResultTypeBuf_FAIL;
    std::string reason;
    if (!GameDataManager::shareManager()->decodeShopBuyData(std::move(content), result, reason)) return;
    if (result != ShopEnum_ShopResultTypeBuf_SUCCESS) {
        showTips(reason);
        return;
    }
    // The toast is not given this dialog as its parent, because the dialog is removed just below.
    PopTipsView::showPopMessage(nullptr, reason.c_str());
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->removeSubLayer(this); // this lives on until the end of the frame
    navigator->askChatChannelAgain();
}

void BuyHornLayer::onExecuteHttpError(int, const char* text)
{
    // Ends the wait, so a reply arriving after the error changes nothing.
    m_Awaited = kNothing;
    WindowsTips::showRequestError(text);
}

void BuyHornLayer::onEnter()
{
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void BuyHornLayer::onExit()
{
    // The purchase was sent with this dialog as its delegate, so it is withdrawn before the dialog
    // is off the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void BuyHornLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // A smaller number is served earlier: a dialog at -128 puts its controls at -129, ahead of its
    // own touch handling.
    const int priority = getTouchPriority() - 1;
    // The casts give the list one element type, as the inputs are raw CUIEditBox pointers and the
    // buttons come from retained members. Controls that were not made or bound are null and
    // skipped.
    for (engine::ControlButton* control : {static_cast<engine::ControlButton*>(m_BigHornInput),
                                           static_cast<engine::ControlButton*>(m_SmallHornInput), m_BuyBigHorn.get(),
                                           m_BuySmallHorn.get(), m_Close.get()}) {
        if (control) dispatcher.setPriority(priority, control);
    }
}

const engine::LayoutBindingTable& BuyHornLayer::layoutBindings() const
{
    using T = BuyHornLayer;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_BigHornBG", &T::m_BigHornBG)
                                  .member("m_SmallHornBG", &T::m_SmallHornBG)
                                  .member("m_BuyBigHorn", &T::m_BuyBigHorn)
                                  .member("m_BuySmallHorn", &T::m_BuySmallHorn)
                                  .member("m_Close", &T::m_Close)
                                  .control("onBuyBigHornPressed", &T::onBuyBigHornPressed)
                                  .control("onBuySmallHornPressed", &T::onBuySmallHornPressed)
                                  .control("onClosePressed", &T::onClosePressed);
    return table;
}

void BuyHornLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Returns null without a marker or picture, which buyTyped copes with. The input is anchored
    // at its lower left corner and set 4 points below the marker's position: a marker at y 100
    // gives an input at y 96. As a child of the dialog it is kept alive by it, so the members can
    // be plain pointers.
    const auto makeInput = [this](engine::NineSliceSprite* marker) -> CUIEditBox* {
        CUIEditBox* input = marker ? CUIEditBox::createWithPicture(kInputSize, kInputImage) : nullptr;
        if (!input) return nullptr;
        input->setAnchorPoint(engine::Point(0.0f, 0.0f));
        const engine::Point& at = marker->getPosition();
        input->setPosition(engine::Point(at.x, at.y - kInputDrop));
        input->setPlaceholderFont(kInputFont, kInputFontSize);
        input->setPlaceholderFontColor(engine::Color3B(255, 255, 255));
        input->setInputMode(kCountInputMode);
        addChild(input, kInputZOrder);
        return input;
    };
    // The test keeps a repeated call from laying a second input over the first.
    if (!m_BigHornInput) m_BigHornInput = makeInput(m_BigHornBG);
    if (!m_SmallHornInput) m_SmallHornInput = makeInput(m_SmallHornBG);
}

BuyHornLayerLoader* BuyHornLayerLoader::loader()
{
    return engine::createAutoreleased<BuyHornLayerLoader>();
}

BuyHornLayer* BuyHornLayerLoader::load()
{
    return LayoutLoader::load<BuyHornLayer>(loader());
}
