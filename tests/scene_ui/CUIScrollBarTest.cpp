/*
 * Checks the scroll bar's arithmetic on its own, then through a table that creates the bar, places
 * it and feeds it the scroll position, and last a label built from coloured segments. The table
 * tests use ten rows of 100 points in a 400-point view, so they reach the same thumb places as the
 * direct calls with 1000 points of content. Expected values are whole points, because the bar cuts
 * fractions off.
 */
#include <gtest/gtest.h>

#include "Scene/UI/CUIMultiLabel.h"
#include "Scene/UI/CUIScrollBar.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NineSliceSprite.h"
#include "support/EngineHarness.h"

using engine::Point;
using engine::Size;

namespace {

class CUIScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR); }

    testsupport::EngineHarness harness;
};

TEST_F(CUIScrollBarTest, TheThumbLengthIsTheTrackSquaredOverTheContentAndItFollowsThePosition)
{
    CUIScrollBar* bar = CUIScrollBar::create(12, 400);
    ASSERT_NE(bar->getThumb(), nullptr);
    ASSERT_NE(bar->getBackground(), nullptr);
    EXPECT_EQ(bar->getBackground()->getContentSize(), Size(12, 400));
    // The track is the 12 x 400 bar less 2 points each way, and its y of 397 is also where the
    // thumb's top sits at position 0.
    EXPECT_EQ(bar->getTrack(), engine::Rect(1, 397, 10, 398));

    struct Case {
        int position;
        float thumbTop;
    };
    // 1000 points of content in a 400-point view: positions 0 (top) down to -600 (bottom).
    const Case cases[] = {{0, 397}, {-300, 278}, {-600, 159}, {40, 397}, {-700, 159}};
    // The length is 398 x 398 / 1000 = 158.4, cut to 158. Position -300 moves the thumb down by
    // 300 x 398 / 1000 = 119.4, cut to 119, so its top is at 397 - 119 = 278. Positions 40 and
    // -700 lie outside the range and give the same places as the ends 0 and -600.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        bar->updateScrollBar(c.position, 1000, false);
        EXPECT_EQ(bar->getThumbLength(), 158);
        EXPECT_EQ(bar->getThumb()->getContentSize(), Size(10, 158));
        EXPECT_EQ(bar->getThumb()->getPosition(), Point(1, c.thumbTop));
    }
}

TEST_F(CUIScrollBarTest, ContentThatFitsTheTrackLeavesTheThumbHangingOutOfSight)
{
    CUIScrollBar* bar = CUIScrollBar::create(12, 400);
    bar->updateScrollBar(0, 398, false);
    // Content of height 0 must end in the same state as content that just fits, although the
    // length formula divides by the content height.
    bar->updateScrollBar(0, 0, false);
    EXPECT_EQ(bar->getThumb()->getPosition(), Point(1, 1));
    // With the anchor at the upper left corner, a thumb placed at y 1 extends downwards from
    // there, out of the track.
    EXPECT_EQ(bar->getThumb()->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(bar->getThumbLength(), 0);
}

class TallRows : public CUITableViewDataSource {
public:
    Size cellSizeForTable(CUITableView*) override { return Size(300, 100); }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int) override
    {
        // A free cell is taken first and a new one is made only when the table has none to give.
        CUITableViewCell* cell = table->dequeueCell();
        return cell ? cell : CUITableViewCell::create();
    }
    unsigned int numberOfCellsInTableView(CUITableView*) override { return 10; }
};

TEST_F(CUIScrollBarTest, ATableWithTheBarOnPlacesItOnceAtItsRightEdgeAndMovesTheThumbWithTheRows)
{
    TallRows rows;
    engine::Scene* scene = engine::Scene::create();
    harness.runScene(scene);
    CUITableView* table = CUITableView::create(&rows, Size(300, 400));
    table->setVerticalFillOrder(kCUITableViewFillTopDown);
    table->setPosition(Point(20, 50));
    table->enableScrollBar();
    table->updateData();
    // The table has no parent yet, and the bar becomes a child of the table's parent, so
    // updateData cannot place one here.
    EXPECT_EQ(table->getScrollBar(), nullptr);
    scene->addChild(table);
    table->reloadData();
    CUIScrollBar* bar = table->getScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), scene);
    // The right edge of the table less the bar's width: 20 + 300 - 12 = 308.
    EXPECT_EQ(bar->getPosition(), Point(308, 50));
    EXPECT_EQ(bar->getContentSize(), Size(12, 400));
    EXPECT_EQ(bar->getThumb()->getPosition(), Point(1, 397));

    // In top-down order offset 0 shows the end of the content, so the thumb is at its lowest
    // place.
    table->setContentOffset(Point(0, 0), false);
    EXPECT_EQ(bar->getThumb()->getPosition(), Point(1, 159));
    table->setPosition(Point(100, 100));
    table->reloadData();
    EXPECT_EQ(table->getScrollBar(), bar);
    // A later reload keeps the bar and its first position even though the table has moved to (100,
    // 100).
    EXPECT_EQ(bar->getPosition(), Point(308, 50));
}

