/*
 * Runs a team's room as a loop of polls. onEnter fills the widgets and the member table and starts
 * the polling, and each reply comes back through onExecuteHttpReceiveData, which picks a handler
 * from m_AutoBeginPending first and m_PendingRequestType second. The handlers decode into the
 * shared CopyDataManager and then work on entry 0 of its member list, which the table callbacks
 * read as well. m_RequestBusy holds the poll back while another request is out, so each path that
 * sets it relies on a reply or an error to clear it. Several steps end by replacing the scene and
 * must do nothing with the room afterwards.
 */
#include "Scene/Copy/CopyTeamScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Copy/CopyTeamCell.h"
#include "Scene/Copy/CopyTeamList.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnOverBackground.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "battleService.pb.h"
#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kRoomZOrder = 99;
constexpr int kReturnZOrder = 200;
// The table sits 5 points inside the frame at the top and the bottom.
constexpr float kFrameMargin = 10.0f;
// Begin needs more members than this.
constexpr int kFewestMembersToBegin = 2;
// Each row stands 10 points to the right of its cell's left edge.
const engine::Point kRowPosition(10, 0);

const std::string& playerUserId()
{
    return GameDataManager::shareManager()->getPlayerInfo()->userId;
}

} // namespace

CopyTeamScene* CopyTeamScene::create()
{
    return engine::createAutoreleased<CopyTeamScene>();
}

bool CopyTeamScene::init()
{
    if (!engine::Layer::init()) return false;
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    return true;
}

// A null team counts as not being captain. The test compares user ids; the team's headerId is a
// separate field, which the automatic-start request sends.
bool CopyTeamScene::isPlayerCaptain(const CopyTeam* team) const
{
    return team && team->headerUserId == playerUserId();
}

// A tick that finds a request out is dropped, not queued; the next one comes kPollInterval later.
// The team is tested before the busy flag is set, since a flag raised without a request would have
// no reply to clear it.
void CopyTeamScene::checkTeamMember(float)
{
    if (m_RequestBusy) return;
    const CopyTeam* team = m_CopyData->getCopyMapTeamMemberListIndexAt(0);
    if (!team) return;
    // Kind and flag are written before sending, so the reply finds its handler however soon it
    // comes.
    m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY;
    m_RequestBusy = true;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY, team->id, "", 0);
}

// The one-shot first poll has a selector of its own, which keeps it apart from the repeating
// checkTeamMember that onEnter schedules beside it.
void CopyTeamScene::checkTeamMemberOnEntering(float dt)
{
    checkTeamMember(dt);
}

void CopyTeamScene::showGameMainSceneInstead(float)
{
    ScenesManager::shareManage()->showGameMainScene(); // replaces this room
}

// Relies on dealWithMembersStatus having set the pending kind and the busy flag one frame earlier;
// it sets neither itself.
void CopyTeamScene::sendRequest(float)
{
    ScenesManager::shareManage()->showLoading("Loading......");
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, m_CopyData->teamMapId, "", 0);
}

// For the captain this only turns widgets on: when teamAutoBegin is false the tick keeps the
// visibility it already had. Anyone else loses the four captain widgets.
void CopyTeamScene::changeButonByHeader(CopyTeam* team)
{
    if (isPlayerCaptain(team)) {
        if (m_OnBeginPressed) m_OnBeginPressed->setVisible(true);
        if (m_SelectTrue && m_CopyData->teamAutoBegin) m_SelectTrue->setVisible(true);
        return;
    }
    // The casts bring the differently typed widgets to one pointer type so that a single loop can
    // hide them; an entry may be null when the layout did not fill it.
    for (engine::Node* captainOnly : {static_cast<engine::Node*>(m_SelectTrue), static_cast<engine::Node*>(m_OnBeginAutoMenu),
                                      static_cast<engine::Node*>(m_AutoBeginTips),
                                      static_cast<engine::Node*>(m_OnBeginPressed)}) {
        if (captainOnly) captainOnly->setVisible(false);
    }
}

