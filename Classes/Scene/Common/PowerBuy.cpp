/*
 * Sells stamina in two round trips: pressing an offer asks the server for its price, the reply
 * makes that offer the chosen one, and confirming buys it. Both requests answer to the same reply
 * handler, so m_requestInFlight records which kind was sent last and m_busy refuses a new one
 * until a reply or an error arrives. A decoded purchase reply shows its message and starts the
 * timed close. Guide checks are put off to the next frame after entering and after replies.
 * Entering registers the box for replies; leaving removes it and drops whatever is still
 * scheduled.
 */
#include "Scene/Common/PowerBuy.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MallData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "ShopService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

// Compared with the player's guideType. The step numbers in checkPlayerGuide are a separate count,
// even where a step is also 4.
constexpr int kBuyPowerGuide = 4;
// Delay in seconds between a decoded purchase reply and the closing of the box, during which the
// result message can be read.
constexpr float kCloseAfterPurchase = 1.0f;

// The enum value is not the count: kOfferOne is 0 but buys 1, kOfferTwo is 1 but buys 2. Both
// requests go through here, so the count priced and the count bought agree.
int purchasesOf(PowerBuy::Offer offer)
{
    return offer == PowerBuy::kOfferOne ? 1 : 2;
}

} // namespace

PowerBuy* PowerBuy::create()
{
    return engine::createAutoreleased<PowerBuy>();
}

bool PowerBuy::init()
{
    if (!SubLayer::init()) return false;
    m_mallData = GameDataManager::shareManager()->getMallData();
    // onEnter and onOfferReply read m_mallData without a null test and rely on this result.
    return m_mallData != nullptr;
}

void PowerBuy::onBuyOnePressed(engine::Ref*, unsigned int)
{
    engine::log("[PowerBuy] onBuyOnePressed");
    requestOffer(kOfferOne);
}

void PowerBuy::onBuyTwoPressed(engine::Ref*, unsigned int)
{
    engine::log("[PowerBuy] onBuyTwoPressed");
    requestOffer(kOfferTwo);
}

void PowerBuy::requestOffer(Offer offer)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The touch sound has played by now, so a press during a request is heard but sends nothing.
    if (m_busy) return;
    m_busy = true;
    m_pressedOffer = offer;
    // Set before sending, because the reply handler has only this field to tell a price reply from
    // a purchase reply.
    m_requestInFlight = kOfferRequest;
    // The INDEX type only asks for the price; comfirmPressed sends BUY_POWER, which buys.
    HttpConnectManager::shareConnectManager()->sendShopBuyPowerRequest(ShopEnum_ShopRequestType_BUY_POWER_INDEX,
                                                                      purchasesOf(offer), true, this);
}

void PowerBuy::onConfirmPressed(engine::Ref*, unsigned int)
{
    engine::log("[PowerBuy] onBuyPressed");
    MusicUtil::shareManager()->playTouchEffect();
    scheduleOnce(engine::scheduleSelector(&PowerBuy::comfirmPressed), 0.0f);
}

void PowerBuy::comfirmPressed(float)
{
    // Tested here and not in onConfirmPressed, since an offer pressed in between may have sent its
    // request. The confirmation is then dropped instead of buying while the price is about to
    // change. A second confirmation stops here too.
    if (m_busy) return;
    m_busy = true;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    m_requestInFlight = kPurchaseRequest;
    // Buys m_chosenOffer, the offer last priced, and not m_pressedOffer, whose price request may
    // have failed.
    HttpConnectManager::shareConnectManager()->sendShopBuyPowerRequest(ShopEnum_ShopRequestType_BUY_POWER,
                                                                      purchasesOf(m_chosenOffer), true, this);
}

