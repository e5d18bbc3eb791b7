/*
 * Runs the friend hub, where one table serves the friends, guild and blacklist tabs. tabState
 * decides both what the table reads and how the next reply is decoded, and two further states wait
 * for the replies that lead to other screens. Tapping a tab asks for its first page, pulling past
 * the list's end asks for the next one; isRequesting holds back further pages meanwhile, and
 * isAppending tells the reply whether to start the table over or extend it. List replies that pass
 * the command check finish in endListRequest, which frees paging again.
 */
#include "Scene/Friend/FriendScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CliqueDataManager.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Friend/FriendCliqueItem.h"
#include "Scene/Friend/FriendListItem.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "CliqueService.pb.h"
#include "FriendService.pb.h"
#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kHubZOrder = 99;
// Above the table, which is added at the default order, so the floating frame and the count stay
// visible over the rows.
constexpr int kAboveListZOrder = 20;
constexpr int kChosenTabZOrder = 10;
const engine::Size kRowSize(460.0f, 100.0f);
// A pull this far past the list's end asks for the next page.
constexpr float kPagingPull = 10.0f;
// Friend and blacklist pages are counted from 1, and scrolling goes on from FriendData's page
// number plus one.
constexpr int kFirstPage = 1;
constexpr int kFastAddGuideStep = 26;
constexpr int kGuildPageSize = 10;

FriendData& friends()
{
    return *GameDataManager::shareManager()->getFriendData();
}

UserInfo& player()
{
    return *GameDataManager::shareManager()->getPlayerInfo();
}

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

} // namespace

FriendScene* FriendScene::create()
{
    return engine::createAutoreleased<FriendScene>();
}

void FriendScene::showPlayerInfo()
{
    if (m_PlayerNick) m_PlayerNick->setString(player().name.c_str());
    if (engine::Sprite* head = ToolsUtil::createSpriteFromPng(player().headSpriteId)) {
        if (m_PlayerImage && head->displayFrame()) m_PlayerImage->setDisplayFrame(head->displayFrame());
    }
    if (m_Signature) m_Signature->setString(player().signature.c_str());
    // A number of 0 counts as not known and leaves the label blank. The pointer into the temporary
    // string holds until setString returns, which is as long as it is needed.
    if (m_PlayerId) m_PlayerId->setString(player().numId == 0 ? "" : std::to_string(player().numId).c_str());
    showCountBar();
}

// Shows the current count over the limit, such as "3/50". Called on entering and after each
// finished list request, since a reply may change the counts.
void FriendScene::showCountBar()
{
    if (!m_CountBar) return;
    const std::string counts =
        std::to_string(friends().currentFriendCount) + "/" + std::to_string(friends().maxFriendCount);
    m_CountBar->setString(counts.c_str());
}

void FriendScene::showFriendList()
{
    // Returns early once the table exists, so entering the hub again keeps the same table and does
    // not reload it.
    if (tableView || !m_ContentBG) return;
    tableView = CUITableView::create(this, m_ContentBG->getContentSize());
    if (!tableView) return;
    tableView->setDelegate(this);
    tableView->setDirection(kCUIScrollViewDirectionVertical);
    tableView->setAnchorPoint(engine::Point(0.0f, 0.0f));
    tableView->setPosition(m_ContentBG->getPosition());
    // Puts row 0 at the top and the last row at the content's bottom. Both the paging test in
    // scrollViewDidScroll and the offsets set after a new page rely on this direction.
    tableView->setVerticalFillOrder(kCUITableViewFillTopDown);
    addChild(tableView);
    tableView->setVerticalShowInAnimation(true);
    tableView->enableScrollBar();
    tableView->reloadData();
}

// Changes the tab's look and tabState without sending a request or reloading the table. onEnter
// goes back to the friends tab, so a call made before entering would be undone.
void FriendScene::showBlackListButton()
{
    showTabLook(m_BlackList);
    tabState = kBlackListTab;
}

// Marks one tab as chosen and the others as not. Tabs the layout did not bind are skipped, and a
// null argument leaves every bound tab unselected.
void FriendScene::showTabLook(engine::MenuItemImage* chosen)
{
    for (engine::MenuItemImage* tab : {m_Friend.get(), m_Allian.get(), m_BlackList.get()}) {
        if (!tab) continue;
        if (tab == chosen) {
            tab->selected();
            tab->setZOrder(kChosenTabZOrder);
        } else {
            tab->unselected();
        }
    }
}

void FriendScene::onFriendPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    requestTab(kFriendsTab);
}