void CopyTeamScene::initTableViewForCopyTeamItem()
{
    // The first test keeps the table already built when the room is entered again; the second is
    // needed because size and position both come from the frame.
    if (m_MemberTable || !m_ContentBG) return;
    const engine::Size frame = m_ContentBG->getContentSize();
    const engine::Point corner = m_ContentBG->getPosition();
    m_MemberTable = CUITableView::create(this, engine::Size(frame.width, frame.height - kFrameMargin));
    if (!m_MemberTable) return;
    m_MemberTable->setDelegate(this);
    m_MemberTable->setDirection(kCUIScrollViewDirectionVertical);
    m_MemberTable->setTouchEnabled(true);
    // Loading the rows calls back into this room for their number, size and content, so
    // m_MemberCellSize and the team must be in place by now.
    m_MemberTable->reloadData();
    m_MemberTable->setAnchorPoint(engine::Point(0, 0));
    // The frame's position is taken as its lower left corner. With a frame 400 high at y 20, the
    // table is 390 high, starts at 25 and ends at 415, 5 points below the frame's top at 420.
    m_MemberTable->setPosition(engine::Point(corner.x, corner.y + kFrameMargin / 2));
    addChild(m_MemberTable);
}

// Null when the list has no member at this index or the row's layout fails to load; the caller
// then leaves the cell empty. The row is given ids rather than the member record, and the room
// itself so that it can share the busy flag.
CopyTeamCell* CopyTeamScene::initTableViewCell(CopyTeam* team, int index)
{
    const CopyPlayer* member = recordAt<CopyPlayer>(team->playerList, index);
    if (!member) return nullptr;
    CopyTeamCell* row = CopyTeamCellNodeLoader::load();
    if (row) row->setMember(member->userId, team->headerUserId, team->id, this);
    return row;
}

// Fills one row from its member; member, row and team must not be null, while each widget of the
// row may be.
void CopyTeamScene::checkHeader(CopyPlayer* member, CopyTeamCell* row, CopyTeam* team)
{
    if (row->m_HeroLevel) row->m_HeroLevel->setString(std::to_string(member->level).c_str());
    if (row->m_HeroName) row->m_HeroName->setString(member->nick.c_str());
    if (row->m_HeroCareer) row->m_HeroCareer->setString(member->careerName.c_str());
    if (row->m_HeroBattlePower) row->m_HeroBattlePower->setString(std::to_string(member->forcePower).c_str());
    // This sprite is made only to take its picture from; it is not added to the row.
    if (engine::Sprite* head = ToolsUtil::createSpriteFromPng(member->headSpriteId)) {
        if (row->m_HeroHead) row->m_HeroHead->setDisplayFrame(head->displayFrame());
    }
    row->setPosition(kRowPosition);
    // With captain A and member B, A's own screen shows the captain mark and exit on row A and
    // kick on row B. B's screen shows the mark on row A, exit on row B and no kick button.
    const bool rowIsCaptain = member->userId == team->headerUserId;
    const bool ownRow = member->userId == playerUserId();
    if (row->m_HeroIsCaptain) row->m_HeroIsCaptain->setVisible(rowIsCaptain);
    if (row->m_OnExitButton) row->m_OnExitButton->setVisible(ownRow);
    if (row->m_OnKickButton) row->m_OnKickButton->setVisible(!ownRow && isPlayerCaptain(team));
}

// Loads a complete row just to measure it, which is why onEnter keeps the result in
// m_MemberCellSize instead of asking again for each cell. A failed load gives an empty size.
engine::Size CopyTeamScene::getCopyTeamSize() const
{
    const CopyTeamCell* measured = CopyTeamCellNodeLoader::load();
    return measured ? measured->getBackContentSize() : engine::Size();
}

// A true result makes the caller skip the member handling for this reply, even when nothing could
// be played or decoded.
bool CopyTeamScene::dealWithBattleStatus(CopyTeam* team, const std::string& content)
{
    switch (team->battleStatus) {
    case MapEnum_BattleStatus_FIGHTING:
        // While no result is held yet, the polling goes on and a later reply gets another chance
        // to start the battle.
        if (m_CopyData->getCopyMapResultSize() > 0) {
            unscheduleAllSelectors();
            playTeamBattle(); // replaces the scene, and this room with it
        }
        return true;
    case MapEnum_BattleStatus_FINISH: {
        // The poll's own reply is decoded a second time here, now as a fight. If that fails, the
        // schedules are still running and the next poll tries again.
        if (!m_CopyData->decodeGetCopyMapFight(content)) {
            PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
            return true;
        }
        const CopyFightResult* result = m_CopyData->getCopyMapResultIndexAt(0);
        if (!result) return true;
        if (m_OnViewPressed) m_OnViewPressed->setVisible(true);
        // The fight is over, so there is nothing left to poll for; the view button shown above
        // replays it from the held result.
        unscheduleAllSelectors();
        if (result->resultType == BattleEnum_BattleResultType_WIN) CopySceneManager::shareManager()->showCopyGetAwardTips();
        return true;
    }
    default: return false;
    }
}

