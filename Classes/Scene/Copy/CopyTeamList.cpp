/*
 * Runs the screen of open teams and turns its buttons, row taps and scrolling into map service
 * requests. Button and tap requests record their kind in m_PendingRequestType, by which
 * onRequestReply picks the decoder and the next step; page requests set m_PageReplyPending instead
 * and end in onPageReply. The teams and the chosen teamMapId live in the shared copy data, which
 * the table callbacks read on each call. onEnter measures a row before it builds the table, and
 * onExit releases the list and withdraws the screen as reply receiver.
 */
#include "Scene/Copy/CopyTeamList.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Copy/CopyTeamBuyTips.h"
#include "Scene/Copy/CopyTeamItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnOverBackground.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kReturnZOrder = 200;
// The table sits 5 points inside the frame at the top and the bottom.
constexpr float kFrameMargin = 10.0f;
const engine::Point kRowPosition(10, 0);

} // namespace

CopyTeamList* CopyTeamList::create()
{
    return engine::createAutoreleased<CopyTeamList>();
}

bool CopyTeamList::init()
{
    if (!engine::Layer::init()) return false;
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    return true;
}

void CopyTeamList::updateMessage()
{
    if (m_TeamAmount) m_TeamAmount->setString(teamAmountText().c_str());
}

// Two entries used out of five give "2/5".
std::string CopyTeamList::teamAmountText()
{
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    return std::to_string(player->enterTimesInDay) + "/" + std::to_string(player->maxEnterCountInDay);
}

bool CopyTeamList::chooseTeamMapId()
{
    if (!m_CopyData->teamMapId.empty()) return true;
    const CopyTeam* first = m_CopyData->getCopyMapTeamListIndexAt(0);
    if (!first) return false;
    // The fallback is written to the shared holder, not kept here, so the senders that read
    // teamMapId after this call, later page requests included, use the same id.
    m_CopyData->teamMapId = first->mapId;
    return true;
}

void CopyTeamList::sendForTeamMap(int type)
{
    ScenesManager::shareManage()->showLoading("Loading......");
    // The map id fills both id arguments here; a row tap puts the tapped team's own id in the
    // first one instead.
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, static_cast<MapEnum_MapRequestType>(type), m_CopyData->teamMapId, m_CopyData->teamMapId, 0);
}

void CopyTeamList::onCreateTeamPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The kind has to be recorded before the reply comes, since onRequestReply chooses the decoder
    // by this field and not by the reply's content.
    m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_BUILD;
    if (!chooseTeamMapId()) return;
    sendForTeamMap(MapEnum_MapRequestType_ARMYCOPY_BUILD);
}

void CopyTeamList::onFastInTeamPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_RANDO_JOIN_ARMY;
    if (!chooseTeamMapId()) return;
    sendForTeamMap(MapEnum_MapRequestType_ARMYCOPY_RANDO_JOIN_ARMY);
}

void CopyTeamList::onBuyMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The id is settled before the loading display goes up; otherwise a press with nothing to send
    // would leave that display waiting for a reply that never comes.
    if (!chooseTeamMapId()) return;
    m_PendingRequestType = MapEnum_MapRequestType_BEFORE__BUY_AWARD_TIMES;
    ScenesManager::shareManage()->showLoading("Loading......");
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_BEFORE__BUY_AWARD_TIMES, m_CopyData->teamMapId, "", 0);
}

void CopyTeamList::onReturnItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_MAP_LIST;
    ScenesManager::shareManage()->showLoading("Loading......");
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalRequest(this, MapEnum_MapRequestType_ARMYCOPY_MAP_LIST);
}

unsigned int CopyTeamList::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_CopyData->getCopyMapTeamListSize());
}

engine::Size CopyTeamList::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    // Without a bound frame the rows are zero wide. The height is the one measured in onEnter, the
    // same for each row.
    const float width = m_ContentBG ? m_ContentBG->getContentSize().width : 0.0f;
    return engine::Size(width, m_RowSize.height);
}

CUITableViewCell* CopyTeamList::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    // A row past the list's end gets an empty new cell.
    const auto make = [this, index]() -> CopyTeamItem* {
        // The lambda spells out its return type because this path returns nullptr and the other a
        // CopyTeamItem*, two types that return type deduction would not reconcile.
        if (index >= m_CopyData->getCopyMapTeamListSize()) return nullptr;
        CopyTeamItem* row = CopyTeamItemLoader::load();
        if (row) row->setPosition(kRowPosition);
        return row;
    };
    return table->dequeueRowCell(make, [index](CopyTeamItem* row) { row->updateCopyTeamItem(index); });
}