void PowerBuy::onClosePressed(engine::Ref*)
{
    engine::log("[PowerBuy] onClosePressed");
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void PowerBuy::exitFromParent(float)
{
    unschedule(engine::scheduleSelector(&PowerBuy::exitFromParent));
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

// The callback may be empty, as when the tips opened the box; the overlay is dismissed either way.
void PowerBuy::updateMainDetails()
{
    if (m_detailsRefresh) m_detailsRefresh();
    ScenesManager::shareManage()->dimissLoading();
}

void PowerBuy::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    engine::log("[PowerBuy]onExecuteHttpReceiveData");
    // Cleared before any check, so a refused or undecodable reply leaves the buttons usable for
    // another try.
    m_busy = false;
    ScenesManager::shareManage()->dimissLoading();
    if (m_requestInFlight == kOfferRequest) {
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ShopService, header)) {
            return;
        }
        // Queued before decoding, so the guide check follows even if the offer data does not
        // decode. It runs on a later frame, after onOfferReply has finished.
        checkPlayerGuideInTheFuture();
        onOfferReply(std::move(content));
        return;
    }
    engine::log("[PowerBuy] checkCommandForHeader");
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ShopService, header)) {
        return;
    }
    engine::log("[PowerBuy] decodeShopBuyData");
    onPurchaseReply(std::move(content));
}

void PowerBuy::onOfferReply(std::string content)
{
    // On failure the old choice, price and marker stay together on screen, and confirming still
    // buys what they show.
    if (!GameDataManager::shareManager()->decodeShopBuyIndexData(std::move(content))) return;
    // m_pressedOffer still names the offer this reply answers, because m_busy turned away other
    // presses while it was awaited.
    m_chosenOffer = m_pressedOffer;
    if (m_ShenBiCount) m_ShenBiCount->setString(std::to_string(m_mallData->needFee).c_str());
    showChosenOffer();
    // The amount is fixed here by offer, 50 for one purchase and 100 for two, and not read from
    // the reply. onEnter does not set this label, so the layout's text stands until the first
    // offer reply.
    if (m_GetPower) m_GetPower->setString(m_chosenOffer == kOfferOne ? "50" : "100");
}

void PowerBuy::onPurchaseReply(std::string content)
{
    // Starts as a failure, so only a result filled in by the decoder can count as a success.
    ShopEnum_ShopResultTypeBuf result = ShopEnum_ShopResultTypeBuf_FAIL;
    std::string reason;
    // An undecodable reply shows no message and leaves the box open, with m_busy already cleared.
    if (!GameDataManager::shareManager()->decodeShopBuyData(std::move(content), result, reason)) return;
    checkPlayerGuideInTheFuture();
    PopTipsView::showPopMessage(this, reason.c_str());
    if (result == ShopEnum_ShopResultTypeBuf_SUCCESS) {
        engine::log("[PowerBuy] decodeShopBuyData SUCCESS");
        if (m_openedFromTips == 0) updateMainDetails();
    }
    // Scheduled for a refused purchase as well as a successful one. If the player closes the box
    // sooner, onExit cancels this.
    scheduleOnce(engine::scheduleSelector(&PowerBuy::exitFromParent), kCloseAfterPurchase);
}

void PowerBuy::onExecuteHttpError(int, const char* text)
{
    m_busy = false;
    WindowsTips::showTextAfterLoading(text);
}

void PowerBuy::checkPlayerGuideInTheFuture()
{
    // Pairs with the last line of checkPlayerGuide, which turns touches on again; until then the
    // player cannot press ahead of the guide step.
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&PowerBuy::checkPlayerGuide), 0.0f);
}

void PowerBuy::checkPlayerGuide(float)
{
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    if (player->guideType == kBuyPowerGuide) {
        PlayerGuideManager* guide = PlayerGuideManager::shareManage();
        // Steps 5 and 6 point at the first offer and then at the confirm button. A step outside 4
        // to 7 shows nothing.
        switch (player->guideStep) {
        case 4:
            guide->newShowTipsGuide(kBuyPowerGuide, 4, this);
            break;
        case 5:
            guide->newShowActionGuide(m_BuyOne, false);
            PlayerGuideManager::updateGuideData();
            break;
        case 6:
            // The top-most pop-up is the pointer of step 5.
            ScenesManager::shareManage()->removeSubLayerAtTop();
            guide->newShowActionGuide(m_Confirm, false);
            PlayerGuideManager::updateGuideData();
            break;
        case 7:
            // Closes this box too: it lives on until the end of the frame.
            ScenesManager::shareManage()->removeAllSubLayer();
            guide->endPlayerGuide();
            break;
        default:
            break;
        }
    }
    // Reached from every case, since they break and do not return; an early return would leave the
    // box without touches.
    setTouchEnabled(true);
}

