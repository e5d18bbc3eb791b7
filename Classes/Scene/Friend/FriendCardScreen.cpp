/*
 * Shows FriendData's list as a paged table and extends it as the player scrolls. The table calls
 * back for its count and cells, and the derived screen supplies the cards; scrolling near the end
 * sends a page request, whose reply is decoded into FriendData before the table is updated from
 * it. isRequesting ties this together: while it is set, scroll reports are ignored, so a page is
 * asked for once and the screen's own moves ask for none.
 */
#include "Scene/Friend/FriendCardScreen.h"

#include "AppShell/ScenesManager.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
const engine::Size kTableSize(480.0f, 720.0f);
constexpr float kCardWidth = 480.0f;

FriendData& friends()
{
    return *GameDataManager::shareManager()->getFriendData();
}

} // namespace

bool FriendCardScreen::init()
{
    return engine::Layer::init();
}

void FriendCardScreen::friendListSafeReload()
{
    if (!tableView) return;
    isRequesting = true;
    tableView->reloadData();
    isRequesting = false;
}

void FriendCardScreen::friendListSafeMoveToIndex(int index)
{
    if (!tableView || index < 0) return;
    isRequesting = true;
    tableView->moveToIndex(static_cast<unsigned int>(index));
    isRequesting = false;
}

unsigned int FriendCardScreen::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(friends().getFriendInfoListSize());
}

CUITableViewCell* FriendCardScreen::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    return table->dequeueRowCell([this] { return makeCard(); },
                                 [this, idx, table](engine::Node* card) { fillCard(card, static_cast<int>(idx), table); });
}

void FriendCardScreen::scrollViewDidScroll(CUIScrollView* view)
{
    if (isRequesting || !view) return;
    // The no-more mark counts only when FriendData's last request was for this screen's own list.
    if (friends().getRequestType() == listType() && friends().getNoMore()) return;
    const float count = static_cast<float>(friends().getFriendInfoListSize());
    // The offset falls by 480 per card moved. With 10 records the friend screen's limit is 960 -
    // 4800 = -3840, the place of the ninth card; the blacklist's is 480 - 4800 = -4320, the place
    // of the last. Only an offset below the limit asks for a page.
    if (view->getContentOffset().x >= pagingStart() - kCardWidth * count) return;
    // Set before sending, as further scroll reports arrive while the page is out.
    isRequesting = true;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    sendPageRequest(friends().getPageNo() + 1);
}

void FriendCardScreen::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) {
        return;
    }
    if (GameDataManager::shareManager()->decodeFriendProtoData(content) && friends().getAddedCount() > 0 && tableView) {
        tableView->updateData();
        // Moves to the card that was last before the page came: 15 records of which 5 are new give
        // 15 - 5 - 1 = 9, the old tenth card.
        tableView->moveToIndex(
            static_cast<unsigned int>(friends().getFriendInfoListSize() - friends().getAddedCount() - 1));
    }
    // Answered in any way, the table may ask again.
    isRequesting = false;
}

void FriendCardScreen::onExecuteHttpError(int, const char* text)
{
    isRequesting = false;
    WindowsTips::showRequestError(text);
}

void FriendCardScreen::onEnter()
{
    engine::Layer::onEnter();
    if (!tableView) {
        tableView = CUITableView::create(this, kTableSize);
        if (tableView) {
            tableView->setDelegate(this);
            tableView->setDirection(kCUIScrollViewDirectionHorizontal);
            tableView->setPageScroll(true);
            addChild(tableView);
            tableView->reloadData();
        }
    }
    // A negative friendIndex means the first card. This runs on every entering, also when the
    // table already exists.
    if (tableView) tableView->moveToIndex(static_cast<unsigned int>(friendIndex < 0 ? 0 : friendIndex));
    // Cleared only after the build and the move, whose scroll reports could otherwise ask for a
    // page.
    isRequesting = false;
    setZOrder(kScreenZOrder);
}

void FriendCardScreen::onExit()
{
    engine::Layer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}