void CopyTeamList::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    const CopyTeam* team = m_CopyData->getCopyMapTeamListIndexAt(static_cast<int>(cell->getIdx()));
    // An index with no team behind it ends the tap here, before the loading display is raised or
    // the pending kind is changed.
    if (!team) return;
    ScenesManager::shareManage()->showLoading("");
    m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_JOIN;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(this, MapEnum_MapRequestType_ARMYCOPY_JOIN,
                                                                             team->id, m_CopyData->teamMapId, 0);
}

void CopyTeamList::scrollViewDidScroll(CUIScrollView* view)
{
    // The offset is 0 when the lowest row rests on the view's bottom edge and turns positive once
    // the list is pulled further up. A pull is reported many times over, so m_PagingBlocked, set
    // below, lets only the first report send a request.
    if (view->getContentOffset().y <= 0 || m_NoMorePages || m_PagingBlocked) return;
    // This flag only routes the reply to onPageReply, whereas m_PagingBlocked also covers the
    // times when the table itself is being laid out. m_PendingRequestType is left alone, as page
    // replies do not go through its switch.
    m_PageReplyPending = true;
    m_PagingBlocked = true;
    ScenesManager::shareManage()->showLoading("");
    // The page counter starts at 1, so the first pull asks for page 2. It is raised in onPageReply
    // only after the page has been decoded.
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, m_CopyData->teamMapId, "", m_CurrentPage + 1);
}

void CopyTeamList::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    // The page flag is tested first because m_PendingRequestType may still hold the kind of an
    // earlier button press, which would pick the wrong decoder for a page.
    if (m_PageReplyPending) {
        onPageReply(content);
        return;
    }
    onRequestReply(content);
}

void CopyTeamList::onPageReply(const std::string& content)
{
    m_PageReplyPending = false;
    // A page that cannot be decoded leaves m_CurrentPage as it is and lifts the block, so the next
    // pull asks for the same page again.
    if (!m_CopyData->decodeGetCopyMapTeamAddIndex(content, m_NoMorePages)) {
        m_PagingBlocked = false;
        PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        return;
    }
    ++m_CurrentPage;
    if (m_TeamTable) {
        // Putting the offset back is no pull of the list: paging stays blocked until it is done.
        const engine::Point offset = m_TeamTable->getContentOffset();
        m_TeamTable->updateData();
        m_TeamTable->setContentOffset(offset, false);
    }
    m_PagingBlocked = false;
}

void CopyTeamList::onRequestReply(const std::string& content)
{
    CopySceneManager* dungeons = CopySceneManager::shareManager();
    bool accepted = true;
    // The screen may be gone once a show call has replaced it. The list case therefore returns at
    // once, and the cases that break afterwards leave only the local accepted to be tested, so no
    // member is read after the replacement.
    switch (m_PendingRequestType) {
    case MapEnum_MapRequestType_ARMYCOPY_MAP_LIST:
        accepted = m_CopyData->decodeGetCopyMapTeamList(content);
        if (!accepted) break;
        dungeons->showCopyTeamListOrRoom(); // replaces this screen
        return;
    case MapEnum_MapRequestType_ARMYCOPY_BUILD:
    case MapEnum_MapRequestType_ARMYCOPY_JOIN:
        accepted = m_CopyData->decodeGetCopyMapTeamBuild(content);
        if (accepted) dungeons->showCopyTeamScene(); // replaces this screen
        break;
    case MapEnum_MapRequestType_ARMYCOPY_RANDO_JOIN_ARMY:
        accepted = m_CopyData->decodeGetCopyMapTeamFastJoin(content);
        if (accepted) dungeons->showCopyTeamScene(); // replaces this screen
        break;
    case MapEnum_MapRequestType_BEFORE__BUY_AWARD_TIMES:
        accepted = m_CopyData->decodeGetCopyMapSureBuyTeamTime(content);
        if (!accepted) break;
        // The offer opens as a layer over this screen, which stays in place. If its layout cannot
        // be loaded nothing opens, and no message appears because the reply itself was accepted.
        if (CopyTeamBuyTips* offer = CopyTeamBuyTipsLoader::load()) ScenesManager::shareManage()->addSubLayer(offer);
        break;
    default: return;
    }
    if (!accepted) PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
}

void CopyTeamList::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
    // Both paging flags are cleared whichever request failed. After a failed page request the list
    // can be pulled again, and as m_CurrentPage has not moved, the same page is asked for.
    m_PageReplyPending = false;
    m_PagingBlocked = false;
}