TEST_F(CUIScrollBarTest, TheTableCutsTheViewEdgeToWholePointsBeforeSubtractingTheContent)
{
    struct Case {
        CUITableViewVerticalFillOrder order;
        float offset;
        float thumbTop;
    };
    // 1000 points of content in a 400-point view. Half a point short of 6 points below the
    // top, the edge counts as 6 points below it: -6 x 398 / 1000 cuts to -2 (thumb top 395).
    const Case cases[] = {
        {kCUITableViewFillTopDown, -594.5f, 395},
        {kCUITableViewFillBottomUp, -594.5f, 395},
        {kCUITableViewFillTopDown, 0.0f, 159},
        {kCUITableViewFillBottomUp, 0.0f, 159},
    };
    TallRows rows;
    engine::Scene* scene = engine::Scene::create();
    harness.runScene(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        SCOPED_TRACE(c.offset);
        CUITableView* table = CUITableView::create(&rows, Size(300, 400));
        table->setVerticalFillOrder(c.order);
        table->enableScrollBar();
        scene->addChild(table);
        table->reloadData();
        // At -594.5 the view's top edge is at content y 994.5, cut to 994, and 994 - 1000 = -6.
        // Cutting after the subtraction would give -5, then -1.99 cut to -1, and a thumb top of
        // 396 instead of 395.
        table->setContentOffset(Point(0, c.offset), false);
        EXPECT_EQ(table->getScrollBar()->getThumb()->getPosition(), Point(1, c.thumbTop));
        // The bar is the table's sibling, so removing the table alone would leave it in the scene
        // for the next case.
        table->getScrollBar()->removeFromParent();
        table->removeFromParent();
    }
}

TEST_F(CUIScrollBarTest, MultiLabelSegmentsSitSideBySideAndStartAgainAfterCleaning)
{
    CUIMultiLabel* label = CUIMultiLabel::create();
    label->addLabel("Guild ", engine::Color3B(255, 0, 0));
    label->addLabel("war", engine::Color3B(0, 255, 0));
    label->addLabel(" tonight", engine::Color3B(0, 0, 255));
    ASSERT_EQ(label->getChildrenCount(), 3u);
    float x = 0;
    for (engine::Node* segment : label->getChildren()) {
        EXPECT_FLOAT_EQ(segment->getPosition().x, x);
        EXPECT_FLOAT_EQ(segment->getPosition().y, 0);
        x += segment->getContentSize().width;
    }
    // If every segment had width 0, the position checks above would pass without showing anything.
    EXPECT_GT(x, 0);
    EXPECT_FLOAT_EQ(label->getContentSize().width, x);
    EXPECT_FLOAT_EQ(label->getContentSize().height, label->getChildren().back()->getContentSize().height);

    label->setLabelsAnchor(0.5f, 0.5f);
    const Point secondPlace = label->getChildren()[1]->getPosition();
    for (engine::Node* segment : label->getChildren()) EXPECT_EQ(segment->getAnchorPoint(), Point(0.5f, 0.5f));
    // Changing the anchor must not lay the segments out again: their positions stay as they were.
    EXPECT_EQ(label->getChildren()[1]->getPosition(), secondPlace);

    label->cleanAllLabels();
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    label->addLabel("again", engine::Color3B(255, 255, 255));
    EXPECT_FLOAT_EQ(label->getChildren()[0]->getPosition().x, 0);
    // Cleaning resets the running x and the size but keeps the anchor, which the next segment
    // takes over.
    EXPECT_EQ(label->getChildren()[0]->getAnchorPoint(), Point(0.5f, 0.5f));
}

} // namespace
