/*
 * Opens the opponents' list from a prepared reply in a running engine, presses its rows, buttons
 * and refresh item, and checks what is sent and what the screen then shows. A reply is queued with
 * replyWith or replyWithBytes before the press that asks for it; frames are then stepped until the
 * outcome is there. Rows are reached through the table's live cells, so a test can look at a row
 * only while it has one. The header and guide tests set the player's data before opening the
 * screen that reads it.
 */
#include "scene_matchmagical/MatchFixture.h"

#include "support/SoundEffects.h"
#include "support/TitledButton.h"
#include "support/TouchInjector.h"

#include "Scene/Battle/BattleScene.h"
#include "Scene/MatchMagical/MatchItem.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "engine/ui/ColorLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

using namespace matchtest;

class MatchLayerTest : public MatchFixture {
protected:
    // A finger on the middle of row `index`.
    static engine::Point rowPoint(MatchLayer* list, unsigned int index)
    {
        CUITableViewCell* cell = list->getMatchTable()->cellAtIndex(index);
        // A row without a live cell gives a point outside the screen's corner, so a tap there
        // fails the test's later checks instead of crashing on null.
        if (!cell) return engine::Point(-1, -1);
        // The cell's position is in its parent's coordinates, so the parent converts it. (230, 50)
        // is half of the 460 by 100 cell size that tableCellSizeForIndex reports.
        return cell->getParent()->convertToWorldSpace(cell->getPosition() + engine::Point(230, 50));
    }
    // Null both when the row has no cell and when the cell's first child is no MatchItem, so
    // callers assert on the result before reading labels.
    static MatchItem* rowAt(MatchLayer* list, unsigned int index)
    {
        CUITableViewCell* cell = list->getMatchTable()->cellAtIndex(index);
        return cell ? dynamic_cast<MatchItem*>(cell->getFirstChild()) : nullptr;
    }
    // The refresh item is found by its place: the first child of the menu that also holds
    // m_Return. Putting another item first in that menu breaks this lookup.
    static engine::MenuItemImage* refreshItem(MatchLayer* list)
    {
        engine::Node* menu = member<engine::MenuItemImage>(list, "m_Return")->getParent();
        return dynamic_cast<engine::MenuItemImage*>(menu->getFirstChild());
    }
};

