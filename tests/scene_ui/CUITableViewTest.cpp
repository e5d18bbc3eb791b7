/*
 * Drives a table view through reloads, scrolling, taps, page swipes and the slide-in of its rows,
 * and compares the cells it keeps alive and the calls it makes with exact expectations. One object
 * serves as both data source and delegate and writes its calls into a single journal, so the order
 * between recycling, cell requests and touch reports can be checked. Tests set the fill order and
 * other options first and then call reloadData, which brings in the rows. The row count and size
 * are shared by the tables of a test, so loops that change them set them again.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"
#include "support/TouchInjector.h"

using engine::Point;
using engine::Size;
using testsupport::TouchInjector;

namespace {

// Rows of one size; notes every cell request and every delegate call in one journal.
class Rows : public CUITableViewDataSource, public CUITableViewDelegate {
public:
    Size tableCellSizeForIndex(CUITableView*, unsigned int) override { return rowSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override
    {
        // Asking for a free cell before creating one is what makes reuse visible: the prefix in
        // the journal tells which of the two happened for this row.
        CUITableViewCell* cell = table->dequeueCell();
        journal.push_back((cell ? "reuse:" : "new:") + std::to_string(idx));
        return cell ? cell : CUITableViewCell::create();
    }
    unsigned int numberOfCellsInTableView(CUITableView*) override { return count; }

    void scrollViewDidScroll(CUIScrollView*) override { ++scrolls; }
    void tableCellTouched(CUITableView*, CUITableViewCell* cell) override { note("touched", cell); }
    void tableCellHighlight(CUITableView*, CUITableViewCell* cell) override { note("highlight", cell); }
    void tableCellUnhighlight(CUITableView*, CUITableViewCell* cell) override { note("unhighlight", cell); }
    void tableCellWillRecycle(CUITableView*, CUITableViewCell* cell) override { note("recycle", cell); }

    unsigned int count = 10;
    Size rowSize = Size(200, 100);
    int scrolls = 0;
    std::vector<std::string> journal;

private:
    void note(const std::string& what, CUITableViewCell* cell)
    {
        // The index is read from the cell during the call, so an entry such as recycle:6 also
        // proves that the cell still had its index when the delegate heard of it.
        journal.push_back(what + ":" + std::to_string(static_cast<int>(cell->getIdx())));
    }
};

// Tables at (0, 100) on a running scene; touch helpers work in the table's own coordinates.
class CUITableViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = engine::Scene::create();
        harness.runScene(scene);
    }

    // Adds the table to the scene but loads nothing, so a test can still choose the fill order,
    // page mode or slide-in before its first reloadData.
    CUITableView* makeTable(const Size& view, CUIScrollViewDirection direction = kCUIScrollViewDirectionVertical)
    {
        CUITableView* table = CUITableView::create(&rows, view);
        table->setDelegate(&rows);
        table->setDirection(direction);
        table->setPosition(Point(0, 100));
        scene->addChild(table);
        return table;
    }

    static std::vector<unsigned int> liveRows(CUITableView* table, unsigned int count)
    {
        std::vector<unsigned int> live;
        for (unsigned int idx = 0; idx < count; ++idx) {
            // A row without a live cell gives null here, even when the row exists in the data.
            if (table->cellAtIndex(idx)) live.push_back(idx);
        }
        return live;
    }

    // Both ends are included: span(2, 7) holds six rows.
    static std::vector<unsigned int> span(unsigned int first, unsigned int last)
    {
        std::vector<unsigned int> out;
        for (unsigned int idx = first; idx <= last; ++idx) out.push_back(idx);
        return out;
    }

    // The table stands at window y 100, so at(50, 250) is window (50, 350). With 100-point rows in
    // a 300-point view at its start, y 250 falls on the top row, 150 on the second and 50 on the
    // third.
    static Point at(float x, float y) { return Point(x, y + 100); }

    // The journal without the data source's and the recycling entries.
    std::vector<std::string> touchEvents() const
    {
        std::vector<std::string> out;
        for (const std::string& entry : rows.journal) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // each test a prefix test.
            if (entry.rfind("new:", 0) != 0 && entry.rfind("reuse:", 0) != 0 && entry.rfind("recycle:", 0) != 0) {
                out.push_back(entry);
            }
        }
        return out;
    }

    testsupport::EngineHarness harness;
    Rows rows;
    engine::Scene* scene = nullptr;
};

// At offset -350 the 300-point view shows content y 350 to 650. In top-down order row 3 covers 600
// to 700 and row 6 covers 300 to 400, so rows 3 to 6 are visible and one neighbour at each end
// makes 2 to 7.
TEST_F(CUITableViewTest, LiveRowsAreTheVisibleOnesPlusOneOnEachSide)
{
    struct Case {
        const char* name;
        CUIScrollViewDirection direction;
        // Cast below to the vertical or the horizontal order enum, depending on the direction. 0
        // stands for top-down or left-to-right, 1 for bottom-up or right-to-left.
        int fillOrder;
        bool atStart;
        Point offset;
        std::vector<unsigned int> live;
    };
    const Case cases[] = {
        {"top-down at the top", kCUIScrollViewDirectionVertical, 0, true, Point(), span(0, 3)},
        {"top-down at the bottom", kCUIScrollViewDirectionVertical, 0, false, Point(0, 0), span(6, 9)},
        {"top-down, row 3 at the top", kCUIScrollViewDirectionVertical, 0, false, Point(0, -350), span(2, 7)},
        // An edge between two rows belongs to both: one more row stays alive at each end.
        {"top-down, exactly on row edges", kCUIScrollViewDirectionVertical, 0, false, Point(0, -300), span(3, 8)},
        {"bottom-up at the start (its top)", kCUIScrollViewDirectionVertical, 1, true, Point(), span(6, 9)},
        {"bottom-up at its bottom", kCUIScrollViewDirectionVertical, 1, false, Point(0, 0), span(0, 3)},
        // In bottom-up order an offset above 0 pulls the content past the last row.
        {"bottom-up pulled past the last row", kCUIScrollViewDirectionVertical, 1, false, Point(0, 150), span(0, 2)},
        {"left-to-right at the start", kCUIScrollViewDirectionHorizontal, 0, true, Point(), span(0, 3)},
        {"left-to-right at the end", kCUIScrollViewDirectionHorizontal, 0, false, Point(-700, 0), span(6, 9)},
        {"right-to-left at the start", kCUIScrollViewDirectionHorizontal, 1, true, Point(), span(6, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows measure 100 points along the scroll axis in both directions and fill the view
        // across it, so the expected spans follow one calculation.
        rows.rowSize = c.direction == kCUIScrollViewDirectionVertical ? Size(200, 100) : Size(100, 300);
        CUITableView* table = makeTable(Size(c.direction == kCUIScrollViewDirectionVertical ? 200 : 300, 300), c.direction);
        if (c.direction == kCUIScrollViewDirectionVertical) {
            table->setVerticalFillOrder(static_cast<CUITableViewVerticalFillOrder>(c.fillOrder));
        } else {
            table->setHorizontalFillOrder(static_cast<CUITableViewHorizontalFillOrder>(c.fillOrder));
        }
        table->reloadData();
        // Cases marked atStart ignore their offset and check the place that reloadData itself
        // chose.
        if (!c.atStart) table->setContentOffset(c.offset, false);
        EXPECT_EQ(liveRows(table, 10), c.live);
        // The container holds the live cells and nothing else, so a recycled cell must also have
        // left it as a child.
        EXPECT_EQ(table->getContainer()->getChildrenCount(), c.live.size());
        table->removeFromParent();
    }
}

TEST_F(CUITableViewTest, ATableMadeWithCreateIsVerticalWithRowZeroAtTheBottom)
{
    CUITableView* table = makeTable(Size(200, 300));
    EXPECT_EQ(table->getDirection(), kCUIScrollViewDirectionVertical);
    EXPECT_EQ(table->getVerticalFillOrder(), kCUITableViewFillBottomUp);
    table->reloadData();
    // The start is the top of the content in this order too: 300 - 1000 = -700. Row 0 lies at
    // content y 0, so the table opens on the last rows and not on row 0.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -700);
    EXPECT_FLOAT_EQ(table->cellAtIndex(9)->getPosition().y, 900);
    EXPECT_FLOAT_EQ(table->cellAtIndex(6)->getPosition().y, 600);
    // The content is the rows, wherever the size is read; the view keeps its own.
    const engine::Node* node = table;
    EXPECT_EQ(node->getContentSize(), Size(200, 1000));
    EXPECT_EQ(table->getViewSize(), Size(200, 300));
}

TEST_F(CUITableViewTest, ShortContentSitsAtTheTopWithEveryRowLive)
{
    rows.count = 2;
    CUITableView* table = makeTable(Size(200, 300));
    table->setVerticalFillOrder(kCUITableViewFillTopDown);
    table->reloadData();
    EXPECT_EQ(liveRows(table, 2), span(0, 1));
    // The offset is view height less content height, 300 - 200 = 100. It is positive here because
    // the content is lifted to reach the top of the view.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 100);
    // Row 0 is the top 100 points of the view: container y 100 plus offset 100.
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPosition().y, 100);
    EXPECT_FLOAT_EQ(table->cellAtIndex(1)->getPosition().y, 0);
}

TEST_F(CUITableViewTest, AnEmptyTableHasNoContentNoCellsAndReportsNoScroll)
{
    rows.count = 0;
    CUITableView* table = makeTable(Size(200, 300));
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), Size(0, 0));
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 0u);
    // Even a reload sets the content size and the offset, but with no rows the delegate must not
    // hear of a scroll, nor may a cell be requested.
    EXPECT_EQ(rows.scrolls, 0);
    EXPECT_TRUE(rows.journal.empty());
}

TEST_F(CUITableViewTest, ScrollingRecyclesBeforeTheDataSourceIsAskedAndReusesTheSameCell)
{
    CUITableView* table = makeTable(Size(200, 300));
    table->setVerticalFillOrder(kCUITableViewFillTopDown);
    table->reloadData();
    ASSERT_EQ(rows.journal, (std::vector<std::string>{"new:0", "new:1", "new:2", "new:3"}));
    CUITableViewCell* first = table->cellAtIndex(0);
    rows.journal.clear();

    // 220 points down: rows 2 to 5 show, rows 1 to 6 are live.
    table->setContentOffset(Point(0, -480), false);
    // Row 0 is let go before row 4 is requested, so its cell is free in time to be reused. Rows 5
    // and 6 find the free list empty and get new cells.
    EXPECT_EQ(rows.journal, (std::vector<std::string>{"recycle:0", "reuse:4", "new:5", "new:6"}));
    EXPECT_EQ(table->cellAtIndex(4), first);
    EXPECT_EQ(first->getIdx(), 4u);
    // The reused cell has to be moved as well as renumbered: row 4 lies at 900 - 4 x 100 = 500.
    EXPECT_FLOAT_EQ(first->getPosition().y, 500);
    EXPECT_EQ(liveRows(table, 10), span(1, 6));

    // Back up: the back end goes first, largest index first; the oldest free cell comes back.
    rows.journal.clear();
    // Taken before scrolling, because row 6 has no live cell afterwards and could not be looked
    // up.
    CUITableViewCell* sixth = table->cellAtIndex(6);
    table->setContentOffset(Point(0, -700), false);
    EXPECT_EQ(rows.journal, (std::vector<std::string>{"recycle:6", "recycle:5", "recycle:4", "reuse:0"}));
    // Cells 6, 5 and 4 were freed in that order and row 0 gets the one from row 6, so the free
    // list works first in, first out.
    EXPECT_EQ(table->cellAtIndex(0), sixth);
}

TEST_F(CUITableViewTest, ReloadAndUpdateRecycleEveryLiveCellAndScrollBackToTheStart)
{
    for (bool reload : {true, false}) {
        SCOPED_TRACE(reload);
        CUITableView* table = makeTable(Size(200, 300));
        table->setVerticalFillOrder(kCUITableViewFillTopDown);
        table->reloadData();
        table->setContentOffset(Point(0, 0), false);
        ASSERT_EQ(liveRows(table, 10), span(6, 9));
        rows.journal.clear();
        // The count drops while rows 8 and 9 are still live, so the table must recycle cells whose
        // indexes no longer exist in the data.
        rows.count = 8;
        reload ? table->reloadData() : table->updateData();
        // The start for eight rows is 300 - 800 = -500.
        EXPECT_FLOAT_EQ(table->getContentOffset().y, -500);
        EXPECT_EQ(liveRows(table, 8), span(0, 4));
        // All four live cells are freed before the first request. They serve rows 0 to 3 in the
        // order they were freed, and row 4 needs a new one.
        EXPECT_EQ(rows.journal, (std::vector<std::string>{"recycle:6", "recycle:7", "recycle:8", "recycle:9",
                                                          "reuse:0", "reuse:1", "reuse:2", "reuse:3", "new:4"}));
        // The second pass builds a new table on the same data source and expects ten rows again.
        rows.count = 10;
        rows.journal.clear();
        table->removeFromParent();
    }
}

TEST_F(CUITableViewTest, UpdateCellAtIndexReplacesOneLiveRowAndIgnoresRowsOutOfRange)
{
    CUITableView* table = makeTable(Size(200, 300));
    table->setVerticalFillOrder(kCUITableViewFillTopDown);
    table->reloadData();
    rows.journal.clear();
    table->updateCellAtIndex(2);
    // The old cell goes to the free list first, so the request for the same row gets it straight
    // back and no new cell is made.
    EXPECT_EQ(rows.journal, (std::vector<std::string>{"recycle:2", "reuse:2"}));
    EXPECT_FLOAT_EQ(table->cellAtIndex(2)->getPosition().y, 700);
    rows.journal.clear();
    // 10 is the first index past the last row; both calls must leave before anything is recycled
    // or requested.
    table->updateCellAtIndex(10);
    table->updateCellAtIndex(kCUIInvalidIndex);
    EXPECT_TRUE(rows.journal.empty());
    EXPECT_EQ(table->cellAtIndex(7), nullptr);
    // With nothing in the free list the result is null, which is the case where the data source
    // creates a cell.
    EXPECT_EQ(table->dequeueCell(), nullptr);
}

TEST_F(CUITableViewTest, ATapHighlightsOnDownAndReportsTheRowOnReleaseInside)
{
    CUITableView* table = makeTable(Size(200, 300));
    table->setVerticalFillOrder(kCUITableViewFillTopDown);
    table->reloadData();
    rows.journal.clear();
    // The top row of the view is row 0.
    TouchInjector::press(at(50, 250));
    EXPECT_EQ(rows.journal, (std::vector<std::string>{"highlight:0"}));
    TouchInjector::release(at(52, 252));
    // The highlight is taken off before the tap is reported, so a handler that reacts to the tap
    // finds the row already back to normal.
    EXPECT_EQ(rows.journal, (std::vector<std::string>{"highlight:0", "unhighlight:0", "touched:0"}));

    // A release outside the table's bounds reports nothing more.
    rows.journal.clear();
    TouchInjector::press(at(50, 150));
    // This point is given in window coordinates, to the right of the 200-point-wide table and
    // below its lower edge.
    TouchInjector::release(Point(300, 50));
    EXPECT_EQ(rows.journal, (std::vector<std::string>{"highlight:1"}));

    // A drag past the threshold unhighlights and never reports a tap.
    rows.journal.clear();
    TouchInjector::pressMoveRelease(at(50, 150), at(50, 190), 4);
    // The drag also scrolls the table, which may recycle and request cells, so only the touch
    // entries are compared.
    EXPECT_EQ(touchEvents(), (std::vector<std::string>{"highlight:1", "unhighlight:1"}));

    // A second finger during a drag neither claims nor picks a row.
    rows.journal.clear();
    TouchInjector::press(at(50, 150), 0);
    TouchInjector::move(at(50, 170), 0);
    TouchInjector::press(at(50, 50), 1);
    TouchInjector::release(at(50, 50), 1);
    TouchInjector::release(at(50, 170), 0);
    EXPECT_EQ(touchEvents(), (std::vector<std::string>{"highlight:1", "unhighlight:1"}));

    // A row rebuilt or replaced under the finger is let go with its index still its own, and
    // the lift taps nothing.
    for (bool reload : {true, false}) {
        SCOPED_TRACE(reload);
        rows.journal.clear();
        TouchInjector::press(at(50, 150));
        if (reload) {
            table->reloadData();
        } else {
            table->updateCellAtIndex(1);
        }
        TouchInjector::release(at(50, 150));
        // The lift comes at the same place as the press, so a table that merely looked up the row
        // under the finger again would report a tap. It must remember that the pressed cell was
        // let go.
        EXPECT_EQ(touchEvents(), (std::vector<std::string>{"highlight:1", "unhighlight:1"}));
    }
}

TEST_F(CUITableViewTest, ASecondFingerUnhighlightsTheRowAndNeitherLiftReportsATap)
{
    // Plain scrolling and page mode must give the same reports for two fingers.
    for (bool pageScroll : {false, true}) {
        SCOPED_TRACE(pageScroll);
        CUITableView* table = makeTable(Size(200, 300));
        table->setVerticalFillOrder(kCUITableViewFillTopDown);
        table->setPageScroll(pageScroll);
        table->reloadData();
        rows.journal.clear();
        TouchInjector::press(at(50, 150), 0);
        TouchInjector::press(at(60, 250), 1);
        // The second finger lands on row 0, yet the entries name row 1: the highlighted row is let
        // go and the new one is not picked.
        EXPECT_EQ(touchEvents(), (std::vector<std::string>{"highlight:1", "unhighlight:1"}));
        TouchInjector::release(at(60, 250), 1);
        TouchInjector::release(at(50, 150), 0);
        EXPECT_EQ(touchEvents(), (std::vector<std::string>{"highlight:1", "unhighlight:1"}));
        // Both fingers gone, the next tap is a tap again.
        TouchInjector::tap(at(50, 250));
        EXPECT_EQ(touchEvents().back(), "touched:0");
        rows.journal.clear();
        table->removeFromParent();
    }
}

TEST_F(CUITableViewTest, PageSwipesMoveOnePageWhenLongerThanFifteenPoints)
{
    rows.count = 5;
    rows.rowSize = Size(480, 300);
    CUITableView* table = makeTable(Size(480, 300), kCUIScrollViewDirectionHorizontal);
    table->setPageScroll(true);
    table->reloadData();
    rows.journal.clear();

    TouchInjector::pressMoveRelease(at(300, 150), at(285, 150), 3);
    harness.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(table->getContentOffset().x, 0);
    // A move of exactly 15 points is not longer than 15, so the page stays and the gesture still
    // counts as a tap on row 0.
    EXPECT_EQ(rows.journal, (std::vector<std::string>{"highlight:0", "unhighlight:0", "touched:0"}));

    // One point more, 16, is enough to turn the page.
    TouchInjector::pressMoveRelease(at(300, 150), at(284, 150), 3);
    harness.stepSeconds(0.2);
    // The page is caught between 0 and -480, which shows that it glides instead of jumping and
    // sets up the swipe during the movement.
    const float midway = table->getContentOffset().x;
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -480);
    // A swipe while the page moves changes nothing.
    TouchInjector::pressMoveRelease(at(300, 150), at(100, 150), 3);
    harness.stepSeconds(0.2);
    // If the 100-point-and-longer swipe had been accepted, the table would be heading for -960
    // instead of resting at -480.
    EXPECT_FLOAT_EQ(table->getContentOffset().x, -480);

    TouchInjector::pressMoveRelease(at(300, 150), at(200, 150), 3);
    harness.stepSeconds(0.4);
    EXPECT_FLOAT_EQ(table->getContentOffset().x, -960);
    // To the right, page by page back to the first.
    for (float expected : {-480.0f, 0.0f, 0.0f}) {
        TouchInjector::pressMoveRelease(at(200, 150), at(300, 150), 3);
        harness.stepSeconds(0.4);
        EXPECT_FLOAT_EQ(table->getContentOffset().x, expected);
    }
}

TEST_F(CUITableViewTest, MoveToIndexAssumesEveryPageAsWideAsTheFirst)
{
    rows.count = 5;
    rows.rowSize = Size(480, 300);
    CUITableView* table = makeTable(Size(480, 300), kCUIScrollViewDirectionHorizontal);
    table->reloadData();
    table->moveToIndex(3);
    harness.stepSeconds(0.2);
    // The target is -3 x 480 = -1440. It is not reached after 0.2 s but is after 0.3 s, which
    // bounds the length of the animation.
    EXPECT_GT(table->getContentOffset().x, -1440);
    harness.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(table->getContentOffset().x, -1440);
    EXPECT_EQ(liveRows(table, 5), span(1, 4));
    table->moveToIndex(0);
    harness.stepSeconds(0.4);
    // Index 0 is expected to leave the offset where it is, not to bring the first page back.
    EXPECT_FLOAT_EQ(table->getContentOffset().x, -1440);
}

TEST_F(CUITableViewTest, RowsSlideInFromTheRightTopFirstAndTouchesWaitUntilTheLastArrives)
{
    for (int order : {0, 1}) {
        SCOPED_TRACE(order);
        CUITableView* table = makeTable(Size(200, 300));
        table->setVerticalFillOrder(static_cast<CUITableViewVerticalFillOrder>(order));
        table->setVerticalShowInAnimation(true);
        table->reloadData();
        // Live rows from the top of the view down.
        const std::vector<unsigned int> topDown = order == 0 ? span(0, 3) : std::vector<unsigned int>{9, 8, 7, 6};
        // An x of 200 is the width of the view, so each row waits just beyond its right edge.
        for (unsigned int idx : topDown) EXPECT_FLOAT_EQ(table->cellAtIndex(idx)->getPosition().x, 200);
        harness.stepSeconds(0.15);
        // Rows set off 0.05 s apart and take 0.15 s each. At 0.15 s the first has arrived, the
        // second is on its way, and the fourth is only now due to start.
        EXPECT_FLOAT_EQ(table->cellAtIndex(topDown[0])->getPosition().x, 0);
        EXPECT_GT(table->cellAtIndex(topDown[1])->getPosition().x, 0);
        EXPECT_FLOAT_EQ(table->cellAtIndex(topDown[3])->getPosition().x, 200);
        rows.journal.clear();
        TouchInjector::tap(at(50, 250));
        // The row under this tap has already arrived, but touches stay blocked until the last one
        // has, so not even a highlight is recorded.
        EXPECT_TRUE(rows.journal.empty());
        // 3 x 0.05 + 0.15 s in all.
        harness.stepSeconds(0.14);
        // 0.29 s have passed, just short of the full 0.30 s; the next step takes the time to 0.31
        // s.
        EXPECT_TRUE(table->isShowInPending());
        harness.stepSeconds(0.02);
        EXPECT_FALSE(table->isShowInPending());
        for (unsigned int idx : topDown) EXPECT_FLOAT_EQ(table->cellAtIndex(idx)->getPosition().x, 0);
        TouchInjector::tap(at(50, 250));
        EXPECT_EQ(rows.journal.back(), "touched:" + std::to_string(topDown[0]));
        table->removeFromParent();
    }
}

TEST_F(CUITableViewTest, AnEmptyTableWithTheSlideInIgnoresTouchesUntilALaterReloadHasRows)
{
    rows.count = 0;
    CUITableView* table = makeTable(Size(200, 300));
    table->setVerticalFillOrder(kCUITableViewFillTopDown);
    table->setVerticalShowInAnimation(true);
    table->reloadData();
    harness.stepSeconds(1.0);
    // The wait ends when the last row arrives, and without rows nothing arrives, so time alone
    // does not end it.
    EXPECT_TRUE(table->isShowInPending());
    rows.count = 3;
    table->reloadData();
    // Three rows need 2 x 0.05 + 0.15 = 0.25 s; the rest is a margin for the step in which the
    // last one lands.
    harness.stepSeconds(0.25 + 0.034);
    EXPECT_FALSE(table->isShowInPending());
    TouchInjector::tap(at(50, 250));
    EXPECT_EQ(rows.journal.back(), "touched:0");
}

} // namespace

namespace {

TEST_F(CUITableViewTest, AnEmptyCellIsARecycledOneWithoutItsChildrenOrANewOne)
{
    CUITableView* table = makeTable(Size(200, 300));
    table->setVerticalFillOrder(kCUITableViewFillTopDown);
    table->reloadData();
    std::vector<CUITableViewCell*> shown;
    for (unsigned int row = 0; row < 3; ++row) {
        CUITableViewCell* cell = table->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        // The child marks the cell as having old content, so the checks below can tell whether it
        // was emptied.
        cell->addChild(engine::Node::create());
        shown.push_back(cell);
    }
    // One row left: the other cells wait in the free list with their old content.
    rows.count = 1;
    table->reloadData();
    CUITableViewCell* recycled = table->dequeueEmptyCell();
    ASSERT_NE(recycled, nullptr);
    // Four cells were freed and the one from row 0 went back to row 0. The next in line comes from
    // row 1, one of the three that were given a child.
    EXPECT_NE(std::find(shown.begin(), shown.end(), recycled), shown.end());
    EXPECT_TRUE(recycled->getChildren().empty());
    // Takes out the cells still waiting, so the next call finds the free list empty and has to
    // create one.
    while (table->dequeueCell()) {
    }
    CUITableViewCell* fresh = table->dequeueEmptyCell();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(std::find(shown.begin(), shown.end(), fresh), shown.end());
    EXPECT_TRUE(fresh->getChildren().empty());
}

} // namespace

namespace {

TEST_F(CUITableViewTest, KeepingTheScrollHoldsTheDistanceFromTheStartAsTheRowsChange)
{
    for (CUITableViewVerticalFillOrder order : {kCUITableViewFillTopDown, kCUITableViewFillBottomUp}) {
        SCOPED_TRACE(order);
        // The pass before this one ends with two rows, so the count is set back first.
        rows.count = 10;
        CUITableView* table = makeTable(Size(200, 300));
        table->setVerticalFillOrder(order);
        table->reloadData();
        const Point start = table->getContentOffset();
        // 120 points away from the start at -700 gives -580, a place that a plain reload would not
        // keep.
        table->setContentOffset(Point(0, start.y + 120), false);
        table->updateDataKeepingScroll();
        EXPECT_EQ(Point(0, start.y + 120), table->getContentOffset());

        // Two rows more: the start moves down by their height, the distance from it stays.
        rows.count = 12;
        table->updateDataKeepingScroll();
        // Twelve rows start at 300 - 1200 = -900, and 120 points from there is -780. Keeping the
        // old offset of -580 would have shifted the view by two rows.
        EXPECT_EQ(Point(0, start.y - 200 + 120), table->getContentOffset());

        // From an empty table, the rows come in at the start.
        rows.count = 0;
        table->reloadData();
        rows.count = 2;
        table->updateDataKeepingScroll();
        EXPECT_NE(nullptr, table->cellAtIndex(0));
        EXPECT_NE(nullptr, table->cellAtIndex(1));
        // The start for two rows is 300 - 200 = 100. The 120 points from before the table was
        // emptied must not come back.
        EXPECT_EQ(Point(0, 100), table->getContentOffset());
        table->removeFromParent();
    }
}

} // namespace
