/*
 * Checks the arena's entry card: pressing Enter asks the server for the index, and only a
 * successful reply replaces the card with the arena. Limits, refusals, foreign replies and
 * transport errors leave the card standing and differ in how the player is told. A swipe can leave
 * for the duel without an arena request, and the guide's third step marks the Enter button. Loops
 * open a new card per case and clear overlays where a case leaves them behind.
 */
#include "scene_arena/ArenaFixture.h"

#include "Scene/Common/ArenaTopView.h"
#include "Scene/MatchMagical/MatchMagicalScene.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {
namespace arenamainscenetest {

using namespace arenatest;

constexpr auto kIndex = ArenaEnum_ArenaRequestType_INDEX;

class ArenaMainSceneTest : public ArenaFixture {};

TEST_F(ArenaMainSceneTest, EnterAsksTheIndexAndItsReplyOpensTheArena)
{
    ArenaMainScene* card = openCard();
    ASSERT_NE(nullptr, card);
    replyWith(kArena, index(3));
    const ArenaRequest sent = requestSentBy<ArenaRequest>(kArena, [&] {
        tap(member<engine::ControlButton>(card, "m_Enter"));
        EXPECT_TRUE(loadingShown());
    });
    EXPECT_EQ(kIndex, sent.requesttype());
    // The index isn't paged, so the page number must be absent and not merely zero.
    EXPECT_FALSE(sent.has_pageno());
    ArenaLayer* screen = awaitContent<ArenaLayer>();
    ASSERT_NE(nullptr, screen);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(3u, screen->getOpponentRects().size());
}

TEST_F(ArenaMainSceneTest, TheCardPlacesTheBarOnTheArenaChannelAndEmptiesTheRanking)
{
    // The ranking is filled first, as an empty list after opening would otherwise prove nothing.
    ASSERT_TRUE(GameDataManager::shareManager()->decodeArenaRankData(testsupport::contentOf(rankPage("a", 4))));
    ArenaMainScene* card = openCard();
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(0, arena().getRankUserListSize());
    ArenaTopView* bar = card->getTopView();
    ASSERT_NE(nullptr, bar);
    // The bar, its corner ornament and its return menu are all direct children of the card, so the
    // three positions are in the card's own coordinates and not relative to the bar.
    EXPECT_EQ(card, bar->getParent());
    EXPECT_EQ(engine::Point(0, 575), bar->getPosition());
    EXPECT_TRUE(bar->getChannelIcon(ArenaTopView::kArenaChannel)->isSelected());
    EXPECT_FALSE(bar->getChannelIcon(ArenaTopView::kDuelChannel)->isSelected());
    ASSERT_NE(nullptr, bar->getCornerOrnament());
    EXPECT_EQ(card, bar->getCornerOrnament()->getParent());
    EXPECT_EQ(engine::Point(480, 720), bar->getCornerOrnament()->getPosition());
    ASSERT_NE(nullptr, bar->getReturnMenu());
    EXPECT_EQ(card, bar->getReturnMenu()->getParent());
    EXPECT_EQ(engine::Point(445, 664), bar->getReturnMenu()->getPosition());
    EXPECT_EQ(99, card->getZOrder());
}

TEST_F(ArenaMainSceneTest, ALimitToastsTheReasonAndARefusalAnotherCommandOrAnErrorKeepTheCard)
{
    // A limit is toasted without a box, a plain refusal opens a box without a toast, and a reply
    // for another command shows neither. A null box means that some box must appear, whatever its
    // wording.
    const struct {
        const char* name;
        std::string reply;
        std::vector<std::string> toasts;
        const char* box;
    } cases[] = {
        {"Vip_limit", testsupport::okReply(kArena, testsupport::contentOf(refusal(kIndex, ArenaEnum_ArenaResultType_Vip_limit, "VIP等级不足"))),
         {"VIP等级不足"}, "(no box)"},
        {"Fail", testsupport::okReply(kArena, testsupport::contentOf(refusal(kIndex, ArenaEnum_ArenaResultType_Fail, "竞技场未开放"))),
         {}, "竞技场未开放"},
        {"another command", otherCommand(index(3)), {}, "(no box)"},
        {"transport error", serverError(kArena), {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaMainScene* card = openCard();
        ASSERT_NE(nullptr, card);
        replyWithBytes(kArena, c.reply);
        pressAndAwaitReply([&] { tap(member<engine::ControlButton>(card, "m_Enter")); });
        m_engine.stepFrame();
        EXPECT_EQ(card, mainSceneContent<ArenaMainScene>());
        EXPECT_EQ(nullptr, mainSceneContent<ArenaLayer>());
        EXPECT_EQ(c.toasts, toasts(card));
        if (c.box) {
            EXPECT_EQ(c.box, messageBoxText());
        } else {
            EXPECT_NE("(no box)", messageBoxText());
        }
        // The box or toast of this case has to go before the next one, where its absence may be
        // what is checked.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(ArenaMainSceneTest, ASwipeBelowTheBarOfFiftyPointsOrMoreSoundsAndToTheRightOpensTheDuel)
{
    // The limits are tested from both sides. From 100 to 149 is 49 points and does nothing, to 150
    // is 50 and counts. A swipe of 200 points is still ignored if it ends at 566, while 565 is
    // accepted. A leftward swipe that is long enough makes its sound but opens nothing.
    const struct {
        const char* name;
        float fromX;
        float toX;
        float endY;
        unsigned int effects;
        bool duel;
    } cases[] = {
        {"49 to the right", 100, 149, 300, 0, false}, {"50 to the left", 300, 250, 300, 1, false},
        {"49 to the left", 300, 251, 300, 0, false},  {"ending at 566", 100, 300, 566, 0, false},
        {"left, ending at 566", 300, 100, 566, 0, false}, {"50 to the right", 100, 150, 300, 1, true},
        {"right, ending at 565", 100, 300, 565, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaMainScene* card = openCard();
        ASSERT_NE(nullptr, card);
        const unsigned int effects = testsupport::effectsPlayedWhile([&] {
            // The press is at height 300 in all cases, so only the height where the finger lifts
            // can decide the 565 and 566 rows.
            testsupport::TouchInjector::pressMoveRelease(engine::Point(c.fromX, 300), engine::Point(c.toX, c.endY));
        });
        EXPECT_EQ(c.effects, effects);
        if (c.duel) {
            EXPECT_NE(nullptr, awaitContent<MatchMagicalScene>());
        } else {
            // One frame passes first, so that a wrongly started change of screen would show.
            m_engine.stepFrame();
            EXPECT_EQ(card, mainSceneContent<ArenaMainScene>());
        }
    }
    EXPECT_TRUE(nothingSentSince(kArena, 0));
}

TEST_F(ArenaMainSceneTest, TheArenaGuidesThirdStepPutsItsHoleOverEnter)
{
    // Step 3 shows the mask and moves the guide on to 4. A card opened at step 4 must show no mask
    // and leave the step alone, since that one belongs to the arena.
    for (const int step : {3, 4}) {
        SCOPED_TRACE(step);
        player().guideType = 7;
        player().guideStep = step;
        ArenaMainScene* card = openCard();
        ASSERT_NE(nullptr, card);
        m_engine.stepFrame();
        engine::Node* mask = ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag);
        EXPECT_EQ(step == 3, mask != nullptr);
        EXPECT_EQ(4, player().guideStep) << "the arena goes on at step 4";
        EXPECT_TRUE(card->isTouchEnabled());
        // Removes the mask of step 3, which the next pass would otherwise find where it expects
        // none.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

} // namespace arenamainscenetest
} // namespace
