/*
 * Covers the duel's entry screen: how the hub and the arena card lead to it, what its bar holds,
 * and how its Enter button, swipes and channel icons lead on. Enter is the one control here that
 * sends a match request; its reply either opens the list or leaves the entry in place. Screen
 * changes are awaited over frames, while a change that must not happen is checked by the entry's
 * pointer still being the main scene's content. Loops open the entry anew for each case.
 */
#include "scene_matchmagical/MatchFixture.h"

#include "support/SoundEffects.h"
#include "support/TouchInjector.h"

#include "Scene/Arena/ArenaMainScene.h"
#include "Scene/Common/ArenaTopView.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

using namespace matchtest;

class MatchMagicalSceneTest : public MatchFixture {};

TEST_F(MatchMagicalSceneTest, TheHubsArenaButtonOpensTheEntryWithASoundAndNoRequest)
{
    ScenesManager::shareManage()->showGameMainScene();
    MainLayer* hub = awaitContent<MainLayer>();
    ASSERT_NE(nullptr, hub);
    // Only the tap is inside the count, so sounds of the screen that opens later do not enter it.
    const unsigned int effects = testsupport::effectsPlayedWhile([&] { tap(member<engine::ControlButton>(hub, "m_ArenaButton")); });
    EXPECT_EQ(1u, effects);
    EXPECT_NE(nullptr, awaitContent<MatchMagicalScene>());
    EXPECT_TRUE(nothingSentSince(kMatch, 0));
}

TEST_F(MatchMagicalSceneTest, TheEntryPlacesTheBarOnTheDuelChannelWithItsOrnamentAndReturn)
{
    MatchMagicalScene* entry = openEntry();
    ASSERT_NE(nullptr, entry);
    ArenaTopView* bar = entry->getTopView();
    ASSERT_NE(nullptr, bar);
    // The bar, its corner ornament and its return menu are all direct children of the entry; the
    // last two are reached through the bar but do not hang under it.
    EXPECT_EQ(entry, bar->getParent());
    EXPECT_EQ(engine::Point(0, 575), bar->getPosition());
    // Anchor (0, 1) is the top left corner, so the bar's upper edge is at y 575 and the bar
    // extends downwards from there.
    EXPECT_EQ(engine::Point(0, 1), bar->getAnchorPoint());
    EXPECT_TRUE(bar->getChannelIcon(ArenaTopView::kDuelChannel)->isSelected());
    EXPECT_FALSE(bar->getChannelIcon(ArenaTopView::kArenaChannel)->isSelected());
    ASSERT_NE(nullptr, bar->getCornerOrnament());
    EXPECT_EQ(entry, bar->getCornerOrnament()->getParent());
    ASSERT_NE(nullptr, bar->getReturnMenu());
    EXPECT_EQ(entry, bar->getReturnMenu()->getParent());
    EXPECT_EQ(99, entry->getZOrder());
}

TEST_F(MatchMagicalSceneTest, EnterAsksARandomListOnTheNextFrameAndItsReplyOpensTheListWithItsRows)
{
    MatchMagicalScene* entry = openEntry();
    ASSERT_NE(nullptr, entry);
    // Starts from the other kind, so that kRandom further down proves that Enter wrote it.
    duel().matchRequestType = kAdvanced;
    // The reply builder needs no prefix here, because the local variable `list` is declared only
    // further down.
    replyWith(kMatch, list(kRandom, 3));
    tap(member<engine::ControlButton>(entry, "m_Enter"));
    EXPECT_FALSE(loadingShown()) << "the request waits for the next frame";
    // Index 0 is the first match request of the test, so opening the entry has sent none before
    // it.
    const MatchRequest sent = requestOf<MatchRequest>(kMatch, 0);
    EXPECT_EQ(kRandom, sent.requesttype());
    EXPECT_FALSE(sent.has_rivalid());
    EXPECT_FALSE(sent.has_pageno());
    EXPECT_TRUE(lastAskedForPlayer());
    EXPECT_EQ(kRandom, duel().matchRequestType);
    MatchLayer* list = awaitContent<MatchLayer>();
    ASSERT_NE(nullptr, list);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(3u, list->numberOfCellsInTableView(list->getMatchTable()));
}

