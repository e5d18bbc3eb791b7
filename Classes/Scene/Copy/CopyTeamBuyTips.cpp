/*
 * Runs a purchase as two chained requests: buy the award times, then fetch the teams. The pending
 * request type links the steps: it selects how a reply is decoded and which step the sure button
 * sends. It moves on to the list as soon as the purchase is accepted, so a later failure repeats
 * the list request and not the purchase. Replies are decoded into the shared dungeon data holder,
 * which also supplies the offer, the dungeon id and the error text.
 */
#include "Scene/Copy/CopyTeamBuyTips.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/MainScene/GameMainScene.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

CopyTeamBuyTips* CopyTeamBuyTips::create()
{
    return engine::createAutoreleased<CopyTeamBuyTips>();
}

bool CopyTeamBuyTips::init()
{
    if (!SubLayer::init()) return false;
    // Borrowed from the game data and used unchecked by the other methods, so init must have run
    // before any of them.
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    return true;
}

void CopyTeamBuyTips::updateMessage()
{
    const BuyTeamData* offer = m_CopyData->getBuyTeamData();
    // Without an offer the labels keep the text they already have.
    if (!offer) return;
    if (m_BuyCount) m_BuyCount->setString(std::to_string(offer->canBuyTimes).c_str());
    if (m_MoneyCount) m_MoneyCount->setString(std::to_string(offer->buyEnterCountFee).c_str());
}

void CopyTeamBuyTips::sendMapTeamIndexRequest(float)
{
    // Set here as well as in onPurchaseReply, so the reply is read as a team list whoever calls
    // this.
    m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, m_CopyData->teamMapId, "", 0);
}

void CopyTeamBuyTips::onSureButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // With no dungeon chosen there is nothing to buy for, so this leaves before the overlay goes
    // up or a request is sent.
    if (m_CopyData->teamMapId.empty()) {
        if (GameMainScene* mainScene = ScenesManager::shareManage()->getGameMainScene()) {
            mainScene->onMainMenuItemPressed(this); // rebuilds the main screen, closing this pop-up
        }
        return;
    }
    ScenesManager::shareManage()->showLoading("Loading......");
    // The purchase has already gone through and only the list is outstanding. For example, buy
    // accepted, list refused, sure pressed again: this branch asks for the list and returns before
    // the buy request below.
    if (m_PendingRequestType == MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX) {
        sendMapTeamIndexRequest(0.0f);
        return;
    }
    // Recorded before sending, since the reply handler has only this field to tell the two kinds
    // of reply apart.
    m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_BUY_AWARD_TIMES;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_ARMYCOPY_BUY_AWARD_TIMES, m_CopyData->teamMapId, m_CopyData->teamMapId, 0);
}

void CopyTeamBuyTips::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void CopyTeamBuyTips::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // A reply for another service only takes the overlay down; the pending type stays, so sure
    // still repeats the same step.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) {
        ScenesManager::shareManage()->dimissLoading();
        return;
    }
    switch (m_PendingRequestType) {
    case MapEnum_MapRequestType_ARMYCOPY_BUY_AWARD_TIMES: onPurchaseReply(content); break;
    case MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX:
        ScenesManager::shareManage()->dimissLoading();
        onTeamListReply(content);
        break;
    default: break;
    }
}

void CopyTeamBuyTips::onPurchaseReply(const std::string& content)
{
    if (!m_CopyData->decodeGetCopyMapBuyTeamTime(content)) {
        // The pending type is still the purchase, so pressing sure again sends a new purchase.
        PopTipsView::showFailure(this, m_CopyData->getErrorMessage());
        return;
    }
    // The overlay stays up until the first page of teams is in.
    m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX;
    // The zero delay sends the list request from the scheduler, after this reply call-back has
    // returned. onExit cancels it if the pop-up goes first.
    scheduleOnce(engine::scheduleSelector(&CopyTeamBuyTips::sendMapTeamIndexRequest), 0.0f);
}

void CopyTeamBuyTips::onTeamListReply(const std::string& content)
{
    if (!m_CopyData->decodeGetCopyMapTeamIndex(content)) {
        // The pending type still names the list, which is what lets sure retry it alone.
        PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        return;
    }
    // The list has to come before the message: showing it closes every pop-up, so a message added
    // earlier would be closed too.
    CopySceneManager::shareManager()->showCopyTeamListScene(); // closes this pop-up
    // The holder keeps the purchase's reason text through the list's success.
    if (WindowsTips* message = WindowsTipsNodeLoader::load()) {
        message->setMessage(m_CopyData->getErrorMessage());
        ScenesManager::shareManage()->addSubLayer(message);
    }
}

void CopyTeamBuyTips::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CopyTeamBuyTips::onEnter()
{
    // Fills in the price and count before the pop-in starts, so the layout's placeholder text is
    // not what scales up.
    updateMessage();
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void CopyTeamBuyTips::onExit()
{
    // Leaving undoes what the pop-up has outstanding: the scheduled list request, the offer and
    // the reply slot. Each request hands the connector this object as its delegate, so the slot
    // must be given up before the pop-up can be destroyed.
    unschedule(engine::scheduleSelector(&CopyTeamBuyTips::sendMapTeamIndexRequest));
    m_CopyData->dropBuyTeamData();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void CopyTeamBuyTips::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // Both controls get a number one below the layer's own; a layer at -10 puts them at -11. It is
    // worked out from the current priority on each call, so they follow the layer when it changes.
    const int priority = getTouchPriority() - 1;
    if (m_OnCloseMenu) dispatcher.setPriority(priority, m_OnCloseMenu);
    if (m_OnSureButton) dispatcher.setPriority(priority, m_OnSureButton);
}

const engine::LayoutBindingTable& CopyTeamBuyTips::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<CopyTeamBuyTips>()
                                  .member("m_MoneyCount", &CopyTeamBuyTips::m_MoneyCount)
                                  .member("m_BuyCount", &CopyTeamBuyTips::m_BuyCount)
                                  .member("m_OnCloseMenu", &CopyTeamBuyTips::m_OnCloseMenu)
                                  .member("m_OnSureButton", &CopyTeamBuyTips::m_OnSureButton)
                                  .menu("onCloseMenu", &CopyTeamBuyTips::onCloseMenu)
                                  .control("onSureButton", &CopyTeamBuyTips::onSureButton);
    return table;
}

CopyTeamBuyTipsLoader* CopyTeamBuyTipsLoader::loader()
{
    return engine::createAutoreleased<CopyTeamBuyTipsLoader>();
}

CopyTeamBuyTips* CopyTeamBuyTipsLoader::load()
{
    return LayoutLoader::load<CopyTeamBuyTips>(loader());
}
