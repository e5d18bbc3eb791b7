/*
 * Runs the ranking screen over the shared RankData, whose currentType says which list the titles,
 * own line, rows and requests are about. Tabs and pulls past the list's end send a page request,
 * and a tapped player sends a lookup. m_Pending is set before sending, because the single receive
 * handler reads the reply by it. A decoded page raises the list's page count and then refreshes
 * table and labels, while a decoded lookup replaces the screen. Three flags hold back paging:
 * m_ScrollArmed during entry, m_RequestInFlight and m_PageGuard until a new touch. keepOnReturn
 * carries list and scroll place across a visit to a player's screen.
 */
#include "Scene/Rank/RankScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/RankData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/Rank/RankItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "RankService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <ctime>
#include <string>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kLitTabZOrder = 99;
constexpr int kPageSize = 10;
// Taken off the background's height to get the table's: a background 800 high gives a table of
// 595.
constexpr float kTableHeightCut = 205.0f;
const engine::Point kTablePlace(0.0f, 110.0f);
const engine::Size kRowSize(370.0f, RankScene::kRowHeight);
const engine::Point kRowPlace(239.0f, 40.0f);
constexpr int kHighestShownRank = 1000;
constexpr const char* kNotOpenKey = "Function_Not_Open";
constexpr const char* kNoRankKey = "Rank_NORANK";
constexpr const char* kGap = "   ";

std::string text(const char* key)
{
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
}

// Labels come from the layout and may be unbound, so a null one is skipped and callers need no
// checks of their own.
void show(engine::Label* label, const std::string& value)
{
    if (label) label->setString(value.c_str());
}

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

// Local "year-month-day hour:minute", no leading zeros.
std::string localStamp(std::int64_t milliseconds)
{
    // Integer division drops the milliseconds: 1500 becomes second 1.
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local {};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-1. Five past nine
    // reads 9:5.
    return std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" +
           std::to_string(local.tm_mday) + " " + std::to_string(local.tm_hour) + ":" + std::to_string(local.tm_min);
}

} // namespace

RankScene* RankScene::create()
{
    return engine::createAutoreleased<RankScene>();
}

// Fails without the ranking data, which lets the other methods use m_RankData without a null
// check.
bool RankScene::init()
{
    if (!engine::Layer::init()) return false;
    m_RankData = GameDataManager::shareManager()->getRankData();
    return m_RankData != nullptr;
}

void RankScene::onReturnPressed(engine::Ref*)
{
    ScenesManager::shareManage()->showMainMoreLayer(); // replaces this screen
}

void RankScene::onLevelPressed(engine::Ref*)
{
    switchTab(1);
}

void RankScene::onPowerPressed(engine::Ref*)
{
    switchTab(2);
}

void RankScene::onLeaguePressed(engine::Ref*)
{
    switchTab(3);
}

// Does not go through switchTab, so the current list, its rows and its page count stay as they are
// and no request is sent.
void RankScene::onTransmigratePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    PopTipsView::showPopMessage(this, text(kNotOpenKey).c_str());
}

// Tabs count from 1 and lists from 0, so tab 3 is list 2. Sound and lighting come before the
// comparison, so the shown tab reacts too although nothing is fetched.
void RankScene::switchTab(int tab)
{
    MusicUtil::shareManager()->playTouchEffect();
    lightOnMenuItemAt(tab);
    const int list = tab - 1;
    if (list == m_RankData->currentType) return;
    m_Pending = kRankPage;
    // Keeps scrollViewDidScroll from asking for a further page while page 1 is on its way;
    // touchBegan lifts it.
    m_PageGuard = true;
    // A count of 0 is how handlePage recognises the reply as a first page and shows it from the
    // top instead of keeping the scroll place.
    m_RankData->setPageCount(list, 0);
    ScenesManager::shareManage()->showLoading("...");
    m_RankData->cleanList(list);
    // Must change before the reply arrives: handlePage, the headings and the own line all take the
    // list from currentType.
    m_RankData->currentType = list;
    connection().sendRankRequest(static_cast<RankEnum_RankRequestType>(list), 1, this);
}

