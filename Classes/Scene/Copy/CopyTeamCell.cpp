/*
 * Sends a room member's exit, dismiss or kick request and carries out the reply. Each button goes
 * through send, which claims the room's busy flag and records the request type that later selects
 * the reply's path. An accepted exit chains to a request for the teams and ends by replacing the
 * room, holding the flag throughout. An accepted kick edits the held player list and has the room
 * rebuild its rows. Refusals, kick replies and transport errors free the flag again.
 */
#include "Scene/Copy/CopyTeamCell.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Copy/CopyTeamScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

CopyTeamCell* CopyTeamCell::create()
{
    return engine::createAutoreleased<CopyTeamCell>();
}

bool CopyTeamCell::init()
{
    if (!engine::Layer::init()) return false;
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    return true;
}

void CopyTeamCell::setMember(const std::string& memberUserId, const std::string& captainUserId,
                             const std::string& teamId, CopyTeamScene* room)
{
    // The ids are copied, so the row keeps its own even when the team data they came from is
    // decoded anew or changed. The room is a plain pointer, and a row that was never given one
    // sends nothing.
    m_MemberUserId = memberUserId;
    m_CaptainUserId = captainUserId;
    m_TeamId = teamId;
    m_Room = room;
}

engine::Size CopyTeamCell::getBackContentSize() const
{
    // Falls back to a default size when the layout bound no background.
    return m_BackContent ? m_BackContent->getContentSize() : engine::Size();
}

bool CopyTeamCell::send(int type)
{
    // The check comes before any change. A second tap during a request therefore returns here
    // without overwriting the pending type, which the first request's reply still needs.
    if (!m_Room || m_Room->isRequestBusy()) return false;
    m_PendingRequestType = type;
    m_Room->setRequestBusy(true);
    ScenesManager::shareManage()->showLoading("......");
    return true;
}

void CopyTeamCell::onExitButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Compares the logged-in player, not this row's member, with the captain: the captain's exit
    // dismisses the whole team, anyone else's only leaves it.
    const bool captain = GameDataManager::shareManager()->getPlayerInfo()->userId == m_CaptainUserId;
    const auto type = captain ? MapEnum_MapRequestType_ARMYCOPY_DISMISS : MapEnum_MapRequestType_ARMYCOPY_LEAVE;
    // send only claims the flag and raises the overlay; the request itself goes out below, and
    // only after a true result.
    if (!send(type)) return;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(this, type, "", "", 0);
}

void CopyTeamCell::onKickButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!send(MapEnum_MapRequestType_ARMYCOPY_KICK)) return;
    // Unlike the exit, which passes empty ids, a kick names both the team and the member to
    // remove.
    HttpConnectManager::shareConnectManager()->sendCopyMapKickRequest(this, MapEnum_MapRequestType_ARMYCOPY_KICK,
                                                                      m_TeamId, m_MemberUserId);
}

void CopyTeamCell::sendReuqest(float)
{
    // The dungeon id for the request comes from the first held team. With none held there is no
    // list to ask for, so the player goes back to the main scene.
    const CopyTeam* team = m_CopyData->getCopyMapTeamMemberListIndexAt(0);
    if (!team) {
        ScenesManager::shareManage()->showGameMainScene();
        return;
    }
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, team->mapId, "", 0);
}

void CopyTeamCell::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Lifted before any check, so a reply of any kind or outcome takes the overlay down.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    switch (m_PendingRequestType) {
    case MapEnum_MapRequestType_ARMYCOPY_DISMISS:
    case MapEnum_MapRequestType_ARMYCOPY_LEAVE:
        // Leaving and dismissing share one decoder and one follow-up; the kick reply uses the same
        // decoder.
        if (!m_CopyData->decodeGetCopyMapTeamDismiss(content)) {
            refuse();
            return;
        }
        // The room stays busy, so no poll goes out before the list of teams.
        m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX;
        // The zero delay lets this reply call-back finish before the next request is sent. The
        // pending type already names the list, so the next reply takes the case below.
        scheduleOnce(engine::scheduleSelector(&CopyTeamCell::sendReuqest), 0.0f);
        break;
    case MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX:
        if (!m_CopyData->decodeGetCopyMapTeamIndex(content)) {
            refuse();
            return;
        }
        CopySceneManager::shareManager()->showCopyTeamListScene(); // replaces the room and this row
        break;
    case MapEnum_MapRequestType_ARMYCOPY_KICK: onKickReply(content); break;
    default: break;
    }
}