// Handles a reply with no running or finished fight: sets the begin button, notices that the
// player has left the team, and refreshes the table.
void CopyTeamScene::dealWithMembersStatus(CopyTeam* team)
{
    const int members = recordCount(team->playerList);
    // Two members leave the button disabled, three enable it.
    if (m_OnBeginPressed) m_OnBeginPressed->setEnabled(members > kFewestMembersToBegin);
    bool stillMember = false;
    for (const engine::Ref* each : *team->playerList) {
        if (static_cast<const CopyPlayer*>(each)->userId == playerUserId()) {
            stillMember = true;
            break;
        }
    }
    // An empty list is not taken as having left the team; only a list with members but without the
    // player is.
    if (members > 0 && !stillMember) {
        m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX;
        // Raised a frame before the request goes out, so that no poll slips in between and changes
        // the pending kind.
        m_RequestBusy = true;
        scheduleOnce(engine::scheduleSelector(&CopyTeamScene::sendRequest), 0.0f);
    }
    // The rows are rebuilt only when the count differs from the one shown last, not at each poll.
    // The count starts at 0, so the first reply with members refreshes the table.
    if (members != m_ShownMemberCount) {
        m_ShownMemberCount = members;
        refreshMemberTable();
    }
}

void CopyTeamScene::updateMessage()
{
    if (m_TeamAmount) m_TeamAmount->setString(CopyTeamList::teamAmountText().c_str());
}

void CopyTeamScene::refreshMemberTable()
{
    if (m_MemberTable) m_MemberTable->updateData();
}

// Callers make this their last step, because the room may be gone once the battle scene is shown.
void CopyTeamScene::playTeamBattle()
{
    CopySceneManager::shareManager()->showCopyBattleScene(m_CopyData->getCopyMapResultIndexAt(0));
}

void CopyTeamScene::onBeginPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The polling rests while the fight is being asked for; onExecuteFightRequest schedules it
    // again when the reply cannot be decoded.
    unschedule(engine::scheduleSelector(&CopyTeamScene::checkTeamMember));
    const CopyTeam* team = m_CopyData->getCopyMapTeamMemberListIndexAt(0);
    if (!team) return;
    m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_FIGHT;
    m_RequestBusy = true;
    ScenesManager::shareManage()->showLoading("Loading......");
    // Only an empty teamMapId is filled in, so a map chosen earlier is kept. The request below
    // uses the team's own mapId, while sendRequest later relies on teamMapId.
    if (m_CopyData->teamMapId.empty()) m_CopyData->teamMapId = team->mapId;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(this, MapEnum_MapRequestType_ARMYCOPY_FIGHT,
                                                                             team->mapId, "", 0);
}

void CopyTeamScene::onAutoBeginMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    const CopyTeam* team = m_CopyData->getCopyMapTeamMemberListIndexAt(0);
    if (!team) return;
    m_RequestBusy = true;
    // This request is marked by a flag of its own and leaves m_PendingRequestType as it was; the
    // flag is tested first when the reply arrives.
    m_AutoBeginPending = true;
    ScenesManager::shareManage()->showLoading("Loading......");
    // The tick's visibility serves as the current setting, and the opposite is asked for: a
    // visible tick sends false, a hidden or absent one sends true. The tick itself changes only
    // after the reply is accepted.
    const bool on = !(m_SelectTrue && m_SelectTrue->isVisible());
    HttpConnectManager::shareConnectManager()->sendCopyAutoBeginRequest(
        this, MapEnum_MapRequestType_ARMYCOPY_SET_AUTO_BEGIN, team->headerId, on);
}

