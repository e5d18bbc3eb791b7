/*
 * Checks the channel bar that sits above the arena's entry card. Two tests build a bare bar with
 * create() and look at its icons and table cells; the other two open the card with openCard() and
 * work the bar in a running scene. There, touches are followed by waiting for the main scene's
 * content to change, so pointers taken from an earlier card are fetched again after each move.
 */
#include "scene_arena/ArenaFixture.h"

#include "Scene/Common/ArenaTopView.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/MatchMagical/MatchMagicalScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"

#include <gtest/gtest.h>

namespace {

class ArenaTopViewTest : public ArenaFixture {};

TEST_F(ArenaTopViewTest, ResettingAChannelDrawsOnlyItsIconChosen)
{
    ArenaTopView* bar = ArenaTopView::create();
    ASSERT_NE(nullptr, bar);
    // The cases share one bar and run in order, so a reset must also undo the one before it: going
    // from 1 to 0 has to clear the arena icon. Channel 5 matches neither icon and leaves both
    // unselected.
    const struct {
        int channel;
        bool duelChosen;
        bool arenaChosen;
    } cases[] = {{1, false, true}, {0, true, false}, {5, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        bar->resetChannel(c.channel);
        EXPECT_EQ(c.duelChosen, bar->getChannelIcon(ArenaTopView::kDuelChannel)->isSelected());
        EXPECT_EQ(c.arenaChosen, bar->getChannelIcon(ArenaTopView::kArenaChannel)->isSelected());
    }
    EXPECT_EQ(1, bar->getTouchPriority());
    EXPECT_EQ(2u, bar->numberOfCellsInTableView(bar->getChannelTable()));
    EXPECT_EQ(engine::Size(100, 100), bar->tableCellSizeForIndex(bar->getChannelTable(), 1));
}

TEST_F(ArenaTopViewTest, AnIconStandsInItsOwnCellOnlyHoweverOftenTheCellsAreMade)
{
    ArenaTopView* bar = ArenaTopView::create();
    ASSERT_NE(nullptr, bar);
    // Reloading makes the cells again while the bar keeps the same two icons. A child count of
    // exactly 1 in each cell would break if an icon were added twice or stayed behind in another
    // cell.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        bar->getChannelTable()->reloadData();
        for (unsigned int i = 0; i < 2; ++i) {
            CUITableViewCell* cell = bar->getChannelTable()->cellAtIndex(i);
            ASSERT_NE(nullptr, cell);
            ASSERT_EQ(1u, cell->getChildren().size());
            EXPECT_EQ(bar->getChannelIcon(static_cast<int>(i)), cell->getFirstChild());
            EXPECT_EQ(engine::Point(0, 60), cell->getFirstChild()->getPosition());
        }
    }
}

TEST_F(ArenaTopViewTest, TheArenaIconOpensANewEntryCardTheDuelIconTheDuelAndReturnTheHub)
{
    ArenaMainScene* card = openCard();
    ASSERT_NE(nullptr, card);
    ArenaTopView* bar = card->getTopView();
    CUITableViewCell* arenaCell = bar->getChannelTable()->cellAtIndex(ArenaTopView::kArenaChannel);
    CUITableViewCell* duelCell = bar->getChannelTable()->cellAtIndex(ArenaTopView::kDuelChannel);
    ASSERT_NE(nullptr, arenaCell);
    ASSERT_NE(nullptr, duelCell);

    EXPECT_EQ(0u, testsupport::effectsPlayedWhile([&] { bar->tableCellTouched(bar->getChannelTable(), duelCell); }));
    EXPECT_NE(nullptr, awaitContent<MatchMagicalScene>());
    // The duel has taken the card's place as content, so both card and bar are looked up afresh
    // before the next tap.
    card = openCard();
    ASSERT_NE(nullptr, card);
    bar = card->getTopView();

    EXPECT_EQ(0u, testsupport::effectsPlayedWhile([&] { tap(bar->getChannelIcon(ArenaTopView::kArenaChannel)); }));
    // The content is already an ArenaMainScene before the tap, so waiting for the type alone would
    // succeed at once. Comparing with the old pointer proves that a new card was opened.
    ASSERT_TRUE(stepUntil([&] { return mainSceneContent<ArenaMainScene>() && mainSceneContent<ArenaMainScene>() != card; }));
    EXPECT_TRUE(nothingSentSince(kArena, 0));

    ArenaMainScene* fresh = mainSceneContent<ArenaMainScene>();
    m_engine.stepFrame();
    auto* back = dynamic_cast<engine::MenuItemImage*>(fresh->getTopView()->getReturnMenu()->getFirstChild());
    ASSERT_NE(nullptr, back);
    tap(back);
    EXPECT_NE(nullptr, awaitContent<MainLayer>());
}

TEST_F(ArenaTopViewTest, TheReturnReadsAsAReturnInsideTheWindow)
{
    ArenaMainScene* card = openCard();
    ASSERT_NE(nullptr, card);
    auto* back = dynamic_cast<engine::MenuItemImage*>(card->getTopView()->getReturnMenu()->getFirstChild());
    ASSERT_NE(nullptr, back);
    auto* normal = dynamic_cast<engine::Sprite*>(back->getNormalImage());
    ASSERT_NE(nullptr, normal);
    // The comparison is by texture pointer and relies on the cache handing back the texture it
    // already holds for a path.
    EXPECT_EQ(engine::TextureCache::instance().addImage("Texture/NEW/UI_DL_FanHui_01.png"), normal->getTexture());
    const engine::Rect box = worldBoxOf(back);
    EXPECT_LE(box.getMaxX(), 480.0f);
    EXPECT_LE(box.getMaxY(), 720.0f);
}

} // namespace