void RankScene::lightOnMenuItemAt(int tab)
{
    engine::MenuItemImage* const tabs[] = {m_LevelMenuItem, m_PowerMenuItem, m_LeagueMenuItem, m_TransmigrateMenuItem};
    constexpr int kTabCount = 4;
    for (int i = 0; i < kTabCount; ++i) {
        engine::MenuItemImage* item = tabs[i];
        if (!item) continue;
        const bool lit = i == tab - 1;
        // Unlit tabs stack with the earlier one on top. With tab 2 lit the four get 4, 99, 2 and
        // 1.
        const int zOrder = lit ? kLitTabZOrder : kTabCount - i;
        if (lit) {
            item->selected();
        } else {
            item->unselected();
        }
        item->setZOrder(zOrder);
        if (engine::Node* image = item->getSelectedImage()) image->setZOrder(zOrder);
    }
}

// handlePage calls this after raising the page count, so a second page arrives here with a count
// of 2 and takes the shifting branch below.
void RankScene::reloadStoreListView()
{
    if (!m_TableView) return;
    const int size = m_RankData->getRankSize();
    int added = size % kPageSize;
    // m_SizeAtRequest was noted when the page was asked for; an unchanged size means no rows came.
    // Going from 10 to 20 rows leaves remainder 0, which stands for a full page of 10.
    if (size != m_SizeAtRequest) {
        added = added == 0 ? kPageSize : added + 1;
    } else {
        added = 0;
    }
    // Read before the update, so that the place restored below is the one the player was looking
    // at.
    const engine::Point offset = m_TableView->getContentOffset();
    m_TableView->updateData();
    const int list = m_RankData->currentType;
    if (m_RankData->getPageCount(list) <= 1 || m_RankData->getNoMore(list)) {
        m_TableView->setContentOffset(offset, false);
    } else {
        // Index 0 is at the bottom, so new rows push the old ones up. Ten new rows of 80 take 800
        // off the offset: a pull to 20 becomes -780, and the old rows stay where they were on
        // screen.
        m_TableView->setContentOffset(engine::Point(offset.x, offset.y - kRowHeight * static_cast<float>(added)), false);
    }
}

void RankScene::updateTitles()
{
    const bool guild = m_RankData->currentType == RankEnum_RankRequestType_CLIQUELEVEL;
    const bool tower = m_RankData->currentType == RankEnum_RankRequestType_CLIMBTOWER;
    const std::string player = text("rank_wan") + kGap + text("rank_jia");
    const std::string clique = text("rank_bang") + kGap + text("rank_pai");
    show(m_SecondTitle, guild ? clique : player);
    if (tower) {
        show(m_ThirdTitle, text("ceng") + text("shu"));
    } else {
        // The guild list shares the level heading with the player level list; tower was handled
        // above.
        show(m_ThirdTitle, text(m_RankData->currentType == RankEnum_RankRequestType_COMBATPOWER ? "Rank_POWER" : "Rank_LEVEL"));
    }
    show(m_FourthTitle, guild ? text("Rank_PERSON") : text("rank_bang") + text("rank_pai"));
}

void RankScene::updateLastTime()
{
    show(m_LastTime, localStamp(m_RankData->lastUpdateTime));
}

