/*
 * Plays through battle reports in the mail centre: opening a report, replaying its battle, reading
 * the result pop-up, and leaving by the buttons that lead to the arena, a duel or back to the
 * centre. A test queues a scripted reply with replyWith, taps a control, steps the engine until
 * the screen changes, then checks the request sent and what is shown. The reply has to be queued
 * before the tap that asks for it. State in mail() and in the match data outlives a single pop-up,
 * so some tests first seed it with values the tapped button must replace.
 */
#include "scene_message/MailFixture.h"

#include "support/ArenaReplies.h"
#include "support/MatchReplies.h"

#include "Data/MatchData.h"
#include "Scene/Arena/ArenaLayer.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Message/MessageBattleDetailLayer.h"
#include "Scene/Message/MessageBattleResult.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"

#include "ArenaService.pb.h"
#include "MatchService.pb.h"

#include <gtest/gtest.h>

namespace {

using messagetest::page;
using messagetest::reply;

class MessageBattleTest : public MailFixture {
protected:
    // The replay test looks for this name on the result's active side, so it must be set before a
    // battle is shown.
    MessageBattleTest() { player().name = "逍遥子"; }

    // The centre on the tab over one battle report "b1" from "ub1" of the kind and outcome, and its
    // detail opened.
    MessageBattleDetailLayer* openReport(MessageEnum_MessageType tab, int kind = MessageEnum_BattleMessageTypeBuf_match,
                                         bool won = false, int status = MessageEnum_MessageStatus_Status_New)
    {
        // The page is fetched for the tab, but the message itself is of type kBattle, so the same
        // report can be opened from the battle tab or from kAll.
        MessageResponse first = reply(MessageEnum_RequestType_Get, tab, 1);
        MessageBuf* report = messagetest::addMessage(first, kBattle, "b1");
        report->set_battlemessagetype(static_cast<MessageEnum_BattleMessageTypeBuf>(kind));
        report->set_battleresult(won);
        report->set_status(static_cast<MessageEnum_MessageStatus>(status));
        // Null tells the caller that the centre did not open; callers assert on it before they
        // touch the detail.
        if (!openCentre(tab, first)) return nullptr;
        // Opening an unread report sends a read mark, so its reply is queued before the row is
        // tapped.
        replyWith(kMessage, reply(MessageEnum_RequestType_Read, kBattle));
        tapCell(content<MessageScene>()->getTableView(), 0);
        MessageBattleDetailLayer* detail = awaitPopUp<MessageBattleDetailLayer>();
        // Waits for the read mark to finish, so that a caller's next reply and request count
        // belong to the button it taps.
        stepUntil([] { return !loadingShown(); });
        return detail;
    }
    // The result pop-up over the running scene for the battle reply.
    MessageBattleResult* openResult(const MessageResponse& battle)
    {
        // The pop-up takes its battle from mail(), so the reply is decoded there before the scene
        // manager shows the result. A failed decode is reported but the pop-up is still opened.
        EXPECT_TRUE(mail().decodeMessageBattleProtoData(testsupport::contentOf(battle)));
        ScenesManager::shareManage()->showMessageBattleResultScene();
        return awaitPopUp<MessageBattleResult>();
    }
    // The cast gives null for a different kind of scene or for no scene, and null converts to
    // false.
    static bool battleRunning() { return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()); }
};

// The two buttons depend on separate facts: replay on the status, fighting back on the outcome. A
// lost report with status 1 has no replay but can still be fought, while a won report with status
// 1 offers neither.
TEST_F(MessageBattleTest, TheDetailOffersReplayWhileUnansweredAndFightBackForALostFight)
{
    const struct {
        int status;
        bool won;
        bool replay;
        bool fight;
    } cases[] = {{0, false, true, true}, {1, false, false, true}, {0, true, true, false}, {1, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << " won " << c.won);
        MessageBattleDetailLayer* detail = openReport(kBattle, MessageEnum_BattleMessageTypeBuf_arena, c.won, c.status);
        ASSERT_NE(nullptr, detail);
        EXPECT_EQ(c.replay, visible(detail, "m_Replay"));
        EXPECT_EQ(c.fight, visible(detail, "m_Fight"));
        EXPECT_EQ("竞技", labelText(detail, "m_LayerTitle"));
        // The tapped row's index is stored in mail(), where the result's continue button later
        // finds the report.
        EXPECT_EQ(0, mail().battleMessageIndex);
    }
    // The default kind is a match, which carries another title than the arena reports above.
    EXPECT_EQ("斗法", labelText(openReport(kBattle), "m_LayerTitle"));
}