void FriendScene::onAllianPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    requestTab(kGuildTab);
}

void FriendScene::onBlackListPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    requestTab(kBlackListTab);
}

// Starts a tab from its first page. The new state is set before the request because the reply is
// decoded by it, and isAppending is cleared so that the reply reloads the table instead of adding
// to the former tab's rows.
void FriendScene::requestTab(TabState state)
{
    ScenesManager::shareManage()->showLoading("Loading ... ");
    isRequesting = true;
    isAppending = false;
    tabState = state;
    if (state == kFriendsTab) {
        connection().sendFriendListRequest(this, kFirstPage);
    } else if (state == kGuildTab) {
        // The old members and the page count must go before the request: requestGuildPage derives
        // the page it asks for from that count, and new members would otherwise join those of the
        // last visit.
        guild().clearMemberList();
        guild().resetPageData();
        requestGuildPage();
    } else {
        connection().sendFriendBlackListRequest(this, kFirstPage);
    }
}

// Asks for the page after the last one counted, ten members at a time: with memberPageCount at 2
// it asks for page 3. Opening the tab and scrolling both come through here, so the two cannot
// drift apart in what they ask for.
void FriendScene::requestGuildPage()
{
    connection().sendCliqueRequest(this, CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK,
                                   CliqueEnum_CliqueExploitType_NORMAL, CliqueEnum_CliqueMammonType_LOWER,
                                   CliqueEnum_CliqueRankTypeBuf_POSITION_RANK, CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE,
                                   "", "", kGuildPageSize, guild().memberPageCount + 1);
}

void FriendScene::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // The waiting state routes the reply to the hero decoder. It also matches no list, so
    // scrolling asks for no page and a tapped row opens nothing while the answer is on its way.
    tabState = kAwaitReturn;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    connection().sendHeroPartnerIndexRequest(this, HeroEnum_HeroRequestType_GetRoleInfo, player().userId);
}

void FriendScene::onSignatureButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showSignatureChange(this);
}

void FriendScene::onAddButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showFriendAdd();
}

void FriendScene::onFastAddButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    // Set before sending, as on return: the reply carries the same command as the friend lists,
    // and this state alone marks it as recommendations.
    tabState = kAwaitRecommend;
    connection().sendFriendRecommendListRequest(this);
}

unsigned int FriendScene::numberOfCellsInTableView(CUITableView*)
{
    // Every state but the guild tab counts FriendData's list, so the two waiting states do too.
    if (tabState == kGuildTab) return static_cast<unsigned int>(guild().memberList->count());
    return static_cast<unsigned int>(friends().getFriendInfoListSize());
}

engine::Size FriendScene::cellSizeForTable(CUITableView*)
{
    return kRowSize;
}

// Loads a new row for each cell instead of refilling an old one, which FriendListItem needs
// because its offline look is not undone. A row that cannot be loaded leaves its cell empty, and
// without a cell the table gets null.
CUITableViewCell* FriendScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    if (tabState == kGuildTab) {
        if (FriendCliqueItem* row = FriendCliqueItemNodeLoader::load()) {
            row->updateItemInfo(static_cast<int>(idx));
            cell->addChild(row);
        }
    } else if (FriendListItem* row = FriendListItemNodeLoader::load()) {
        row->updateTitleAtIndex(static_cast<int>(idx));
        cell->addChild(row);
    }
    return cell;
}

void FriendScene::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    if (!cell) return;
    MusicUtil::shareManager()->playTouchEffect();
    // Stored before a screen is opened, because the calls below that replace the hub must be the
    // last thing done here.
    friendIndex = static_cast<int>(cell->getIdx());
    if (tabState == kFriendsTab) {
        ScenesManager::shareManage()->showFriendDetail(); // replaces this hub
    } else if (tabState == kBlackListTab) {
        ScenesManager::shareManage()->showBlackListDetail(); // replaces this hub
    } else if (tabState == kGuildTab) {
        // The player's own row is refused.
        if (guild().setFriendInfo()) ScenesManager::shareManage()->showChatSelectLayer(ChatReturn::TO_CLIQUE_MEMBER);
    }
}