TEST_F(MatchLayerTest, EachHandlerSendsItsRequestAndRefreshRepeatsTheLastKind)
{
    // The new variable `list` is already in scope in its own initializer, so the reply builder of
    // the same name needs its matchtest:: prefix.
    MatchLayer* list = openList(matchtest::list(kRandom, 3));
    ASSERT_NE(nullptr, list);
    // The cases run in this order on one list and build on each other: the third expects kAdvanced
    // only because the second pressed the advanced button, and the last expects kRandom because of
    // the press before it. Refresh is silent, while the other presses play one sound each.
    const struct {
        const char* name;
        std::function<void()> press;
        MatchEnum_MatchRequestType type;
        const char* rivalId;
        MatchLayer::PendingRequest pending;
        unsigned int sounds;
    } cases[] = {
        {"refresh of the entry's list", [&] { tap(refreshItem(list)); }, kRandom, nullptr, MatchLayer::kRandomList, 0},
        {"advanced", [&] { tap(testsupport::buttonTitled(list, "高级匹配")); }, kAdvanced, nullptr, MatchLayer::kAdvancedList, 1},
        {"refresh after advanced", [&] { tap(refreshItem(list)); }, kAdvanced, nullptr, MatchLayer::kAdvancedList, 0},
        {"a row", [&] { testsupport::TouchInjector::tap(rowPoint(list, 1)); }, kFightType, "m1", MatchLayer::kFight, 1},
        {"random", [&] { tap(testsupport::buttonTitled(list, "随机匹配")); }, kRandom, nullptr, MatchLayer::kRandomList, 1},
        {"refresh after random", [&] { tap(refreshItem(list)); }, kRandom, nullptr, MatchLayer::kRandomList, 0},
    };
    // Nothing answers: the list stays as it is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRequest sent;
        // The sound count wraps the whole exchange, and `sent` lives outside the lambda so that
        // the request can be checked afterwards.
        const unsigned int sounds = testsupport::effectsPlayedWhile([&] { sent = requestSentBy<MatchRequest>(kMatch, c.press); });
        EXPECT_EQ(c.sounds, sounds);
        EXPECT_EQ(c.type, sent.requesttype());
        // A null rivalId means that the field must be unset, which an empty string in the request
        // would not satisfy.
        EXPECT_EQ(c.rivalId != nullptr, sent.has_rivalid());
        if (c.rivalId) {
            EXPECT_EQ(c.rivalId, sent.rivalid());
        }
        EXPECT_FALSE(sent.has_pageno());
        // The two list kinds ask for the player's data along with the request; a fight does not.
        EXPECT_EQ(c.type != kFightType, lastAskedForPlayer());
        EXPECT_EQ(c.pending, list->getPendingRequest());
        // The exchange has to be over before the next case presses, or its end would fall into
        // that case's checks.
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
        EXPECT_EQ(list, mainSceneContent<MatchLayer>());
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

TEST_F(MatchLayerTest, AListReplyReloadsTheRowsAndARefusedOneEmptiesThemWithItsReason)
{
    MatchLayer* list = openList(matchtest::list(kRandom, 2));
    ASSERT_NE(nullptr, list);
    // The reply has four rows against the two shown, so the count below can come only from the
    // reload.
    replyWith(kMatch, matchtest::list(kAdvanced, 4));
    pressAndAwaitReply([&] { tap(testsupport::buttonTitled(list, "高级匹配")); });
    EXPECT_EQ(4u, list->numberOfCellsInTableView(list->getMatchTable()));
    ASSERT_NE(nullptr, rowAt(list, 3));
    EXPECT_EQ("nick m3", labelText(rowAt(list, 3), "m_Name"));
    EXPECT_TRUE(toasts(list).empty());

    // The refusal carries kAdvanced because refresh repeats the last list kind, which the press
    // above made the advanced one.
    replyWith(kMatch, refusal(kAdvanced, MatchEnum_MatchResultType_No_more, "暂无更强的对手"));
    pressAndAwaitReply([&] { tap(refreshItem(list)); });
    EXPECT_EQ(0u, list->numberOfCellsInTableView(list->getMatchTable()));
    // The count comes from the list's data and the cell from the table, so this line shows that
    // the table was reloaded too.
    EXPECT_EQ(nullptr, list->getMatchTable()->cellAtIndex(0));
    EXPECT_EQ(std::vector<std::string>{"暂无更强的对手"}, toasts(list));
}

TEST_F(MatchLayerTest, ARowShowsItsOpponentAndARecycledRowItsNewOne)
{
    MatchResponse many = matchtest::list(kRandom, 12);
    // Each row gets its own level, 30 for row 0 up to 41 for row 11, so a recycled cell that kept
    // its old text would show.
    for (int i = 0; i < 12; ++i) many.mutable_matchuserinfo(i)->set_level(30 + i);
    MatchLayer* list = openList(many);
    ASSERT_NE(nullptr, list);
    MatchItem* first = rowAt(list, 0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("nick m0", labelText(first, "m_Name"));
    EXPECT_EQ("30", labelText(first, "m_Level"));
    EXPECT_EQ("15000", labelText(first, "m_TotalCombatPower"));
    EXPECT_EQ(engine::Size(460, 100), list->tableCellSizeForIndex(list->getMatchTable(), 5));

    CUITableView* table = list->getMatchTable();
    // Twelve rows of 100 points do not fit the view. The jump to the far end is not animated, so
    // one frame is enough for the table to lay out its last rows.
    table->setContentOffset(table->maxContainerOffset(), false);
    m_engine.stepFrame();
    MatchItem* last = rowAt(list, 11);
    ASSERT_NE(nullptr, last);
    EXPECT_EQ("nick m11", labelText(last, "m_Name"));
    EXPECT_EQ("41", labelText(last, "m_Level"));
    // From here on `first` must not be read: its cell has been given up by row 0 and may show
    // another opponent.
    EXPECT_EQ(nullptr, table->cellAtIndex(0)) << "the first row's cell was recycled";
}

TEST_F(MatchLayerTest, TheHeaderShowsTheRealmExperienceInFullOrHidesItAtZero)
{
    // Above the 32-bit range: cut to 32 bits it would read 705032704.
    player().exp = 5000000000LL;
    player().power = 87;
    const struct {
        long long realm;
        bool shown;
        // 2147483653 is 6 above the largest signed 32-bit value, so an int on the way would turn
        // it negative. At zero the label still receives its text "0" and is only hidden.
        const char* text;
    } cases[] = {{0, false, "0"}, {2147483653LL, true, "2147483653"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.realm);
        MatchLayer* list = openList(matchtest::list(kRandom, 1, c.realm));
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(c.shown, shown(list, "m_TotalCombatPower"));
        EXPECT_EQ(c.shown, shown(list, "m_JingJieSprite"));
        EXPECT_EQ(c.text, labelText(list, "m_TotalCombatPower"));
        EXPECT_EQ("5000000000", labelText(list, "m_Exp"));
        EXPECT_EQ("87", labelText(list, "m_Power"));
        EXPECT_EQ(99, list->getZOrder());
    }
}

TEST_F(MatchLayerTest, AWonFightPlaysItsBattlesAndTheirEndShowsTheResult)
{
    MatchLayer* list = openList(matchtest::list(kRandom, 3));
    ASSERT_NE(nullptr, list);
    replyWith(kMatch, fight());
    testsupport::TouchInjector::tap(rowPoint(list, 0));
    ASSERT_TRUE(stepUntil([] { return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()); }));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<MatchResult>() != nullptr; }));
    // The result lies over the battle scene and does not replace it, so the running scene is still
    // the battle.
    EXPECT_TRUE(dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()));
    // The name comes from the fight's reply, not from the tapped row, whose opponent is m0.
    EXPECT_EQ("nick rival-1", labelText(newestOnRunningScene<MatchResult>(), "m_PosivePlayerName"));
}

