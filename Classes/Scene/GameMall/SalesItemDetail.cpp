/*
 * Runs one purchase from the choice of a count to the reply. The slider is the single source of
 * the count: its change event rewrites the count and total labels, Max merely moves it, and
 * Confirm reads it again when sending. The item is held as an index and looked up in the shared
 * mall data on each use, so the index must be set before the dialog enters. The dialog passes
 * itself as the delegate for the reply, and onExit withdraws it.
 */
#include "Scene/GameMall/SalesItemDetail.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MallData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GameMall/GameMallLayer.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "ShopService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr const char* kSliderTrack = "Texture/NEW/UI_0035_02.png";
constexpr const char* kSliderProgress = "Texture/NEW/UI_0036_02.png";
constexpr const char* kSliderThumb = "Texture/NEW/UI_0037.png";
const engine::Point kSliderPlace(120.0f, 320.0f);
constexpr int kSliderZOrder = 10;

} // namespace

SalesItemDetail* SalesItemDetail::create()
{
    return engine::createAutoreleased<SalesItemDetail>();
}

void SalesItemDetail::setMallLayer(GameMallLayer* mall)
{
    m_MallLayer = mall;
}

GameSalesItem* SalesItemDetail::salesItem() const
{
    // Looked up afresh on each call instead of keeping a pointer, so a list changed under the open
    // dialog leaves no stale pointer here. Callers must handle null.
    return GameDataManager::shareManager()->getMallData()->getSalesItemAt(m_SalesItemIndex);
}

int SalesItemDetail::chosenCount() const
{
    // The cast drops the fraction: a slider at 3.9 counts as 3, and 10 is reached only at the very
    // end. Without a slider the count is 1.
    return m_Slider ? static_cast<int>(m_Slider->getValue()) : 1;
}

std::string SalesItemDetail::priceText(const GameSalesItem* item, int count)
{
    // Prices reach hundreds of millions: ten of them do not fit 32 bits.
    if (!item) return std::string();
    // Widened before multiplying: 300,000,000 times 10 is 3,000,000,000, past the 2,147,483,647
    // that a signed 32-bit int holds.
    if (item->currentCoupon > 0) return std::to_string(std::int64_t{item->currentCoupon} * count) + "  铜钱";
    if (item->currentShenbi > 0) return std::to_string(std::int64_t{item->currentShenbi} * count) + "  元宝";
    return std::string();
}

void SalesItemDetail::valueChanged(engine::Ref*, unsigned int)
{
    const int count = chosenCount();
    if (m_Count) m_Count->setString(std::to_string(count).c_str());
    if (m_Price) m_Price->setString(priceText(salesItem(), count).c_str());
}

void SalesItemDetail::onMaxPressed(engine::Ref*, unsigned int)
{
    // The labels are not written here; that is left to valueChanged, the target makeSlider
    // registers for a change of value.
    if (m_Slider) m_Slider->setValue(static_cast<float>(kMaxCount));
}

void SalesItemDetail::onConfirmPressed(engine::Ref*, unsigned int)
{
    // An item gone from the list is not bought.
    const GameSalesItem* item = salesItem();
    if (!item) return;
    ScenesManager::shareManage()->showLoading("...");
    // The item goes out by its id, not by its index in the list, and the total shown on the dialog
    // is not sent.
    HttpConnectManager::shareConnectManager()->sendShopBuyRequest(item->id, chosenCount(), true, this);
}

void SalesItemDetail::onCancelPressed(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void SalesItemDetail::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Taken down first, so that none of the early returns below skips it.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ShopService, header)) return;
    ShopEnum_ShopResultTypeBuf result = ShopEnum_ShopResultTypeBuf_FAIL;
    std::string reason;
    if (!GameDataManager::shareManager()->decodeShopBuyData(std::move(content), result, reason)) return;
    PopTipsView::showPopMessage(this, reason.c_str());
    if (result == ShopEnum_ShopResultTypeBuf_SUCCESS) {
        if (m_MallLayer) m_MallLayer->showCurrenciesAfterPurchase();
        ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
    }
    // Reached after a success too, when the dialog has already been taken off, so it passes null
    // instead of this and uses only the local reason.
    PopTipsView::showPopMessage(nullptr, reason.c_str());
}

void SalesItemDetail::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void SalesItemDetail::onEnter()
{
    SubLayer::onEnter();
    if (const GameSalesItem* item = salesItem()) {
        if (m_Image) {
            engine::Sprite* picture = ToolsUtil::createSpriteFromPng(item->spriteId);
            if (picture && picture->displayFrame()) m_Image->setDisplayFrame(picture->displayFrame());
        }
        if (m_Name) m_Name->setString(item->name.c_str());
    }
    makeSlider();
    // Set on each entering, because a dialog that enters again keeps its old slider with the value
    // last chosen on it.
    if (m_Slider) m_Slider->setValue(1.0f);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void SalesItemDetail::makeSlider()
{
    // onEnter calls this each time; without the check a second slider would be added over the
    // first.
    if (m_Slider) return;
    m_Slider = engine::ControlSlider::create(kSliderTrack, kSliderProgress, kSliderThumb);
    if (!m_Slider) return;
    m_Slider->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_Slider->setPosition(kSliderPlace);
    m_Slider->setMinimumValue(1.0f);
    m_Slider->setMaximumValue(static_cast<float>(kMaxCount));
    // Registered after the range is set, so any value change caused by setting the limits does not
    // reach valueChanged.
    m_Slider->addTargetWithActionForControlEvents(this, engine::controlSelector(&SalesItemDetail::valueChanged),
                                                  engine::kControlEventValueChanged);
    addChild(m_Slider, kSliderZOrder);
}

void SalesItemDetail::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void SalesItemDetail::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The controls go one below the dialog's own priority: a dialog at -200 puts them at -201. The
    // slider is null until the first entering and is skipped until then.
    const int priority = getTouchPriority() - 1;
    for (engine::Control* control : {static_cast<engine::Control*>(m_Max.get()), static_cast<engine::Control*>(m_Confirm.get()),
                                     static_cast<engine::Control*>(m_Cancel.get()), static_cast<engine::Control*>(m_Slider.get())}) {
        if (control) dispatcher.setPriority(priority, control);
    }
}

const engine::LayoutBindingTable& SalesItemDetail::layoutBindings() const
{
    using T = SalesItemDetail;
    // Built once, on the first call, and shared by all dialogs. The strings must match the names
    // used in the layout file; m_Slider is not among them because makeSlider creates it in code.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Image", &T::m_Image)
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Max", &T::m_Max)
                                  .member("m_Count", &T::m_Count)
                                  .member("m_Price", &T::m_Price)
                                  .member("m_Confirm", &T::m_Confirm)
                                  .member("m_Cancel", &T::m_Cancel)
                                  .control("onMaxPressed", &T::onMaxPressed)
                                  .control("onConfirmPressed", &T::onConfirmPressed)
                                  .control("onCancelPressed", &T::onCancelPressed);
    return table;
}

SalesItemDetailNodeLoader* SalesItemDetailNodeLoader::loader()
{
    return engine::createAutoreleased<SalesItemDetailNodeLoader>();
}

SalesItemDetail* SalesItemDetailNodeLoader::load()
{
    return LayoutLoader::load<SalesItemDetail>(loader());
}
