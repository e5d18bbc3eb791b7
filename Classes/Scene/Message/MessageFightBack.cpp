/*
 * Sends the arena and duel requests, reads their replies and starts replays, keeping no state of
 * its own. The caller is the delegate and hands each reply back here, where it passes the header
 * check, the decode and the result type in that order. Decoded data lands in the objects
 * GameDataManager shares, and the navigator opens the next screen. A false return tells the caller
 * that no new screen was opened.
 */
#include "Scene/Message/MessageFightBack.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/ArenaData.h"
#include "Data/GameDataManager.h"
#include "Data/MatchData.h"
#include "Data/MessageData.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "ArenaService.pb.h"
#include "MatchService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

void MessageFightBack::sendArenaIndex(HttpDelegate* delegate)
{
    HttpConnectManager::shareConnectManager()->sendArenaRequest(ArenaEnum_ArenaRequestType_INDEX, delegate);
}

void MessageFightBack::sendDuel(const std::string& rivalId, HttpDelegate* delegate)
{
    // Set on the shared MatchData before the request goes out, so it is in place by the time the
    // reply is handled.
    GameDataManager::shareManager()->getMatchData()->matchRequestType = MatchEnum_MatchRequestType_MATCH_RANDOM_INDEX;
    HttpConnectManager::shareConnectManager()->sendMatchFightRequest(rivalId, delegate);
}

bool MessageFightBack::takeArenaReply(const ResponseHeader& header, std::string content, engine::Node* popUp)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ArenaService, header)) {
        return false;
    }
    GameDataManager* hub = GameDataManager::shareManager();
    // Fail and No_more are the arena data's message box.
    if (!hub->decodeArenaData(std::move(content))) return false;
    const ArenaData& arena = *hub->getArenaData();
    // Decoding well and being accepted are separate: a readable reply can still carry a refusal,
    // whose failReason is shown while the pop-up stays open.
    if (arena.resultType != ArenaEnum_ArenaResultType_Success) {
        PopTipsView::showPopMessage(popUp, arena.failReason.c_str());
        return false;
    }
    ScenesManager::shareManage()->showArenaScene();
    return true;
}

bool MessageFightBack::takeDuelReply(const ResponseHeader& header, std::string content, engine::Node* popUp)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MatchService, header)) {
        return false;
    }
    MatchData& duel = *GameDataManager::shareManager()->getMatchData();
    if (!duel.decodeMatchProtoData(std::move(content))) return false;
    const MatchFightResult& fight = *duel.fightResult;
    if (fight.resultType != MatchEnum_MatchResultType_Success) {
        PopTipsView::showPopMessage(popUp, fight.failReason.c_str());
        return false;
    }
    ScenesManager* navigator = ScenesManager::shareManage();
    // The navigator is also the target of the end callback, because the pop-up is gone once the
    // battle scene replaces the running one.
    if (!navigator->showBattleScene(fight.battles, navigator, engine::callFuncSelector(&ScenesManager::showMatchResultScene), 0)) {
        return false;
    }
    // Reached only when the battle scene was accepted, so a battle that does not play leaves the
    // music as it was.
    MusicUtil::shareManager()->setArena();
    return true;
}

// Works like the end of takeDuelReply, but with the battles already in MessageData and another end
// callback. That callback shows the message result, so a replay started from the result pop-up
// leads back to it.
bool MessageFightBack::replayBattle()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    const MessageData& mail = *GameDataManager::shareManager()->getMessageData();
    if (!navigator->showBattleScene(mail.battles, navigator,
                                    engine::callFuncSelector(&ScenesManager::showMessageBattleResultScene), 0)) {
        return false;
    }
    MusicUtil::shareManager()->setArena();
    return true;
}