TEST_F(MatchLayerTest, ARefusedFightToastsAndAnotherCommandOrAnErrorKeepTheList)
{
    // The second case wraps a valid fight in another command's reply, so the command alone decides
    // that it is ignored. Only the transport error brings up a message box.
    const struct {
        const char* name;
        std::string reply;
        std::vector<std::string> toasts;
        bool box;
    } cases[] = {
        {"Fail", duelReply(refusal(kFightType, MatchEnum_MatchResultType_Fail, "对手正在战斗中")), {"对手正在战斗中"}, false},
        {"another command", otherCommand(fight()), {}, false},
        {"transport error", serverError(kMatch), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchLayer* list = openList(matchtest::list(kRandom, 3));
        ASSERT_NE(nullptr, list);
        replyWithBytes(kMatch, c.reply);
        pressAndAwaitReply([&] { testsupport::TouchInjector::tap(rowPoint(list, 2)); });
        m_engine.stepFrame();
        EXPECT_EQ(list, mainSceneContent<MatchLayer>());
        EXPECT_EQ(3u, list->numberOfCellsInTableView(list->getMatchTable()));
        EXPECT_EQ(c.toasts, toasts(list));
        EXPECT_EQ(c.box, messageBoxText() != "(no box)");
        // The pending request is not reset by a failed fight.
        EXPECT_EQ(MatchLayer::kFight, list->getPendingRequest());
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(MatchLayerTest, ARowWithoutAnOpponentSendsNothing)
{
    MatchLayer* list = openList(matchtest::list(kRandom, 2));
    ASSERT_NE(nullptr, list);
    CUITableViewCell* cell = list->getMatchTable()->cellAtIndex(1);
    ASSERT_NE(nullptr, cell);
    // The data is emptied after the rows were built, so the cell still exists but its index 1 no
    // longer finds an opponent.
    duel().cleanMatchUserData();
    EXPECT_EQ(0u, testsupport::effectsPlayedWhile([&] { list->tableCellTouched(list->getMatchTable(), cell); }));
    EXPECT_FALSE(loadingShown());
    // Index 0 covers the test from its start, so opening the list sent no request either.
    EXPECT_TRUE(nothingSentSince(kMatch, 0));
    EXPECT_EQ(MatchLayer::kNoRequest, list->getPendingRequest());
}

TEST_F(MatchLayerTest, ReturnOpensTheEntryWithoutARequest)
{
    MatchLayer* list = openList(matchtest::list(kRandom, 2));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(member<engine::MenuItemImage>(list, "m_Return")); }));
    EXPECT_NE(nullptr, awaitContent<MatchMagicalScene>());
    EXPECT_TRUE(nothingSentSince(kMatch, 0));
}