TEST_F(MessageBattleTest, ReplayPlaysTheBattleAndEndsOnTheResult)
{
    // Opened from kAll on purpose: the request checked below must name kBattle, the type of the
    // message, and not the tab it was opened from.
    MessageBattleDetailLayer* detail = openReport(kAll);
    ASSERT_NE(nullptr, detail);
    // The refused reply comes first, so the same pop-up also shows that a second press still works
    // after a refusal.
    replyWith(kMessage, messagetest::battle(MessageEnum_ResultType_Fail));
    pressAndAwaitReply([&] { tapButton(detail, "m_Replay"); });
    EXPECT_FALSE(battleRunning()) << "a refused replay plays nothing";
    const MessageRequest asked = lastRequest<MessageRequest>(kMessage);
    EXPECT_EQ(MessageEnum_RequestType_GetBattleProcess, asked.requesttype());
    EXPECT_EQ(kBattle, asked.messagetype());
    EXPECT_EQ("b1", asked.id());

    replyWith(kMessage, messagetest::battle(MessageEnum_ResultType_Success, BattleEnum_BattleResultType_LOSS, 2));
    tapButton(detail, "m_Replay");
    ASSERT_TRUE(stepUntil([] { return battleRunning(); }));
    // The result appears by itself once the battle has played out, so there is nothing to tap
    // between the two waits.
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<MessageBattleResult>() != nullptr; }));
    MessageBattleResult* result = newestOnRunningScene<MessageBattleResult>();
    EXPECT_EQ(engine::Point(0, 0), result->getPosition());
    EXPECT_EQ("逍遥子", labelText(result, "m_ActivePlayerName"));
    EXPECT_EQ("rival", labelText(result, "m_PosivePlayerName"));
    EXPECT_EQ("LV.38", labelText(result, "m_PosivePlayerLevel"));
    // Frames are compared by pointer: the loss must show the very frame the cache holds under
    // kLoseFrame.
    EXPECT_EQ(engine::SpriteFrameCache::instance().spriteFrameByName(MessageBattleResult::kLoseFrame),
              member<engine::Sprite>(result, "m_ResultImage")->displayFrame());
}