// Asks for the next page when the list is pulled past its end. At the last row the offset is 0 and
// a further pull makes it positive: 10 is still too little, 12 sends the request. One drag reports
// many positions, and isRequesting lets the first of these through and turns the rest away.
void FriendScene::scrollViewDidScroll(CUIScrollView* view)
{
    if (isRequesting || !view) return;
    if (tabState == kGuildTab) {
        if (guild().memberNoMore || view->getContentOffset().y <= kPagingPull) return;
        // Kept so that handleGuildReply can tell whether the page brought anybody new.
        guild().memberCountBeforePage = static_cast<std::int32_t>(guild().memberList->count());
        isRequesting = true;
        isAppending = true;
        ScenesManager::shareManage()->showLoading("Loading ... ");
        requestGuildPage();
        return;
    }
    if (tabState != kFriendsTab && tabState != kBlackListTab) return;
    // FriendData answers for both lists with one request type and one end mark, so the mark counts
    // when the type fits the open tab. After a blacklist read to its end, the friends tab may
    // still ask for more.
    const FriendEnum_FriendRequestType ownType =
        tabState == kFriendsTab ? FriendEnum_FriendRequestType_LIST : FriendEnum_FriendRequestType_BLACKLIST_INDEX;
    // Another list's end does not end this one.
    if (friends().getRequestType() == ownType && friends().getNoMore()) return;
    if (view->getContentOffset().y <= kPagingPull) return;
    isRequesting = true;
    isAppending = true;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    const int nextPage = friends().getPageNo() + 1;
    if (tabState == kFriendsTab) {
        connection().sendFriendListRequest(this, nextPage);
    } else {
        connection().sendFriendBlackListRequest(this, nextPage);
    }
}

// Chooses the handler by tabState, not by the header; each branch then checks that the header's
// command is the one it expects and otherwise drops the reply.
void FriendScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    switch (tabState) {
    case kFriendsTab:
    case kBlackListTab: handleListReply(header, content); break;
    case kGuildTab: handleGuildReply(header, content); break;
    case kAwaitRecommend:
        if (!connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
        if (GameDataManager::shareManager()->decodeFriendRecommendListProtoData(content)) {
            ScenesManager::shareManage()->showFriendRecommend(); // replaces this hub
        }
        break;
    case kAwaitReturn:
        if (!connection().checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        if (GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerIndex(content)) {
            ScenesManager::shareManage()->showMainMoreLayer(); // replaces this hub
        }
        break;
    default: break;
    }
}

// Serves the friends and the blacklist tabs, which share FriendData's list. A first page reloads
// the table, a later one extends it, and a later page without new records leaves both rows and
// offset alone.
void FriendScene::handleListReply(const ResponseHeader& header, const std::string& content)
{
    if (!connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
    if (GameDataManager::shareManager()->decodeFriendProtoData(content) && tableView) {
        if (!isAppending) {
            tableView->reloadData();
        } else if (friends().getAddedCount() > 0) {
            // The table must know the new rows before the offset is set. Three added rows of
            // height 100 give -300, which puts them just below the view's lower edge with the old
            // last row still in sight.
            tableView->updateData();
            // The rows just added come into view from the top of the old end.
            tableView->setContentOffset(
                engine::Point(0.0f, -kRowSize.height * static_cast<float>(friends().getAddedCount())), false);
        }
    }
    // Comes last on purpose: should moving the offset report a scroll, isRequesting is still set
    // and no further page is asked for.
    endListRequest();
}

// Shows a guild page. A page that fails to decode brings up the guild's error message and leaves
// the table alone, but still ends the request so that the player can try again.
void FriendScene::handleGuildReply(const ResponseHeader& header, const std::string& content)
{
    if (!connection().checkCommandForHeader(RequestEnum_Command_CliqueService, header)) return;
    if (!guild().decodeCliqueMemberList(content)) {
        PopTipsView::showPopMessage(this, guild().getErrorMessage());
    } else if (tableView && !isAppending) {
        tableView->reloadData();
    } else if (tableView) {
        // Read before updateData, which may move the list. Growing from 10 to 14 members sets y to
        // 0 and so shows the last rows; staying at 10 puts the player back where he was.
        engine::Point offset = tableView->getContentOffset();
        // A page that added members shows the list's last rows.
        if (static_cast<std::int32_t>(guild().memberList->count()) > guild().memberCountBeforePage) offset.y = 0.0f;
        tableView->updateData();
        tableView->setContentOffset(offset, false);
    }
    endListRequest();
}

// Frees paging and brings the tabs' look in line with tabState, with the friends tab as the
// fallback. The remembered row goes back to 0, since an index into the former rows may not fit the
// new ones.
void FriendScene::endListRequest()
{
    isRequesting = false;
    isAppending = false;
    engine::MenuItemImage* chosen = m_Friend.get();
    if (tabState == kBlackListTab) chosen = m_BlackList.get();
    if (tabState == kGuildTab) chosen = m_Allian.get();
    showTabLook(chosen);
    showCountBar();
    friendIndex = 0;
}

void FriendScene::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    // A failed page must not stop the list from paging.
    if (tabState == kFriendsTab || tabState == kGuildTab || tabState == kBlackListTab) {
        isRequesting = false;
        isAppending = false;
    }
    WindowsTips::showErrorBox(text);
}

void FriendScene::checkPlayerGuideInTheFuture()
{
    // Keeps taps out until checkPlayerGuide has run, which turns touches on again whether or not a
    // guide was shown.
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&FriendScene::checkPlayerGuide), 0.0f);
}