TEST_F(MatchLayerTest, TheGuideShowsTheListsStepsWithTouchOffUntilItsCheck)
{
    // Steps 20 and 22 move on by one when their mask shows, step 21 shows it and stays, and step
    // 30 has no mask. Touch is off and comes back in all four cases.
    const struct {
        int step;
        bool mask;
        int stepAfter;
    } cases[] = {{20, true, 21}, {21, true, 21}, {22, true, 23}, {30, false, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        player().guideType = 0;
        player().guideStep = c.step;
        // Set by hand, since the list is shown here without the request that would have set it.
        duel().matchRequestType = kRandom;
        // Over a running game main scene the list becomes its content at once.
        ASSERT_NE(nullptr, openEntry());
        ScenesManager::shareManage()->showMatchMagicalScene();
        // Read without stepping a frame: the check on the next frame turns touch on again, and the
        // state before it would be missed.
        MatchLayer* list = mainSceneContent<MatchLayer>();
        ASSERT_NE(nullptr, list);
        EXPECT_FALSE(list->isTouchEnabled());
        m_engine.stepFrame();
        EXPECT_TRUE(list->isTouchEnabled());
        EXPECT_EQ(c.mask, ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag) != nullptr);
        EXPECT_EQ(c.stepAfter, player().guideStep);
        // A mask left over from this case would make the next one's lookup succeed wrongly.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(MatchLayerTest, TheGuidesFightStepLeavesTheFirstOpponentsRowTouchable)
{
    player().guideType = 0;
    player().guideStep = 20;
    duel().matchRequestType = kRandom;
    ASSERT_NE(nullptr, openEntry());
    ScenesManager::shareManage()->showMatchMagicalScene();
    MatchLayer* list = mainSceneContent<MatchLayer>();
    ASSERT_NE(nullptr, list);
    m_engine.stepFrame();
    auto* mask = dynamic_cast<ActionGuide*>(ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
    ASSERT_NE(nullptr, mask);
    // The hole is the top row of the list's frame, 5 points in on each side.
    const engine::Rect frame = PlayerGuideManager::holeOf(*member<engine::Layer>(list, "m_ContentBG"));
    const engine::Rect hole = mask->getMask().getHoleArea()->getBoundingBox();
    // With y growing upwards, the top row hangs from the frame's maximum y. The row's 460 by 100
    // less 5 on each side leaves 450 by 90.
    EXPECT_FLOAT_EQ(frame.getMinX() + 5, hole.getMinX());
    EXPECT_FLOAT_EQ(frame.getMaxY() - 5, hole.getMaxY());
    EXPECT_FLOAT_EQ(450, hole.size.width);
    EXPECT_FLOAT_EQ(90, hole.size.height);
}

} // namespace