// Needs ownRank to be set, as it is dereferenced at once. Caption, value and closing tip change
// together with the list type, and the default case serves the level list.
void RankScene::updateOwnRank()
{
    const RankUnit& own = *m_RankData->ownRank;
    // Places 1 to 1000 are printed as numbers; 0 or 1001 gives the "no rank" text.
    show(m_Rank, own.rank >= 1 && own.rank <= kHighestShownRank ? std::to_string(own.rank) : text(kNoRankKey));
    switch (m_RankData->currentType) {
    case RankEnum_RankRequestType_COMBATPOWER:
        show(m_RankTips, m_PowerTip);
        show(m_Level, std::to_string(own.value));
        show(m_RankTips1, m_PlayerListTip);
        break;
    case RankEnum_RankRequestType_CLIQUELEVEL:
        show(m_RankTips, m_PartTip);
        show(m_Level, own.cliqueName);
        show(m_RankTips1, m_GuildListTip);
        break;
    case RankEnum_RankRequestType_CLIMBTOWER:
        show(m_RankTips, m_TransmigrateTip);
        show(m_Level, own.towerProgress);
        show(m_RankTips1, m_PlayerListTip);
        break;
    default:
        show(m_RankTips, m_LevelTip);
        show(m_Level, std::to_string(own.value));
        show(m_RankTips1, m_PlayerListTip);
        break;
    }
    if (m_Level && m_RankTips) {
        // Done after the switch because the new caption decides the width: a caption at x 100 that
        // is 60 wide puts the value at 160. The value's own height is kept.
        m_Level->setPosition(m_RankTips->getPosition().x + m_RankTips->getContentSize().width, m_Level->getPosition().y);
    }
}

unsigned int RankScene::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_RankData->getRankSize());
}

engine::Size RankScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

// The first callback builds a row and places it within its cell, the second fills it for the
// index. Anything that depends on the index belongs in the second, since a row may serve another
// index later.
CUITableViewCell* RankScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const auto make = [] {
        RankItem* row = RankItemNodeLoader::load();
        if (row) row->setPosition(kRowPlace);
        return row;
    };
    return table->dequeueRowCell(make, [idx](RankItem* row) { row->updateRankItemAtIndex(static_cast<int>(idx)); });
}

void RankScene::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!cell || m_RankData->currentType == RankEnum_RankRequestType_CLIQUELEVEL) return;
    // Set before the checks below, so a tap on the own row also holds back paging until the next
    // touch clears it.
    m_RequestInFlight = true;
    m_TappedIndex = static_cast<int>(cell->getIdx());
    const RankUnit* entry = m_RankData->getRankItemAtIndex(m_TappedIndex);
    if (!entry || entry->userId == GameDataManager::shareManager()->getPlayerInfo()->userId) return;
    // Makes onExit leave the lists filled and onEnter restore list and offset, so it has to be set
    // before the reply replaces this screen.
    m_RankData->keepOnReturn = true;
    if (m_TableView) m_RankData->savedOffsetY = m_TableView->getContentOffset().y;
    ScenesManager::shareManage()->showLoading("...");
    // Both lookups answer under the friend service, so only m_Pending tells handleLookup which
    // decoder fits.
    if (entry->isFriend) {
        m_Pending = kFriendDetail;
        connection().sendFriendInfoByUserID(entry->userId, this);
    } else {
        m_Pending = kPlayerInfo;
        connection().sendRankUserInfoRequest(entry->userId, this);
    }
}

// Runs on scroll movement, so the checks must let through one request per pull. An offset above 0
// means the list is dragged past its last row.
void RankScene::scrollViewDidScroll(CUIScrollView*)
{
    if (!m_ScrollArmed || !m_TableView) return;
    if (m_TableView->getContentOffset().y <= 0.0f || m_RequestInFlight || m_PageGuard) return;
    const int list = m_RankData->currentType;
    // Noted before the request, so that reloadStoreListView can tell whether the reply added rows.
    m_SizeAtRequest = m_RankData->getRankSize();
    m_RequestInFlight = true;
    m_PageGuard = true;
    m_Pending = kRankPage;
    // The last page is in: nothing is asked until a new touch.
    if (m_RankData->getNoMore(list)) return;
    ScenesManager::shareManage()->showLoading("...");
    // With 2 pages in, page 3 is asked for. The count itself rises only in handlePage after a good
    // decode, so a failed request leads to the same page being asked for again.
    connection().sendRankRequest(static_cast<RankEnum_RankRequestType>(list), m_RankData->getPageCount(list) + 1, this);
}

void RankScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Cleared together with the loading display before any check, so a reply that is then turned
    // down does not leave the screen waiting.
    m_RequestInFlight = false;
    ScenesManager::shareManage()->dimissLoading();
    if (m_Pending == kRankPage) {
        if (connection().checkCommandForHeader(RequestEnum_Command_RankService, header)) handlePage(content);
        return;
    }
    if (connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) handleLookup(header, content);
}

void RankScene::handlePage(const std::string& content)
{
    // A page that does not decode leaves the page count, table and labels untouched.
    if (!GameDataManager::shareManager()->decodeRankProtoData(content)) return;
    const int list = m_RankData->currentType;
    // A list's first page shows from its first row, wherever the last list was scrolled.
    const bool firstPage = m_RankData->getPageCount(list) == 0;
    // firstPage is taken before this line, since the count would no longer be 0 afterwards. A list
    // marked as complete keeps its count.
    if (!m_RankData->getNoMore(list)) m_RankData->setPageCount(list, m_RankData->getPageCount(list) + 1);
    if (firstPage) {
        if (m_TableView) m_TableView->updateData();
    } else {
        reloadStoreListView();
    }
    updateTitles();
    updateLastTime();
    updateOwnRank();
}

// Success returns straight after the scene change, because this screen is being replaced; only a
// failed decode goes on to the toast with the reason the decoder was given to fill.
void RankScene::handleLookup(const ResponseHeader&, const std::string& content)
{
    GameDataManager& hub = *GameDataManager::shareManager();
    std::string reason;
    if (m_Pending == kPlayerInfo) {
        if (hub.decodeRankUserInfoData(content, reason)) {
            ScenesManager::shareManage()->showRankUserInfo(RankReturn::TO_RANK, m_TappedIndex); // replaces this screen
            return;
        }
    } else if (hub.decodeFriendInfoAtIndex(content, reason)) {
        ScenesManager::shareManage()->showRankFriendScene(RankReturn::TO_RANK); // replaces this screen
        return;
    }
    showReasonToast(this, reason);
}

void RankScene::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    PopTipsView::showErrorMessage(this, text);
    if (m_TableView) m_TableView->updateData();
    // Cleared after the table update, so a scroll callback raised by that update cannot send a
    // lookup's or page's successor. m_PageGuard is left alone and waits for the next touch.
    m_RequestInFlight = false;
}

bool RankScene::touchBegan(engine::Touch*)
{
    m_PageGuard = false;
    m_RequestInFlight = false;
    m_ScrollArmed = true;
    return true;
}

// Paging is disarmed before the table is reloaded and scrolled, since those movements are not
// pulls by the player, and armed again once list, offset and labels are in place.
void RankScene::onEnter()
{
    setZOrder(kScreenZOrder);
    engine::Layer::onEnter();
    m_ScrollArmed = false;
    m_RequestInFlight = false;
    m_PageGuard = false;
    setTouchEnabled(true);
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    if (m_RankData->keepOnReturn) {
        lightOnMenuItemAt(m_RankData->currentType + 1);
        if (m_TableView) {
            m_TableView->reloadData();
            // Tests whether an offset was saved, not its value, so a saved 0 is restored as well.
            if (m_RankData->savedOffsetY) {
                m_TableView->setContentOffset(
                    engine::Point(m_TableView->getContentOffset().x, *m_RankData->savedOffsetY), false);
            }
        }
    } else {
        // The level list arrives with page 1 already decoded, so its first pull asks for page 2.
        // The others start at 0 and are fetched when their tab is pressed.
        m_RankData->setPageCount(RankData::kLevel, 1);
        m_RankData->setPageCount(RankData::kPower, 0);
        m_RankData->setPageCount(RankData::kLeague, 0);
        m_RankData->setPageCount(RankData::kTransmigrate, 0);
        lightOnMenuItemAt(1);
        m_RankData->currentType = RankEnum_RankRequestType_LEVEL;
        if (m_TableView) m_TableView->reloadData();
    }
    // Holds for one return only: unless another player is tapped, the next exit empties the lists.
    m_RankData->keepOnReturn = false;
    updateTitles();
    updateLastTime();
    updateOwnRank();
    m_Pending = kRankPage;
    m_ScrollArmed = true;
    // Only the first fill shows in.
    if (m_TableView) m_TableView->setVerticalShowInAnimation(false);
    connection().getHttpConnector()->addHttpDelegate(this);
}