void FriendScene::checkPlayerGuide(float)
{
    if (player().guideType == 0) {
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    setTouchEnabled(true);
}

// Opens the guide hole over the fast add button and answers true; another step, or a layout
// without the button, gives false.
bool FriendScene::checkPlayerGuideStep(int step)
{
    if (step != kFastAddGuideStep || !m_FastAdd) return false;
    const engine::Size size = m_FastAdd->getContentSize();
    const engine::Point place = m_FastAdd->getPosition();
    // The button's position is taken as its centre and the hole wants its lower left corner: a
    // button of 120 x 60 at (400, 700) gives (340, 670).
    PlayerGuideManager::shareManage()->newShowTipsGuide(
        size.width, size.height, engine::Point(place.x - size.width / 2, place.y - size.height / 2),
        player().guideType, player().guideStep, this, true, false);
    return true;
}

void FriendScene::onEnter()
{
    engine::Layer::onEnter();
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    showPlayerInfo();
    showFriendList();
    // onExit gave up the reply slot, so the answer to an earlier request will not come to clear
    // this; left set, it would block paging for good.
    isRequesting = false;
    friendIndex = 0;
    tabState = kFriendsTab;
    if (m_FloatBG) m_FloatBG->setZOrder(kAboveListZOrder);
    if (m_CountBar) m_CountBar->setZOrder(kAboveListZOrder);
    setZOrder(kHubZOrder);
    if (m_Friend) {
        // The friend tab's size serves all three: at 100 x 60 each selected image is centred on
        // (50, 30). Tabs of different sizes would need their own centres.
        const engine::Size size = m_Friend->getContentSize();
        for (engine::MenuItemImage* tab : {m_Friend.get(), m_Allian.get(), m_BlackList.get()}) {
            engine::Node* image = tab ? tab->getSelectedImage() : nullptr;
            if (!image) continue;
            image->setAnchorPoint(engine::Point(0.5f, 0.5f));
            image->setPosition(engine::Point(size.width / 2, size.height / 2));
        }
    }
    showTabLook(m_Friend);
    checkPlayerGuideInTheFuture();
}

void FriendScene::onExit()
{
    engine::Layer::onExit();
    // A guide check still waiting must not run after the hub has left the stage, and the line
    // after it keeps late replies away for the same reason.
    unscheduleAllSelectors();
    connection().getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& FriendScene::layoutBindings() const
{
    using T = FriendScene;
    // Built once and shared by later calls. A member or handler that is renamed in the layout must
    // be renamed here too, as the strings are what ties the two together.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_PlayerImage", &T::m_PlayerImage)
                                  .member("m_PlayerNick", &T::m_PlayerNick)
                                  .member("m_PlayerId", &T::m_PlayerId)
                                  .member("m_Signature", &T::m_Signature)
                                  .member("m_CountBar", &T::m_CountBar)
                                  .member("m_Add", &T::m_Add)
                                  .member("m_FastAdd", &T::m_FastAdd)
                                  .member("m_Friend", &T::m_Friend)
                                  .member("m_Allian", &T::m_Allian)
                                  .member("m_BlackList", &T::m_BlackList)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_FloatBG", &T::m_FloatBG)
                                  .menu("onFriendPressed", &T::onFriendPressed)
                                  .menu("onAllianPressed", &T::onAllianPressed)
                                  .menu("onBlackListPressed", &T::onBlackListPressed)
                                  .menu("onReturnPressed", &T::onReturnPressed)
                                  .control("onSignatureButtonPressed", &T::onSignatureButtonPressed)
                                  .control("onAddButtonPressed", &T::onAddButtonPressed)
                                  .control("onFastAddButtonPressed", &T::onFastAddButtonPressed);
    return table;
}

FriendSceneLoader* FriendSceneLoader::loader()
{
    return engine::createAutoreleased<FriendSceneLoader>();
}

FriendScene* FriendSceneLoader::load()
{
    return LayoutLoader::load<FriendScene>(loader());
}