void CopyTeamScene::onViewPressed(engine::Ref*, unsigned int)
{
    const CopyTeam* team = m_CopyData->getCopyMapTeamMemberListIndexAt(0);
    if (m_CopyData->teamMapId.empty() && team) m_CopyData->teamMapId = team->mapId;
    // Tested before the loading overlay goes up, so that it does not appear when there is no fight
    // to play.
    if (m_CopyData->getCopyMapResultSize() < 1) return;
    ScenesManager::shareManage()->showLoading("Loading......");
    playTeamBattle(); // replaces the scene, and this room with it
}

void CopyTeamScene::onReturnItemPressed(engine::Ref*)
{
    ScenesManager::shareManage()->showCopyMainScene(); // replaces this room
}

unsigned int CopyTeamScene::numberOfCellsInTableView(CUITableView*)
{
    const CopyTeam* team = m_CopyData->getCopyMapTeamMemberListIndexAt(0);
    return team ? static_cast<unsigned int>(team->playerList->count()) : 0;
}

engine::Size CopyTeamScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return m_MemberCellSize;
}

// The table gets a cell in every case; without a team or a row it is simply an empty one.
CUITableViewCell* CopyTeamScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    CopyTeam* team = m_CopyData->getCopyMapTeamMemberListIndexAt(0);
    if (!team) return cell;
    const int index = static_cast<int>(idx);
    if (CopyTeamCell* row = initTableViewCell(team, index)) {
        // The member is present here: initTableViewCell returns a row only after finding the same
        // index in the list.
        checkHeader(recordAt<CopyPlayer>(team->playerList, index), row, team);
        cell->addChild(row);
    }
    return cell;
}

void CopyTeamScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Must come before the switch, since the pending kind may still name an earlier request while
    // the automatic-start answer is awaited.
    if (m_AutoBeginPending) {
        ScenesManager::shareManage()->dimissLoading();
        onExecuteAutoBeginRequest(header, content);
        return;
    }
    switch (m_PendingRequestType) {
    case MapEnum_MapRequestType_ARMYCOPY_FIGHT:
        ScenesManager::shareManage()->dimissLoading();
        onExecuteFightRequest(header, content);
        break;
    // Polls put up no loading overlay, so their reply takes none down.
    case MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY: onExecuteRefrestArmyRequest(header, content); break;
    case MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX:
        ScenesManager::shareManage()->dimissLoading();
        onExecuteCopyIndexRequest(header, content);
        break;
    default: break;
    }
}

void CopyTeamScene::onExecuteAutoBeginRequest(ResponseHeader header, const std::string& content)
{
    // A reply to another command returns with both flags still set, so the room goes on waiting
    // for the switch's answer.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    m_AutoBeginPending = false;
    m_RequestBusy = false;
    if (!m_CopyData->decodeGetCopyMapAutoBegin(content)) {
        PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        return;
    }
    // The tick turns over only now, so a refused change leaves it showing the old setting.
    if (m_SelectTrue) m_SelectTrue->setVisible(!m_SelectTrue->isVisible());
}

void CopyTeamScene::onExecuteRefrestArmyRequest(ResponseHeader header, const std::string& content)
{
    // Whatever the reply, the poll is no longer out: a foreign one must not stop polling.
    m_RequestBusy = false;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    if (m_FirstRefresh) {
        m_FirstRefresh = false;
        schedule(engine::scheduleSelector(&CopyTeamScene::checkTeamMember), kPollInterval);
    }
    if (!m_CopyData->decodeGetCopyMapTeamRefreshArmy(content)) {
        PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        return;
    }
    // Fetched after the decoding, so that the steps below work on the list as it stands after this
    // reply.
    CopyTeam* team = m_CopyData->getCopyMapTeamMemberListIndexAt(0);
    if (!team) return;
    // The raw content goes along because a finished fight is decoded from this same reply.
    if (!dealWithBattleStatus(team, content)) dealWithMembersStatus(team);
}

void CopyTeamScene::onExecuteFightRequest(ResponseHeader header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    m_RequestBusy = false;
    if (!m_CopyData->decodeGetCopyMapFight(content)) {
        PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        // onBeginPressed stopped the polling; without this the room would no longer follow its
        // members after a start that was turned down.
        schedule(engine::scheduleSelector(&CopyTeamScene::checkTeamMember), kPollInterval);
        return;
    }
    if (m_CopyData->getCopyMapResultSize() > 0) playTeamBattle(); // replaces the scene, and this room with it
}