// Undoes the delegate registration of onEnter, so replies no longer reach a screen that has left.
void RankScene::onExit()
{
    if (!m_RankData->keepOnReturn) m_RankData->releaseRankData();
    engine::Layer::onExit();
    connection().getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& RankScene::layoutBindings() const
{
    using T = RankScene;
    // Built on the first call and shared by all instances. The strings are the names the layout
    // uses, and some differ from the methods they lead to, so renaming a method must not change
    // its string.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_contentBG", &T::m_contentBG)
                                  .member("m_MainMenu", &T::m_MainMenu)
                                  .member("m_LevelMenuItem", &T::m_LevelMenuItem)
                                  .member("m_PowerMenuItem", &T::m_PowerMenuItem)
                                  .member("m_LeagueMenuItem", &T::m_LeagueMenuItem)
                                  .member("m_TransmigrateMenuItem", &T::m_TransmigrateMenuItem)
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &T::m_ReturnMenuItem)
                                  .member("m_FirstTitle", &T::m_FirstTitle)
                                  .member("m_SecondTitle", &T::m_SecondTitle)
                                  .member("m_ThirdTitle", &T::m_ThirdTitle)
                                  .member("m_FourthTitle", &T::m_FourthTitle)
                                  .member("m_Rank", &T::m_Rank)
                                  .member("m_RankTips", &T::m_RankTips)
                                  .member("m_Level", &T::m_Level)
                                  .member("m_RankTips1", &T::m_RankTips1)
                                  .member("m_LastTime", &T::m_LastTime)
                                  .menu("onReturnItemPressed", &T::onReturnPressed)
                                  .menu("levelMenuItemPressed", &T::onLevelPressed)
                                  .menu("powerMenuItemPressed", &T::onPowerPressed)
                                  .menu("leagueMenuItemPressed", &T::onLeaguePressed)
                                  .menu("transmigrateMenuItemPressed", &T::onTransmigratePressed);
    return table;
}

bool RankScene::assignCustomProperty(engine::Ref*, const char* name, const engine::LayoutPropertyValue& value)
{
    const std::string property = name;
    std::string* kept = nullptr;
    if (property == "Level") kept = &m_LevelTip;
    if (property == "Power") kept = &m_PowerTip;
    if (property == "Part") kept = &m_PartTip;
    if (property == "Transmigrate") kept = &m_TransmigrateTip;
    if (property == "Rank_tips_str1") kept = &m_PlayerListTip;
    if (property == "Rank_tips_str2") kept = &m_GuildListTip;
    // False reports a property this class does not take; name must not be null, as it is copied
    // into a string.
    if (!kept) return false;
    *kept = value.stringValue();
    return true;
}

void RankScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Acts once, as soon as the background is bound, because the table's size comes from it. Later
    // calls find the table and leave.
    if (m_TableView || !m_contentBG) return;
    const engine::Size frame = m_contentBG->getContentSize();
    m_TableView = CUITableView::create(this, engine::Size(frame.width, frame.height - kTableHeightCut));
    if (!m_TableView) return;
    m_TableView->setVisible(true);
    m_TableView->setDelegate(this);
    m_TableView->setDirection(kCUIScrollViewDirectionVertical);
    m_TableView->setTouchEnabled(true);
    m_TableView->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_TableView->setPosition(kTablePlace);
    addChild(m_TableView);
    // Lets the first rows animate in; onEnter switches this off again after its own fill.
    m_TableView->setVerticalShowInAnimation(true);
    m_TableView->enableScrollBar();
}

RankSceneLoader* RankSceneLoader::loader()
{
    return engine::createAutoreleased<RankSceneLoader>();
}

RankScene* RankSceneLoader::load()
{
    return LayoutLoader::load<RankScene>(loader());
}