void CopyTeamList::onEnter()
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // Building the table sets its offset, which can look like a pull to scrollViewDidScroll, so
    // paging is blocked until the layout is finished.
    m_PagingBlocked = true;
    // This row is read only for its size and is not added to the screen. It must come before
    // initTeamTable, which multiplies the row height by the number of teams; if the row or its
    // background is missing, m_RowSize keeps its former value.
    if (CopyTeamItem* measured = CopyTeamItemLoader::load()) {
        if (measured->getBackContent()) m_RowSize = measured->getBackContent()->getContentSize();
    }
    // The table is built on the first entry and kept. Without a bound m_ContentBG it is not built,
    // which is why onPageReply tests the pointer too.
    if (!m_TeamTable) initTeamTable();
    m_PagingBlocked = false;
    if (!m_TopMenu) m_TopMenu = TopMenuView::addTo(this);
    updateMessage();
    engine::Layer::onEnter();
    setZOrder(kScreenZOrder);
    raiseReturnOverBackground(m_TReturnMenu, m_ReturnBG, kReturnZOrder);
}

void CopyTeamList::initTeamTable()
{
    if (!m_ContentBG) return;
    const engine::Size frame = m_ContentBG->getContentSize();
    const engine::Point corner = m_ContentBG->getPosition();
    const float contentHeight = m_RowSize.height * static_cast<float>(m_CopyData->getCopyMapTeamListSize());
    const engine::Size view(frame.width, frame.height - kFrameMargin);
    m_TeamTable = CUITableView::create(this, view);
    if (!m_TeamTable) return;
    m_TeamTable->setAnchorPoint(engine::Point(0, 0));
    m_TeamTable->setPosition(engine::Point(corner.x, corner.y + kFrameMargin / 2));
    m_TeamTable->setContentSize(engine::Size(frame.width, contentHeight));
    m_TeamTable->setDelegate(this);
    m_TeamTable->setDirection(kCUIScrollViewDirectionVertical);
    m_TeamTable->setViewSize(view);
    addChild(m_TeamTable);
    m_TeamTable->reloadData();
    // This lines up the top of the content with the top of the view. With a frame 500 high and
    // eight rows of 100, the offset is 500 - 800 - 10 = -310, and the view of 490 shows heights
    // 310 to 800. Three such rows give +190, the positive value that onEnter's block keeps from
    // counting as a pull.
    m_TeamTable->setContentOffset(engine::Point(0, frame.height - contentHeight - kFrameMargin), false);
}

void CopyTeamList::onExit()
{
    GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    m_CopyData->releaseCopyMapTeamListData();
    // Each request named this screen as its receiver, so it is withdrawn here, before the screen
    // can be destroyed with a reply still on its way.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CopyTeamList::layoutBindings() const
{
    // The table is built on the first call and shared by the instances. The strings are the names
    // the layout file uses, so a rename has to be made on both sides. Menu handlers take the
    // sender alone, while control handlers also take the event.
    static const auto table = engine::LayoutBindings<CopyTeamList>()
                                  .member("m_ReturnBG", &CopyTeamList::m_ReturnBG)
                                  .member("m_TeamAmount", &CopyTeamList::m_TeamAmount)
                                  .member("m_SearchTeam", &CopyTeamList::m_SearchTeam)
                                  .member("m_TReturnMenu", &CopyTeamList::m_TReturnMenu)
                                  .member("m_ContentBG", &CopyTeamList::m_ContentBG)
                                  .member("m_OnCreateTeamPressed", &CopyTeamList::m_OnCreateTeamPressed)
                                  .member("m_OnFastInTeamPressed", &CopyTeamList::m_OnFastInTeamPressed)
                                  .member("m_OnBuyEnterButton", &CopyTeamList::m_OnBuyEnterButton)
                                  .menu("onReturnItemPressed", &CopyTeamList::onReturnItemPressed)
                                  .menu("onBuyMenu", &CopyTeamList::onBuyMenu)
                                  .control("onCreateTeamPressed", &CopyTeamList::onCreateTeamPressed)
                                  .control("onFastInTeamPressed", &CopyTeamList::onFastInTeamPressed);
    return table;
}

CopyTeamListLoader* CopyTeamListLoader::loader()
{
    return engine::createAutoreleased<CopyTeamListLoader>();
}

CopyTeamList* CopyTeamListLoader::load()
{
    return LayoutLoader::load<CopyTeamList>(loader());
}