void CopyTeamScene::onExecuteCopyIndexRequest(ResponseHeader header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    m_RequestBusy = false;
    // On failure the player stays in the room with the busy flag cleared, so the next poll finds
    // them missing from the team again and repeats the request.
    if (!m_CopyData->decodeGetCopyMapTeamIndex(content)) {
        PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        return;
    }
    CopySceneManager::shareManager()->showCopyTeamListScene(); // replaces this room
}

// Serves the room's requests of every kind. Clearing the busy flag lets the next scheduled poll go
// out; the pending kind may stay, as the next poll or request of that sort writes its own.
void CopyTeamScene::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    m_RequestBusy = false;
    // A failed switch request must not take the next poll reply for its answer.
    m_AutoBeginPending = false;
    PopTipsView::showPopMessage(this, text);
}

void CopyTeamScene::onEnter()
{
    // Paired with releaseImageInfoData in onExit, also when the early return below is taken.
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    engine::Layer::onEnter();
    CopyTeam* team = m_CopyData->getCopyMapTeamMemberListIndexAt(0);
    if (!team) {
        scheduleOnce(engine::scheduleSelector(&CopyTeamScene::showGameMainSceneInstead), 0.0f);
        return;
    }
    // Measured before the table is built, because building it already asks for the cell size.
    m_MemberCellSize = getCopyTeamSize();
    changeButonByHeader(team);
    initTableViewForCopyTeamItem();
    scheduleOnce(engine::scheduleSelector(&CopyTeamScene::checkTeamMemberOnEntering), 0.0f);
    // Polling goes on even when the first poll fails; the first accepted reply restarts the interval.
    schedule(engine::scheduleSelector(&CopyTeamScene::checkTeamMember), kPollInterval);
    // Stays hidden until a poll reports a finished fight whose result could be decoded.
    if (m_OnViewPressed) m_OnViewPressed->setVisible(false);
    setZOrder(kRoomZOrder);
    raiseReturnOverBackground(m_TReturnMenu, m_ReturnBG, kReturnZOrder);
    // Built once and kept as a child, so entering again does not add a second menu.
    if (!m_TopMenu) m_TopMenu = TopMenuView::addTo(this);
    updateMessage();
}

void CopyTeamScene::onExit()
{
    GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    unscheduleAllSelectors();
    m_CopyData->releaseCopyMapTeamMemberListData();
    // Takes the room off as receiver, so that a reply still on its way does not reach an object
    // that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CopyTeamScene::layoutBindings() const
{
    // Built on the first call and shared by later rooms. The strings are the names used in the
    // layout file and must match it; a field the file does not fill stays null, hence the tests
    // before each use.
    static const auto table = engine::LayoutBindings<CopyTeamScene>()
                                  .member("m_ReturnBG", &CopyTeamScene::m_ReturnBG)
                                  .member("m_SelectTrue", &CopyTeamScene::m_SelectTrue)
                                  .member("m_TeamAmount", &CopyTeamScene::m_TeamAmount)
                                  .member("m_AutoBeginTips", &CopyTeamScene::m_AutoBeginTips)
                                  .member("m_OnBeginAutoMenu", &CopyTeamScene::m_OnBeginAutoMenu)
                                  .member("m_TReturnMenu", &CopyTeamScene::m_TReturnMenu)
                                  .member("m_ContentBG", &CopyTeamScene::m_ContentBG)
                                  .member("m_OnBeginPressed", &CopyTeamScene::m_OnBeginPressed)
                                  .member("m_OnViewPressed", &CopyTeamScene::m_OnViewPressed)
                                  .menu("onAutoBeginMenu", &CopyTeamScene::onAutoBeginMenu)
                                  .menu("onReturnItemPressed", &CopyTeamScene::onReturnItemPressed)
                                  .control("onBeginPressed", &CopyTeamScene::onBeginPressed)
                                  .control("onViewPressed", &CopyTeamScene::onViewPressed);
    return table;
}

CopyTeamSceneLoader* CopyTeamSceneLoader::loader()
{
    return engine::createAutoreleased<CopyTeamSceneLoader>();
}

CopyTeamScene* CopyTeamSceneLoader::load()
{
    return LayoutLoader::load<CopyTeamScene>(loader());
}
