/*
 * Shows the arena ranking as a scrolling table that loads further pages on demand. Dragging past
 * the end requests the next page, touching a row requests that user's details, and the return item
 * requests the arena index. All three replies arrive at one handler, which tells them apart by the
 * pending lookup and the pending request type, so these are set before each send. Two flags guard
 * the traffic: one blocks row touches and paging while a request is out, the other keeps scrolling
 * done by the code from asking for a page. Page number, offset and return flag live in the shared
 * arena data and so survive this layer.
 */
#include "Scene/Arena/ArenaSubLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/ArenaData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Rank/RankItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "ArenaService.pb.h"
#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kScreenZOrder = 99;
// reloadRankList works out the length of the newest page from this, so it has to agree with the
// number of rows a full page brings.
constexpr int kPageSize = 10;
const engine::Size kRowSize(480.0f, ArenaSubLayer::kRowHeight);
const engine::Point kRowPlace(240.0f, 40.0f);

} // namespace

ArenaSubLayer* ArenaSubLayer::create()
{
    return engine::createAutoreleased<ArenaSubLayer>();
}

bool ArenaSubLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_ArenaData = GameDataManager::shareManager()->getArenaData();
    // Coming back from a row's details keeps the pages held.
    if (!m_ArenaData->returnToRankList) m_ArenaData->rankPageNo = 1;
    return true;
}

void ArenaSubLayer::reloadRankList()
{
    // Moving the content below can report a scroll, which would request another page in the middle
    // of the reload; paging is armed again once the offset is set.
    m_PagingArmed = false;
    // The newest page is what exceeds the last full ten: 23 rows mean 3 were added. An exact
    // multiple such as 20 leaves 0, which stands for a full page of 10. An empty list would also
    // give 10, but handlePage does not come here when nothing was added.
    int added = m_ArenaData->getRankUserListSize() % kPageSize;
    if (added == 0) added = kPageSize;
    // Read before updateData, so the shift starts from where the player was. The content then
    // moves by one row less than was added: 10 new rows shift it by 9 row heights, which leaves
    // one new row in view at the edge as a sign that more has come.
    const engine::Point offset = m_RankTable->getContentOffset();
    m_RankTable->updateData();
    m_RankTable->setContentOffset(engine::Point(offset.x, offset.y - static_cast<float>(added - 1) * kRowHeight), false);
    m_PagingArmed = true;
}

void ArenaSubLayer::onReturnMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    m_ArenaData->cleanRankUserData();
    // Both markers are set, because the reply handler looks at the lookup first and a leftover one
    // would send the index reply down the wrong path.
    m_PendingArenaRequestType = ArenaEnum_ArenaRequestType_INDEX;
    m_PendingLookup = Lookup::kNone;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    HttpConnectManager::shareConnectManager()->sendArenaRequest(ArenaEnum_ArenaRequestType_INDEX, this);
}

unsigned int ArenaSubLayer::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_ArenaData->getRankUserListSize());
}

engine::Size ArenaSubLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

CUITableViewCell* ArenaSubLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const auto make = [] {
        RankItem* row = RankItemNodeLoader::load();
        if (row) row->setPosition(kRowPlace);
        return row;
    };
    return table->dequeueRowCell(make, [idx](RankItem* row) { row->updateArenaRankItemAtIndex(static_cast<int>(idx)); });
}

void ArenaSubLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!cell || m_RequestInFlight) return;
    m_TouchedIndex = static_cast<int>(cell->getIdx());
    const ArenaUser* entry = m_ArenaData->getRankUserAtIndex(m_TouchedIndex);
    // The player's own row, or an index without an entry, stops here, before any flag is set or
    // overlay shown.
    if (!entry || entry->userId == GameDataManager::shareManager()->getPlayerInfo()->userId) return;
    m_RequestInFlight = true;
    m_PagingArmed = false;
    // Read by the next list to be built: init then keeps the page number, and onEnter restores the
    // scroll offset.
    m_ArenaData->returnToRankList = true;
    ScenesManager::shareManage()->showLoading("...");
    // Friends and strangers use different requests and different decoders, so the kind is noted
    // here for handleLookup to choose the matching one.
    if (entry->isFriend) {
        m_PendingLookup = Lookup::kFriendDetail;
        HttpConnectManager::shareConnectManager()->sendFriendInfoByUserID(entry->userId, this);
    } else {
        m_PendingLookup = Lookup::kPlayerDetail;
        HttpConnectManager::shareConnectManager()->sendRankUserInfoRequest(entry->userId, this);
    }
}

void ArenaSubLayer::scrollViewDidScroll(CUIScrollView*)
{
    if (!m_PagingArmed || !m_RankTable) return;
    // Above zero means the content has been dragged past its last row. A page is requested only
    // then, with no other request out and more ranks to come.
    if (m_RankTable->getContentOffset().y <= 0.0f || m_RequestInFlight || m_ArenaData->noMoreRank) return;
    m_PagingArmed = false;
    m_RequestInFlight = true;
    m_PendingArenaRequestType = ArenaEnum_ArenaRequestType_RANK;
    m_PendingLookup = Lookup::kNone;
    HttpConnectManager::shareConnectManager()->sendArenaRankRequest(ArenaEnum_ArenaRequestType_RANK,
                                                                    m_ArenaData->rankPageNo + 1, this);
}

void ArenaSubLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    m_RequestInFlight = false;
    ScenesManager::shareManage()->dimissLoading();
    // Lookup replies carry the friend service's command, not the arena's, so they have to be
    // sorted out before the arena check below, which would turn them away.
    if (m_PendingLookup != Lookup::kNone) {
        if (HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) {
            handleLookup(content);
        }
        m_PagingArmed = true;
        return;
    }
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ArenaService, header)) {
        m_PagingArmed = true;
        return;
    }
    if (m_PendingArenaRequestType == ArenaEnum_ArenaRequestType_INDEX) {
        if (GameDataManager::shareManager()->decodeArenaData(content)) {
            ScenesManager::shareManage()->showArenaScene(); // replaces this list
        }
        return;
    }
    handlePage(content);
    m_PagingArmed = true;
}