void PowerBuy::onEnter()
{
    engine::log("[PowerBuy] onEnter");
    if (m_TotalBuyCount) m_TotalBuyCount->setString(std::to_string(m_mallData->maxPerday).c_str());
    if (m_CurrentBuyCount) m_CurrentBuyCount->setString(std::to_string(m_mallData->canBuyTimes).c_str());
    if (m_ShenBiCount) m_ShenBiCount->setString(std::to_string(m_mallData->needFee).c_str());
    showChosenOffer();
    // The sprite is made only for its frame, which the layout's own VIP sprite then displays.
    if (m_VIP) m_VIP->setDisplayFrame(ToolsUtil::createSpriteFromPng(m_mallData->userVipSpriteId)->displayFrame());
    SubLayer::onEnter();
    checkPlayerGuideInTheFuture();
    // A request cut off by leaving gets no reply here to clear the flag, which would otherwise
    // block every press after entering again.
    m_busy = false;
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void PowerBuy::onExit()
{
    engine::log("[PowerBuy] onExit");
    SubLayer::onExit();
    // Drops a pending confirmation, guide check or timed close, so none of them runs on a box that
    // has left the stage.
    unscheduleAllSelectors();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

void PowerBuy::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One less than the layer's current priority: a layer at -128 puts its controls at -129.
    // Controls the layout did not bind are skipped.
    const int priority = getTouchPriority() - 1;
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    if (m_BuyOne) dispatcher.setPriority(priority, m_BuyOne);
    if (m_BuyTwo) dispatcher.setPriority(priority, m_BuyTwo);
    if (m_Confirm) dispatcher.setPriority(priority, m_Confirm);
}

void PowerBuy::showChosenOffer()
{
    // Exactly one marker is visible, as an offer has only two values.
    if (m_ChooseOne) m_ChooseOne->setVisible(m_chosenOffer == kOfferOne);
    if (m_ChooseTwo) m_ChooseTwo->setVisible(m_chosenOffer == kOfferTwo);
}

const engine::LayoutBindingTable& PowerBuy::layoutBindings() const
{
    // Built on the first call and shared by all boxes, since it holds member pointers and not
    // object addresses. The strings are the names used in the layout file, so renaming a member
    // must leave its string alone.
    static const auto table = engine::LayoutBindings<PowerBuy>()
                                  .member("m_CloseMenu", &PowerBuy::m_CloseMenu)
                                  .member("m_CloseMenuItem", &PowerBuy::m_CloseMenuItem)
                                  .member("m_VIP", &PowerBuy::m_VIP)
                                  .member("m_TotalBuyCount", &PowerBuy::m_TotalBuyCount)
                                  .member("m_CurrentBuyCount", &PowerBuy::m_CurrentBuyCount)
                                  .member("m_ShenBiCount", &PowerBuy::m_ShenBiCount)
                                  .member("m_GetPower", &PowerBuy::m_GetPower)
                                  .member("m_BuyOne", &PowerBuy::m_BuyOne)
                                  .member("m_BuyTwo", &PowerBuy::m_BuyTwo)
                                  .member("m_Confirm", &PowerBuy::m_Confirm)
                                  .member("m_ChooseOne", &PowerBuy::m_ChooseOne)
                                  .member("m_ChooseTwo", &PowerBuy::m_ChooseTwo)
                                  .menu("onClosePressed", &PowerBuy::onClosePressed)
                                  .control("onBuyOnePressed", &PowerBuy::onBuyOnePressed)
                                  .control("onBuyTwoPressed", &PowerBuy::onBuyTwoPressed)
                                  .control("onConfirmPressed", &PowerBuy::onConfirmPressed);
    return table;
}

PowerBuyLoader* PowerBuyLoader::loader()
{
    return engine::createAutoreleased<PowerBuyLoader>();
}

PowerBuy* PowerBuyLoader::load()
{
    return LayoutLoader::load<PowerBuy>(loader());
}