void CopyTeamCell::onKickReply(const std::string& content)
{
    // Freed before decoding, so each way out of this method leaves the room able to send again.
    if (m_Room) m_Room->setRequestBusy(false);
    if (!m_CopyData->decodeGetCopyMapTeamDismiss(content)) {
        PopTipsView::showPopMessage(engine::Director::instance().getRunningScene(), m_CopyData->getErrorMessage());
        return;
    }
    CopyTeam* team = m_CopyData->getCopyMapTeamMemberListIndexAt(0);
    // No team is left to edit, so the room has nothing to show and the main scene takes over.
    if (!team) {
        ScenesManager::shareManage()->showGameMainScene();
        return;
    }
    // Removing an entry changes the list being walked, so the loop must stop straight after it.
    // With players A, B and C and B kicked, A is skipped, B is removed and C is never visited. If
    // the member is no longer in the list, nothing is removed and the rows are still rebuilt.
    for (engine::Ref* each : *team->playerList) {
        if (static_cast<CopyPlayer*>(each)->userId != m_MemberUserId) continue;
        team->playerList->removeObject(each);
        break;
    }
    // Has to stay the last statement: no member of this row may be read after the call.
    if (m_Room) m_Room->refreshMemberTable(); // rebuilds the rows, and may delete this one
}

void CopyTeamCell::refuse()
{
    // Attached to the running scene and not to this row, so the toast does not vanish when the
    // room rebuilds its rows.
    PopTipsView::showPopMessage(engine::Director::instance().getRunningScene(), m_CopyData->getErrorMessage());
    if (m_Room) m_Room->setRequestBusy(false);
}

void CopyTeamCell::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
    // No reply will follow a failed request, so the flag is freed here; otherwise the room and its
    // rows would stay blocked.
    if (m_Room) m_Room->setRequestBusy(false);
}

void CopyTeamCell::onExit()
{
    // Cancels a list request that is scheduled but not yet sent, then withdraws this row as a
    // delegate, so neither the scheduler nor the connector calls a row that has left the stage.
    unschedule(engine::scheduleSelector(&CopyTeamCell::sendReuqest));
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CopyTeamCell::layoutBindings() const
{
    // One table serves all rows and is built on the first call. The strings must match the names
    // in the layout file, and the widgets are public members because the room fills them in.
    static const auto table = engine::LayoutBindings<CopyTeamCell>()
                                  .member("m_HeroHead", &CopyTeamCell::m_HeroHead)
                                  .member("m_HeroName", &CopyTeamCell::m_HeroName)
                                  .member("m_HeroLevel", &CopyTeamCell::m_HeroLevel)
                                  .member("m_HeroCareer", &CopyTeamCell::m_HeroCareer)
                                  .member("m_HeroBattlePower", &CopyTeamCell::m_HeroBattlePower)
                                  .member("m_HeroIsCaptain", &CopyTeamCell::m_HeroIsCaptain)
                                  .member("m_OnExitButton", &CopyTeamCell::m_OnExitButton)
                                  .member("m_OnKickButton", &CopyTeamCell::m_OnKickButton)
                                  .member("m_BackContent", &CopyTeamCell::m_BackContent)
                                  .control("onExitButton", &CopyTeamCell::onExitButton)
                                  .control("onKickButton", &CopyTeamCell::onKickButton);
    return table;
}

CopyTeamCellNodeLoader* CopyTeamCellNodeLoader::loader()
{
    return engine::createAutoreleased<CopyTeamCellNodeLoader>();
}

CopyTeamCell* CopyTeamCellNodeLoader::load()
{
    return LayoutLoader::load<CopyTeamCell>(loader());
}