void ArenaSubLayer::handleLookup(const std::string& content)
{
    // Copied and cleared at once, so a failed lookup leaves nothing pending to catch a later page
    // reply.
    const Lookup lookup = m_PendingLookup;
    m_PendingLookup = Lookup::kNone;
    GameDataManager& hub = *GameDataManager::shareManager();
    std::string reason;
    const bool found = lookup == Lookup::kFriendDetail ? hub.decodeFriendInfoAtIndex(content, reason)
                                                       : hub.decodeRankUserInfoData(content, reason);
    if (!found) {
        showReasonToast(this, reason);
        return;
    }
    // Saved before the scene changes, while the table still exists; onEnter of the next list puts
    // it back.
    if (m_RankTable) m_ArenaData->rankListOffset = m_RankTable->getContentOffset().y;
    // Each replaces this list.
    if (lookup == Lookup::kFriendDetail) {
        ScenesManager::shareManage()->showRankFriendScene(RankReturn::TO_ARENA_RANK);
    } else {
        ScenesManager::shareManage()->showRankUserInfo(RankReturn::TO_ARENA_RANK, m_TouchedIndex);
    }
}

void ArenaSubLayer::handlePage(const std::string& content)
{
    if (!GameDataManager::shareManager()->decodeArenaRankData(content)) return;
    // A refused or empty page adds nothing: the page number stays and the rows stand.
    if (m_ArenaData->rankPageRefused || m_ArenaData->rankPageAdded == 0) return;
    // Moves on only after rows were added and while more remain: holding page 1, the request asks
    // for 2, the number becomes 2, and the next drag asks for 3.
    if (!m_ArenaData->noMoreRank) m_ArenaData->rankPageNo += 1;
    if (m_ArenaData->resultType == ArenaEnum_ArenaResultType_Success && m_RankTable) reloadRankList();
}

void ArenaSubLayer::onExecuteHttpError(int, const char* text)
{
    // Clears everything the failed request had set, so rows can be touched and pages requested
    // again once the box is closed.
    m_RequestInFlight = false;
    m_PendingLookup = Lookup::kNone;
    m_PagingArmed = true;
    WindowsTips::showRequestError(text);
}

bool ArenaSubLayer::touchBegan(engine::Touch*)
{
    return true;
}

void ArenaSubLayer::onEnter()
{
    // Paging is off while the base class enters, so a scroll reported during that time cannot send
    // a request.
    m_PagingArmed = false;
    engine::Layer::onEnter();
    setTouchEnabled(true);
    m_PagingArmed = true;
    setZOrder(kScreenZOrder);
    if (m_Rank) m_Rank->setString(std::to_string(m_ArenaData->mainRole->rank).c_str());
    if (m_Level) {
        m_Level->setString(std::to_string(GameDataManager::shareManager()->getPlayerInfo()->level).c_str());
    }
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // init has read the flag by now and kept the pages, so it can be used up here. Left set, it
    // would make a later fresh list start from an old page and offset.
    if (m_ArenaData->returnToRankList && m_RankTable) {
        m_RankTable->setContentOffset(engine::Point(m_RankTable->getContentOffset().x, m_ArenaData->rankListOffset), false);
        m_ArenaData->returnToRankList = false;
    }
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void ArenaSubLayer::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& ArenaSubLayer::layoutBindings() const
{
    using T = ArenaSubLayer;
    // The layout knows the return handler as onReturnItemPressed, while the method has a slightly
    // different name; the string has to follow the layout.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_contentBG", &T::m_contentBG)
                                  .member("m_Rank", &T::m_Rank)
                                  .member("m_Level", &T::m_Level)
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &T::m_ReturnMenuItem)
                                  .menu("onReturnItemPressed", &T::onReturnMenuItemPressed);
    return table;
}

void ArenaSubLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Makes a repeated call harmless, since the table is built once, and skips it when the layout
    // supplied no background to measure.
    if (m_RankTable || !m_contentBG) return;
    const engine::Point place = m_contentBG->getPosition();
    const engine::Size frame = m_contentBG->getContentSize();
    m_RankTable = CUITableView::create(this, engine::Size(frame.width, frame.height - kRowHeight));
    if (!m_RankTable) return;
    m_RankTable->setVisible(true);
    m_RankTable->setDelegate(this);
    m_RankTable->setDirection(kCUIScrollViewDirectionVertical);
    m_RankTable->setTouchEnabled(true);
    m_RankTable->setAnchorPoint(engine::Point(0.0f, 0.0f));
    // Takes the background's position as its centre and steps back by half its size to the table's
    // lower left corner. A 480 by 600 background at (240, 360) puts the table at (0, 50),
    // including the 10 units it sits lower.
    m_RankTable->setPosition(engine::Point(place.x - frame.width / 2, place.y - frame.height / 2 - 10.0f));
    addChild(m_RankTable);
    m_RankTable->setVerticalShowInAnimation(true);
    m_RankTable->enableScrollBar();
    // Comes last because it asks the delegate for row count and sizes, so delegate and direction
    // have to be set by then.
    m_RankTable->reloadData();
}

ArenaSubLayerLoader* ArenaSubLayerLoader::loader()
{
    return engine::createAutoreleased<ArenaSubLayerLoader>();
}

ArenaSubLayer* ArenaSubLayerLoader::load()
{
    return LayoutLoader::load<ArenaSubLayer>(loader());
}
