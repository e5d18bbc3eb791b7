/*
 * Shows a shortage box for one of three shortages and turns its button into the matching request.
 * setTips stores the tip, and onEnter reads its type and shows that type's icon, button and text
 * while hiding the other sets. A button press goes through send, which notes the kind of request
 * in m_RequestInFlight; the reply handler uses that note to pick the decoder and the next screen.
 * The box is registered for replies from onEnter until onExit.
 */
#include "Scene/Common/CommonTips.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameAOPTips.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "MoneyCharmService.pb.h"
#include "ShopService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

// Shows or hides one shortage's three widgets together; a widget the layout did not bind is
// skipped.
void showSet(bool shown, engine::Node* icon, engine::Node* button, engine::Node* text)
{
    for (engine::Node* widget : {icon, button, text}) {
        if (widget) widget->setVisible(shown);
    }
}

} // namespace

CommonTips* CommonTips::create()
{
    return engine::createAutoreleased<CommonTips>();
}

void CommonTips::setTips(GameAOPTips* tip)
{
    // Only stored here. The type is read in onEnter, so the tip must be set before the box is
    // added to the stage.
    m_Tip = tip;
}

// Compares one type against three constants, so at most one set is visible; a type that matches
// none hides all three.
void CommonTips::resetVisibleUI()
{
    showSet(m_ShownType == ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_POWER, m_powerIcon, m_powerButton, m_powerTipsLable);
    showSet(m_ShownType == ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_COUPON, m_coinsIcon, m_coinsButton, m_coinsTipsLable);
    showSet(m_ShownType == ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_SHENBI, m_godsCoinIcon, m_godsCoinButton,
            m_godsCoinTipsLable);
}

void CommonTips::onClosePressed(engine::Ref*)
{
    engine::log("[CommonTips] onClosePressed");
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void CommonTips::onPowerButtonPressed(engine::Ref*, unsigned int)
{
    // The sender and the event are not looked at: the button alone decides the request, here and
    // in the two handlers below.
    send(kPowerOffer);
}

void CommonTips::onCoinButtonPressed(engine::Ref*, unsigned int)
{
    send(kMoneyCharmIndex);
}

void CommonTips::onGodsCoinButtonPressed(engine::Ref*, unsigned int)
{
    send(kChargeList);
}

void CommonTips::send(Request request)
{
    // Recorded first: a cached reply is handled inside the send.
    m_RequestInFlight = request;
    // Also before the send, because a reply handled inside it dismisses the loading display; shown
    // afterwards, the display would outlast that reply.
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    if (request == kPowerOffer) {
        connection->sendShopBuyPowerRequest(ShopEnum_ShopRequestType_BUY_POWER_INDEX, 1, false, this);
    } else if (request == kMoneyCharmIndex) {
        connection->sendMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType_MONEYCHARMINDEX, this, true);
    } else {
        connection->sendChargeListRequest(this);
    }
}

void CommonTips::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the checks, so the loading display goes away even when the reply is then turned
    // down.
    ScenesManager::shareManage()->dimissLoading();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    GameDataManager* hub = GameDataManager::shareManager();
    switch (m_RequestInFlight) {
    case kPowerOffer:
        // A reply to another command ends here, before its content is decoded. The box stays open,
        // as it does when decoding fails.
        if (!connection->checkCommandForHeader(RequestEnum_Command_ShopService, header)) return;
        if (hub->decodeShopBuyIndexData(std::move(content))) {
            CommonTipsSceneManager::showPowerBuySubLayer(); // removes this box
        }
        break;
    case kMoneyCharmIndex:
        if (!connection->checkCommandForHeader(RequestEnum_Command_MoneyCharmService, header)) return;
        if (hub->decodeMoneyCharmData(std::move(content))) {
            ScenesManager::shareManage()->showMoneyCharmTips(); // removes this box
        }
        break;
    // The navigator gets the header and the content whole, so this case neither checks the command
    // nor decodes.
    case kChargeList: ScenesManager::shareManage()->showChargeSceneForReply(header, std::move(content)); break;
    case kNoRequest: break;
    }
}

void CommonTips::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

void CommonTips::onEnter()
{
    engine::log("[CommonTips] onEnter");
    // No tip counts as type 0. The type is copied, so the widgets follow the tip as it was at
    // entry.
    m_ShownType = m_Tip ? m_Tip.get()->type : 0;
    resetVisibleUI();
    SubLayer::onEnter();
    // Paired with the removal in onExit, so the connector does not go on holding a box that has
    // left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void CommonTips::onExit()
{
    engine::log("[CommonTips] onExit");
    SubLayer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

void CommonTips::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One less than the box's own number, so a box at -10 puts the close menu and the buttons at
    // -11. Hidden buttons are set too, since the loop does not look at the shown type.
    const int priority = getTouchPriority() - 1;
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    for (engine::ControlButton* button : {m_powerButton.get(), m_coinsButton.get(), m_godsCoinButton.get()}) {
        if (button) dispatcher.setPriority(priority, button);
    }
}

const engine::LayoutBindingTable& CommonTips::layoutBindings() const
{
    using T = CommonTips;
    // Built once and shared, since it holds member pointers and no object. The names must match
    // those in the layout file. Menu handlers take only a sender, control handlers also an event,
    // which is why the two are bound by different calls.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_CloseMenuItem", &T::m_CloseMenuItem)
                                  .member("m_powerIcon", &T::m_powerIcon)
                                  .member("m_coinsIcon", &T::m_coinsIcon)
                                  .member("m_godsCoinIcon", &T::m_godsCoinIcon)
                                  .member("m_powerButton", &T::m_powerButton)
                                  .member("m_coinsButton", &T::m_coinsButton)
                                  .member("m_godsCoinButton", &T::m_godsCoinButton)
                                  .member("m_powerTipsLable", &T::m_powerTipsLable)
                                  .member("m_coinsTipsLable", &T::m_coinsTipsLable)
                                  .member("m_godsCoinTipsLable", &T::m_godsCoinTipsLable)
                                  .menu("onClosePressed", &T::onClosePressed)
                                  .control("onPowerButtonPressed", &T::onPowerButtonPressed)
                                  .control("onCoinButtonPressed", &T::onCoinButtonPressed)
                                  .control("onGodsCoinButtonPressed", &T::onGodsCoinButtonPressed);
    return table;
}

CommonTipsLoader* CommonTipsLoader::loader()
{
    return engine::createAutoreleased<CommonTipsLoader>();
}

CommonTips* CommonTipsLoader::load()
{
    // Each call makes a fresh loader, so nothing of the loader is carried over from one box to the
    // next.
    return LayoutLoader::load<CommonTips>(loader());
}