// Star i is shown when i is below the star level, with its background following it. Level 2 shows
// m_Star0 and m_Star1 and hides m_Star2; level 4 still shows three, as there are no more pictures
// to show.
TEST_F(MessageBattleTest, TheResultShowsStarsByTheStarLevelAndNoVipPictureOutsideZeroToTen)
{
    const struct {
        int stars;
        int shown;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        MessageBattleResult* result = openResult(messagetest::battle(MessageEnum_ResultType_Success, BattleEnum_BattleResultType_WIN, c.stars));
        ASSERT_NE(nullptr, result);
        const char* stars[] = {"m_Star0", "m_Star1", "m_Star2"};
        const char* backgrounds[] = {"m_StarBG0", "m_StarBG1", "m_StarBG2"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(i < c.shown, visible(result, stars[i])) << i;
            EXPECT_EQ(i < c.shown, visible(result, backgrounds[i])) << i;
        }
        // Removes this case's pop-up so that the next case examines its own result.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
    // Level 10 is the last with a picture. For 11 and -1 the call still returns a sprite, but one
    // without a frame, so callers can use the pointer either way.
    EXPECT_NE(nullptr, MessageBattleResult::getVIPSpriteFromLevel(10)->displayFrame());
    EXPECT_EQ(nullptr, MessageBattleResult::getVIPSpriteFromLevel(11)->displayFrame());
    EXPECT_EQ(nullptr, MessageBattleResult::getVIPSpriteFromLevel(-1)->displayFrame());
}

TEST_F(MessageBattleTest, AResultWithoutABattleKeepsTheLayoutsPictures)
{
    // With no battle to read, the pop-up must still open and must not fall into the branch that
    // sets the losing picture.
    mail().battles.clear();
    ScenesManager::shareManage()->showMessageBattleResultScene();
    MessageBattleResult* result = awaitPopUp<MessageBattleResult>();
    ASSERT_NE(nullptr, result);
    EXPECT_NE(engine::SpriteFrameCache::instance().spriteFrameByName(MessageBattleResult::kLoseFrame),
              member<engine::Sprite>(result, "m_ResultImage")->displayFrame());
}

// The report's kind decides where m_Fight leads: an arena report asks for the arena index and
// opens that layer, a match report starts a fight with the sender straight away.
TEST_F(MessageBattleTest, FightingBackOpensTheArenaOrFightsTheSenderInADuel)
{
    MessageBattleDetailLayer* arena = openReport(kBattle, MessageEnum_BattleMessageTypeBuf_arena);
    ASSERT_NE(nullptr, arena);
    // The refusal is tried first because a success replaces the content.
    replyWith(RequestEnum_Command_ArenaService, arenatest::index(3, ArenaEnum_ArenaResultType_Vip_limit));
    pressAndAwaitReply([&] { tapButton(arena, "m_Fight"); });
    EXPECT_EQ(ArenaEnum_ArenaRequestType_INDEX, lastRequest<ArenaRequest>(RequestEnum_Command_ArenaService).requesttype());
    EXPECT_EQ(arena, newestOnRunningScene<MessageBattleDetailLayer>()) << "a refusal keeps the pop-up";
    replyWith(RequestEnum_Command_ArenaService, arenatest::index(3));
    tapButton(arena, "m_Fight");
    ASSERT_NE(nullptr, awaitContent<ArenaLayer>());

    MessageBattleDetailLayer* duel = openReport(kBattle);
    ASSERT_NE(nullptr, duel);
    // Seeds a different request type, so the last check proves that fighting back sets
    // MATCH_RANDOM_INDEX itself and does not just find it there.
    GameDataManager::shareManager()->getMatchData()->matchRequestType = MatchEnum_MatchRequestType_MATCH_HIGH_GRADE_INDEX;
    replyWith(RequestEnum_Command_MatchService, matchtest::fight());
    tapButton(duel, "m_Fight");
    ASSERT_TRUE(stepUntil([] { return battleRunning(); }));
    // The rival is the report's sender id, "ub1", not the message id "b1".
    EXPECT_EQ("ub1", lastRequest<MatchRequest>(RequestEnum_Command_MatchService).rivalid());
    EXPECT_EQ(MatchEnum_MatchRequestType_MATCH_RANDOM_INDEX, GameDataManager::shareManager()->getMatchData()->matchRequestType);
}

// The tab is read from mail().currentTab when the button is pressed. For kBattle and kAll the
// centre reopens on page 1 of that tab; for kSystem no request goes out.
TEST_F(MessageBattleTest, ConfirmReopensTheCentreAtItsTopFromTheBattleOrAllTabOnly)
{
    const struct {
        MessageEnum_MessageType tab;
        bool reopens;
    } cases[] = {{kBattle, true}, {kAll, true}, {kSystem, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        MessageBattleResult* result = openResult(messagetest::battle());
        ASSERT_NE(nullptr, result);
        mail().currentTab = c.tab;
        // A saved offset of -300 is planted so that the checks for false and 0 show it was
        // dropped, leaving the list at its top.
        mail().restoreListOffset = true;
        mail().listOffset = -300;
        // Counted after the pop-up is open, so index "before" is the first request the confirm
        // button causes.
        const std::size_t before = requestsOf(kMessage);
        replyWith(kMessage, page(c.tab, 1, {"n1"}));
        tapButton(result, "m_ConfirmButton");
        if (!c.reopens) {
            EXPECT_TRUE(nothingSentSince(kMessage, before));
            ScenesManager::shareManage()->removeAllSubLayer();
            continue;
        }
        // The result goes when the centre opens.
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<MessageBattleResult>() == nullptr; }));
        ASSERT_NE(nullptr, awaitContent<MessageScene>());
        EXPECT_EQ(c.tab, messageRequest(before).messagetype());
        EXPECT_EQ(1, messageRequest(before).pageno());
        EXPECT_FALSE(mail().restoreListOffset);
        EXPECT_EQ(0, mail().listOffset);
    }
}

// The centre is not open here: the list is decoded straight into mail() and battleMessageIndex
// points at its first item. Continue finds the report's kind through that index, so both must be
// set before the tap.
TEST_F(MessageBattleTest, ContinueOnAnArenaReportAsksTheArenaIndex)
{
    MessageResponse first = page(kBattle, 1, {"b1"});
    first.mutable_item(0)->set_battlemessagetype(MessageEnum_BattleMessageTypeBuf_arena);
    ASSERT_TRUE(mail().decodeMessageListProtoData(testsupport::contentOf(first)));
    mail().battleMessageIndex = 0;
    MessageBattleResult* result = openResult(messagetest::battle());
    ASSERT_NE(nullptr, result);
    replyWith(RequestEnum_Command_ArenaService, arenatest::index(3));
    tapButton(result, "m_ContinueButton");
    ASSERT_NE(nullptr, awaitContent<ArenaLayer>());
    EXPECT_EQ(ArenaEnum_ArenaRequestType_INDEX, lastRequest<ArenaRequest>(RequestEnum_Command_ArenaService).requesttype());
}

} // namespace