TEST_F(MatchMagicalSceneTest, ARefusalToastsItsReasonAndAnotherCommandOrAnErrorKeepTheEntry)
{
    // The replies are complete bytes, so a wrong command and a server error can be queued in the
    // same way as a refusal. Only the refusal toasts, and only the error opens a box.
    const struct {
        const char* name;
        std::string reply;
        std::vector<std::string> toasts;
        bool box;
    } cases[] = {
        {"Fail", duelReply(refusal(kRandom, MatchEnum_MatchResultType_Fail, "斗法尚未开放")), {"斗法尚未开放"}, false},
        {"another command", otherCommand(list(kRandom, 3)), {}, false},
        {"transport error", serverError(kMatch), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchMagicalScene* entry = openEntry();
        ASSERT_NE(nullptr, entry);
        replyWithBytes(kMatch, c.reply);
        pressAndAwaitReply([&] { tap(member<engine::ControlButton>(entry, "m_Enter")); });
        // One more frame gives a wrongly started screen change the time to show before the entry
        // is checked.
        m_engine.stepFrame();
        EXPECT_EQ(entry, mainSceneContent<MatchMagicalScene>());
        EXPECT_EQ(nullptr, mainSceneContent<MatchLayer>());
        EXPECT_EQ(c.toasts, toasts(entry));
        EXPECT_EQ(c.box, messageBoxText() != "(no box)");
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(MatchMagicalSceneTest, OnlyASwipeToTheLeftOfFiftyPointsBelowTheBarOpensTheArena)
{
    // Each refused swipe breaks one condition: 300 to 251 is 49 points, one short; an end at y 566
    // is one too high; 100 to 300 runs the wrong way. The last case sits on both limits, 50 points
    // and y 565, and still opens the arena.
    const struct {
        const char* name;
        float fromX;
        float toX;
        float endY;
        bool opens;
    } cases[] = {
        {"49 to the left", 300, 251, 300, false},
        {"ending at 566", 300, 100, 566, false},
        {"200 to the right", 100, 300, 300, false},
        {"50 to the left ending at 565", 300, 250, 565, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchMagicalScene* entry = openEntry();
        ASSERT_NE(nullptr, entry);
        const unsigned int effects = testsupport::effectsPlayedWhile([&] {
            // The press starts at y 300 in every case and only the release height varies, so the
            // height limit is tested on the end of the swipe.
            testsupport::TouchInjector::pressMoveRelease(engine::Point(c.fromX, 300), engine::Point(c.toX, c.endY));
        });
        EXPECT_EQ(c.opens ? 1u : 0u, effects);
        if (c.opens) {
            EXPECT_NE(nullptr, awaitContent<ArenaMainScene>());
        } else {
            m_engine.stepFrame();
            EXPECT_EQ(entry, mainSceneContent<MatchMagicalScene>());
        }
    }
    EXPECT_TRUE(nothingSentSince(kMatch, 0));
}

TEST_F(MatchMagicalSceneTest, TheBarsIconsAndTheArenaCardsSwipeToTheRightLeadToTheDuel)
{
    MatchMagicalScene* entry = openEntry();
    ASSERT_NE(nullptr, entry);
    ArenaTopView* bar = entry->getTopView();
    bar->tableCellTouched(bar->getChannelTable(), bar->getChannelTable()->cellAtIndex(ArenaTopView::kArenaChannel));
    ArenaMainScene* card = awaitContent<ArenaMainScene>();
    ASSERT_NE(nullptr, card);
    // The mirror of the entry's own swipe: 50 points to the right on the arena card lead back to
    // the duel.
    testsupport::TouchInjector::pressMoveRelease(engine::Point(100, 300), engine::Point(150, 300));
    MatchMagicalScene* again = awaitContent<MatchMagicalScene>();
    ASSERT_NE(nullptr, again);
    // The entry was built anew, so the old bar pointer must not be used any longer.
    bar = again->getTopView();
    bar->tableCellTouched(bar->getChannelTable(), bar->getChannelTable()->cellAtIndex(ArenaTopView::kDuelChannel));
    // The duel icon opens a fresh entry even from the duel itself. The old one serves only for
    // comparing addresses, as it may be gone by then.
    ASSERT_TRUE(stepUntil([&] { return mainSceneContent<MatchMagicalScene>() && mainSceneContent<MatchMagicalScene>() != again; }));
}

TEST_F(MatchMagicalSceneTest, TheGuideShowsEnterAtStepTwentyAndTheArenaIconAtArenaStepTwo)
{
    // For guide type 0, step 19 moves on to 20 and step 20 stays; type 7 moves from 2 to 3. Step
    // 30 is the one case without a mask and leaves the step alone.
    const struct {
        int type;
        int step;
        int stepAfter;
    } cases[] = {{0, 19, 20}, {0, 20, 20}, {7, 2, 3}, {0, 30, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.step);
        player().guideType = c.type;
        player().guideStep = c.step;
        MatchMagicalScene* entry = openEntry();
        ASSERT_NE(nullptr, entry);
        m_engine.stepFrame();
        engine::Node* mask = ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag);
        EXPECT_EQ(c.step != 30, mask != nullptr);
        EXPECT_EQ(c.stepAfter, player().guideStep);
        EXPECT_TRUE(entry->isTouchEnabled());
        // Takes the mask away, so that the step 30 case does not find one from the case before.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

} // namespace
