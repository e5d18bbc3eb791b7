/*
 * Runs the announcement board: a table of rows, a chain of picture downloads and the opening of
 * one detail box at a time. onEnter builds the table and schedules downloadImage; each report,
 * good or bad, goes to advanceChain, which schedules the next download or calls endChain to lift
 * the loading overlay and enable the table. Rows and pictures share the list index of the
 * announcement data. canOpen is lowered while a box is open and raised again by the box when it
 * closes.
 */
#include "Scene/Announcement/AnnounceLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/AnnounceInfo.h"
#include "Data/GameDataManager.h"
#include "Data/MainData.h"
#include "Net/FileDownloader.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Announcement/AnnounceDetailLayer.h"
#include "Scene/Announcement/AnnounceListItem.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/actions/CallFunc.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Sprite.h"

#include "responseheader.pb.h"

namespace {

// The board's own handler comes after every button.
constexpr int kBoardTouchPriority = 1;
constexpr float kListHeightInset = 150.0f;
constexpr float kListDrop = 5.0f;
constexpr float kRowWidthInset = 5.0f;
constexpr float kRowLeft = 38.0f;
constexpr float kRowBottom = 2.0f;
constexpr float kBoxShift = 5.0f;

// Dereferences without a check, so the game data must already hold an announcement list when the
// board is used.
AnnounceInfo& announcements()
{
    return *GameDataManager::shareManager()->getAnnounceInfo();
}

} // namespace

AnnounceLayer* AnnounceLayer::create()
{
    return engine::createAutoreleased<AnnounceLayer>();
}

bool AnnounceLayer::init()
{
    if (!engine::Layer::init()) return false;
    canOpen = false;
    downloader = FileDownloader::shareDownloader();
    // Read before the board's scene is pushed: the scene running now is the one it covers.
    coveredMainScene = ScenesManager::shareManage()->getGameMainScene();
    return true;
}

AnnounceLayer::~AnnounceLayer()
{
    // The downloader is shared and can outlive the board, so it has to drop its pointer to the
    // board here as well as in onExit.
    if (downloader) downloader->forgetDelegate(this);
}

void AnnounceLayer::downloadImage(float)
{
    const Announce* announce = announcements().getAnnounceAtIndex(downloadIndex);
    // The list can be shorter than the index expects; the chain then ends here instead of leaving
    // the loading overlay up.
    if (!announce) {
        endChain();
        return;
    }
    // A file already there, or a refused name, is reported from inside this call.
    downloader->downloadFile(announce->imgUrl, AnnounceListItem::localNameOf(announce->imgUrl), this);
}

void AnnounceLayer::onDownloadFinish(std::string)
{
    advanceChain();
}

// A failed picture counts as reported just like a good one, so one bad address cannot hold up the
// rest of the list.
void AnnounceLayer::onDownloadError(int, const char*)
{
    advanceChain();
}

void AnnounceLayer::advanceChain()
{
    // With three announcements the first two reports find 0 and 1, both below 2, and move on; the
    // third finds 2 and ends the chain.
    if (reportedCount >= announcements().getAnnounceListSize() - 1) {
        endChain();
    } else {
        ++reportedCount;
        ++downloadIndex;
        // Scheduled rather than called directly: a report can arrive from inside downloadFile, and
        // a direct call would then nest one download in another for the length of the list.
        scheduleOnce(engine::scheduleSelector(&AnnounceLayer::downloadImage), 0.0f);
    }
    // Reloading lets the row whose picture has just arrived pick it up from disk.
    if (table) table->reloadData();
}

// Reached after the last report, on an index past the list, and straight from onEnter for an empty
// list, where no overlay has been shown.
void AnnounceLayer::endChain()
{
    ScenesManager::shareManage()->dimissLoading();
    if (table) table->setTouchEnabled(true);
    canOpen = true;
}

unsigned int AnnounceLayer::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(announcements().getAnnounceListSize());
}

engine::Size AnnounceLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(getContentSize().width - kRowWidthInset, kRowHeight);
}

CUITableViewCell* AnnounceLayer::tableCellAtIndex(CUITableView* view, unsigned int idx)
{
    // Nothing in here depends on idx; the row's content is set by the second function. Keep it so,
    // or a row made for one index could not be filled for another.
    const auto make = [this] {
        AnnounceListItem* row = AnnounceListItemNodeLoader::load();
        if (!row) return row;
        const float x = m_ContentBG ? m_ContentBG->getPosition().x : 0.0f;
        // Places the row by its left edge. With the background at x 320 and a row 560 wide this
        // gives 320 + 38 - 280 = 78.
        row->setPosition(engine::Point(x + kRowLeft - row->getContentSize().width / 2, kRowBottom));
        return row;
    };
    return view->dequeueRowCell(make, [idx](AnnounceListItem* row) { row->updateTitleAtIndex(static_cast<int>(idx)); });
}

void AnnounceLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    if (!canOpen || !cell) return;
    const int index = static_cast<int>(cell->getIdx());
    AnnounceDetailLayer* box = AnnounceDetailLayerLoader::load();
    // Leaves before the announcement is marked read, so a box that failed to load does not use up
    // the new mark.
    if (!box) return;
    box->updateDetailInfoAtIndex(index);
    box->setPosition(engine::Point(box->getPosition().x + kBoxShift, box->getPosition().y));
    if (Announce* announce = announcements().getAnnounceAtIndex(index)) {
        // Keeps the counts from dropping twice. With three unread, opening the same row two times
        // leaves two, not one.
        if (!announce->isRead) {
            IndexCountList& counts = *GameDataManager::shareManager()->getMainData()->indexCounts;
            --counts.announcementCount;
            --counts.moreCount;
        }
        // Set on the shared announcement, so later reloads of the table also draw the row without
        // its new mark.
        announce->isRead = true;
    }
    // Changes the touched row in place, without a reload. The row is expected to be the cell's
    // first child.
    if (auto* row = dynamic_cast<AnnounceListItem*>(cell->getFirstChild())) row->setNewMarkVisible(false);
    addChild(box);
    // Blocks other rows while the box is up; the box calls setCanTouch(true) as it closes.
    canOpen = false;
}

void AnnounceLayer::onClosePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playReturnEffect();
    // Without a main scene beneath there is nothing to pop back to, so the more menu is shown
    // directly.
    if (!coveredMainScene) {
        ScenesManager::shareManage()->showMainMoreLayer(); // replaces this board's scene
        return;
    }
    // Replacing the pushed scene would leave the main scene on the stack beneath, one more each
    // visit: the board's scene is popped instead, and the more menu shown once the main scene
    // runs again (its actions wait while it is covered).
    engine::Director::instance().popScene();
    coveredMainScene->runAction(
        engine::CallFunc::create(ScenesManager::shareManage(), engine::callFuncSelector(&ScenesManager::showMainMoreLayer)));
}

void AnnounceLayer::onExecuteHttpReceiveData(ResponseHeader, std::string)
{
}

bool AnnounceLayer::touchBegan(engine::Touch*)
{
    return true;
}

void AnnounceLayer::onEnter()
{
    engine::Layer::onEnter();
    setTouchPriority(kBoardTouchPriority);
    setTouchEnabled(true);
    // The table is made once and kept over later entries. It needs the background for its size and
    // place.
    if (!table && m_ContentBG) {
        engine::Size size = m_ContentBG->getContentSize();
        size.height -= kListHeightInset;
        const engine::Point place = m_ContentBG->getPosition();
        table = CUITableView::create(this, size);
        table->setDelegate(this);
        // Rows take no touches until endChain enables the table.
        table->setTouchEnabled(false);
        table->setDirection(kCUIScrollViewDirectionVertical);
        table->setVerticalFillOrder(kCUITableViewFillTopDown);
        table->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Works out the lower left corner of a list centred on the background and dropped by 5. A
        // background 600 x 800 at (320, 480) gives a list 600 x 650 at (20, 150).
        table->setPosition(engine::Point(place.x - size.width / 2, place.y - size.height / 2 - kListDrop));
        addChild(table);
        table->reloadData();
    }
    canOpen = true;
    // Index and count restart together; advanceChain raises them as a pair and relies on their
    // being equal.
    downloadIndex = 0;
    reportedCount = 0;
    if (announcements().getAnnounceListSize() == 0) {
        // Nothing to fetch: the rows are ready at once.
        endChain();
        return;
    }
    // Shown on the board's own scene, so that the chain's end removes it.
    ScenesManager::shareManage()->showLoading("...");
    scheduleOnce(engine::scheduleSelector(&AnnounceLayer::downloadImage), 0.0f);
}

void AnnounceLayer::onExit()
{
    // Drops a download step that is scheduled but has not run, so the chain does not go on while
    // the board is off the stage.
    unscheduleAllSelectors();
    if (downloader) downloader->releaseDelegate();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& AnnounceLayer::layoutBindings() const
{
    using T = AnnounceLayer;
    static const auto bindings =
        engine::LayoutBindings<T>().member("m_ContentBG", &T::m_ContentBG).control("onClosePressed", &T::onClosePressed);
    return bindings;
}

AnnounceLayerLoader* AnnounceLayerLoader::loader()
{
    return engine::createAutoreleased<AnnounceLayerLoader>();
}

AnnounceLayer* AnnounceLayerLoader::load()
{
    return LayoutLoader::load<AnnounceLayer>(loader());
}
