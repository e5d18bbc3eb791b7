/*
 * Opens the fight's result screen from prepared fight replies and checks what it shows and where
 * its buttons lead. The picture tests alter one value of the reply, such as the outcome, stars,
 * gains or goods, and compare the layout's nodes with it. The button tests tell apart three ways
 * on: Continue asks for another fight, Replay plays the old battles without asking, and Confirm
 * asks for a list of the last kind. Loops clear the sub layers after each case, as the lookups for
 * the newest node would otherwise find the former screen's.
 */
#include "scene_matchmagical/MatchFixture.h"

#include "support/SoundEffects.h"
#include "support/SpritePicture.h"

#include "Data/CopyMapNormal.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Common/StrengthenTips.h"
#include "Scene/CommonItem/ChangeValueLabel.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

#include "battleService.pb.h"

#include <gtest/gtest.h>

namespace {

using namespace matchtest;

class MatchResultTest : public MatchFixture {
protected:
    static engine::ControlButton* button(MatchResult* result, const char* name)
    {
        return member<engine::ControlButton>(result, name);
    }
    static engine::Sprite* sprite(MatchResult* result, const char* name) { return member<engine::Sprite>(result, name); }
    // The counting labels the screen placed, in child order.
    static std::vector<ChangeValueLabel*> counters(MatchResult* result)
    {
        // The labels are told by their type among the screen's direct children, so a counter
        // nested deeper would not be found.
        std::vector<ChangeValueLabel*> found;
        for (engine::Node* child : result->getChildren()) {
            if (auto* counter = dynamic_cast<ChangeValueLabel*>(child)) found.push_back(counter);
        }
        return found;
    }
    static bool isBattleRunning() { return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()); }
};

TEST_F(MatchResultTest, TheOutcomeOfTheLastBattleChoosesThePicturesAndTheAdvice)
{
    // A tie looks like a win here: only a loss changes the pictures and brings the advice.
    const struct {
        BattleEnum_BattleResultType outcome;
        bool defeat;
    } cases[] = {{BattleEnum_BattleResultType_WIN, false}, {BattleEnum_BattleResultType_LOSS, true},
                 {BattleEnum_BattleResultType_TIE, false}};
    engine::SpriteFrame* defeatTitle = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        MatchResult* result = openResult(fight(c.outcome));
        ASSERT_NE(nullptr, result);
        m_engine.stepFrame();
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
        defeatTitle = frames.spriteFrameByName(MatchResult::kDefeatTitleFrame);
        // Without this check a missing frame would be null, and a screen showing no frame at all
        // would compare equal to it.
        ASSERT_NE(nullptr, defeatTitle) << "the layout's sheet holds the defeat frames";
        EXPECT_EQ(c.defeat, sprite(result, "m_ResultImage")->displayFrame() == defeatTitle);
        EXPECT_EQ(c.defeat, sprite(result, "m_ResultBGImage")->displayFrame()
                                == frames.spriteFrameByName(MatchResult::kDefeatBackgroundFrame));
        EXPECT_EQ(c.defeat, newestOnRunningScene<StrengthenTips>() != nullptr);
        EXPECT_EQ("逍遥子", labelText(result, "m_ActivePlayerName"));
        EXPECT_EQ("nick rival-1", labelText(result, "m_PosivePlayerName"));
        EXPECT_EQ("LV.40", labelText(result, "m_ActivePlayerLevel"));
        EXPECT_EQ("LV.42", labelText(result, "m_PosivePlayerLevel"));
        // Also removes the advice shown after a loss, which the tie that follows must not find.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(MatchResultTest, StarsShowByTheStarLevelWithTheirBackgrounds)
{
    // Three star places exist, so a level of 5 fills 3. With level 2, places 0 and 1 show and
    // place 2 is hidden together with its background.
    const struct {
        int stars;
        int shown;
    } cases[] = {{0, 0}, {2, 2}, {5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        MatchResponse won = fight();
        won.mutable_battle(0)->mutable_result()->set_starlevel(c.stars);
        MatchResult* result = openResult(won);
        ASSERT_NE(nullptr, result);
        const char* stars[] = {"m_Star0", "m_Star1", "m_Star2"};
        const char* backgrounds[] = {"m_StarBG0", "m_StarBG1", "m_StarBG2"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(i < c.shown, shown(result, stars[i])) << i;
            EXPECT_EQ(i < c.shown, shown(result, backgrounds[i])) << i;
        }
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(MatchResultTest, TheGainsCountUpInTheirPlacesAndNoDuelPointsHideTheirPlace)
{
    // The two gains treat zero differently: no duel points hide their place and make no counter,
    // while zero experience still counts to "+0". The second case therefore leaves one label
    // instead of two.
    const struct {
        int power;
        int experience;
        std::vector<std::string> counted;
    } cases[] = {{40, 25, {"+40", "+25"}}, {0, 0, {"+0"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.power);
        MatchResponse won = fight();
        won.mutable_battle(0)->mutable_result()->set_matchpower(c.power);
        won.mutable_battle(0)->mutable_result()->set_matchgainexp(c.experience);
        MatchResult* result = openResult(won);
        ASSERT_NE(nullptr, result);
        // The layout's own labels stay hidden and serve as position marks for the counters put in
        // their places.
        EXPECT_FALSE(shown(result, "m_MatchCoupon"));
        EXPECT_FALSE(shown(result, "m_MatchExp"));
        EXPECT_EQ(c.power != 0, shown(result, "m_MatchCouponBG"));
        EXPECT_EQ(c.power != 0, shown(result, "m_MatchCouponIcon"));
        // The labels change while they count, so their text is read only after two seconds, when
        // they have reached the final value.
        m_engine.stepSeconds(2.0);
        std::vector<std::string> counted;
        for (ChangeValueLabel* counter : counters(result)) counted.push_back(counter->getString());
        EXPECT_EQ(c.counted, counted);
        const std::vector<ChangeValueLabel*> placed = counters(result);
        // back() on an empty vector is undefined, so the test has to stop here when no counter was
        // placed.
        ASSERT_FALSE(placed.empty());
        // Experience is placed last, so back() is its counter in both cases.
        EXPECT_EQ(member<engine::Label>(result, "m_MatchExp")->getPosition(), placed.back()->getPosition());
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(MatchResultTest, TheGoodsFillTheFirstSlotsAndTheOthersHideWithTheirBackgrounds)
{
    // The reply holds one good more than its first awards: 1 gives 2 filled slots, while 6 gives 7
    // goods, of which the five slots show 5.
    const struct {
        int firstAwards;
        int filled;
    } cases[] = {{1, 2}, {6, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstAwards + 1);
        MatchResult* result = openResult(fight(BattleEnum_BattleResultType_WIN, c.firstAwards));
        ASSERT_NE(nullptr, result);
        for (int slot = 0; slot < 5; ++slot) {
            SCOPED_TRACE(slot);
            const std::string index = std::to_string(slot);
            // The joined name is a temporary that lives until the end of the statement, long
            // enough for the call that takes its c_str().
            EXPECT_EQ(slot < c.filled, shown(result, ("m_GoodsImageBG" + index).c_str()));
            EXPECT_EQ(slot < c.filled, shown(result, ("m_GoodsImage" + index).c_str()));
            EXPECT_EQ(slot < c.filled, shown(result, ("m_GoodsCount" + index).c_str()));
        }
        EXPECT_EQ("1", labelText(result, "m_GoodsCount0"));
        EXPECT_GT(centreOf(member<engine::Node>(result, "m_GoodsCount0")).y,
                  centreOf(member<engine::Node>(result, "m_GoodsImage0")).y)
            << "the count stands in its picture's upper half, off the band where a picture writes its name";
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(MatchResultTest, TheOpponentsVipPictureIsOfHisLevelFromZeroToTenAndEmptyBeyond)
{
    // 0 and 10 are the two ends of the range, and -1 and 11 lie just outside it, where the result
    // is an empty picture.
    const struct {
        int level;
        const char* picture;
    } cases[] = {{3, "Texture/Common/ZT_VIP_03.png"}, {0, "Texture/Common/ZT_VIP_00.png"},
                 {10, "Texture/Common/ZT_VIP_10.png"}, {11, ""}, {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(c.picture, testsupport::packagePictureOf(MatchResult::getVIPSpriteFromLevel(c.level)));
    }
    MatchResponse won = fight();
    won.mutable_matchuserinfo(0)->set_viplevel(11);
    MatchResult* result = openResult(won);
    ASSERT_NE(nullptr, result);
    // On the screen, a level beyond the range leaves the sprite without a frame, so no other
    // level's picture shows.
    EXPECT_EQ(nullptr, sprite(result, "m_PosivePlayerVIPImage")->displayFrame());
}

TEST_F(MatchResultTest, ContinueFightsTheSameOpponentAgainOrToastsARefusal)
{
    MatchResult* result = openResult(fight());
    ASSERT_NE(nullptr, result);
    m_engine.stepFrame();
    replyWith(kMatch, refusal(kFightType, MatchEnum_MatchResultType_Fail, "今日斗法次数已用完"));
    MatchRequest sent;
    // The request is captured inside the wait for the reply, so one tap yields both the request to
    // check and the refusal's effects.
    pressAndAwaitReply([&] { sent = requestSentBy<MatchRequest>(kMatch, [&] { tap(button(result, "m_ContinueButton")); }); });
    EXPECT_EQ(kFightType, sent.requesttype());
    EXPECT_EQ("rival-1", sent.rivalid());
    // Like a fight from the list, the repeated one does not ask for the player's data.
    EXPECT_FALSE(lastAskedForPlayer());
    EXPECT_EQ(std::vector<std::string>{"今日斗法次数已用完"}, toasts(result));
    EXPECT_EQ(result, newestOnRunningScene<MatchResult>());

    replyWith(kMatch, fight());
    // The same button is pressed again on the same screen, so this also shows that a refusal
    // leaves it usable.
    tap(button(result, "m_ContinueButton"));
    ASSERT_TRUE(stepUntil([&] { return isBattleRunning(); }));
}

TEST_F(MatchResultTest, ReplayPlaysTheBattlesAgainWithoutARequest)
{
    MatchResult* result = openResult(fight());
    ASSERT_NE(nullptr, result);
    m_engine.stepFrame();
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(button(result, "m_ReplayButton")); }));
    EXPECT_TRUE(stepUntil([&] { return isBattleRunning(); }));
    // Counted from the start of the test: neither opening the result nor the replay sends
    // anything, since the battles of the first reply are played again.
    EXPECT_TRUE(nothingSentSince(kMatch, 0));
}

TEST_F(MatchResultTest, ConfirmAsksTheLastListKindAndOpensTheListOrStaysOnARefusal)
{
    // Both list kinds are tried, as a confirm that always asked for a random list would pass with
    // kRandom alone.
    for (const MatchEnum_MatchRequestType kind : {kRandom, kAdvanced}) {
        SCOPED_TRACE(kind);
        // Over the entry screen, so that a list is the confirm's.
        ASSERT_NE(nullptr, openEntry());
        // The second argument is the list kind taken as the last one asked for, which Confirm has
        // to repeat.
        MatchResult* result = openResult(fight(), kind);
        ASSERT_NE(nullptr, result);
        m_engine.stepFrame();
        replyWith(kMatch, refusal(kind, MatchEnum_MatchResultType_Fail, "匹配失败"));
        MatchRequest sent;
        pressAndAwaitReply([&] { sent = requestSentBy<MatchRequest>(kMatch, [&] { tap(button(result, "m_ConfirmButton")); }); });
        EXPECT_EQ(kind, sent.requesttype());
        EXPECT_EQ(kind, result->getPendingRequest());
        EXPECT_EQ(std::vector<std::string>{"匹配失败"}, toasts(result));
        // The entry lies underneath, so a list found here could only have been opened by the
        // refused confirm.
        EXPECT_EQ(nullptr, mainSceneContent<MatchLayer>());

        replyWith(kMatch, matchtest::list(kind, 2));
        tap(button(result, "m_ConfirmButton"));
        MatchLayer* list = awaitContent<MatchLayer>();
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(2u, list->numberOfCellsInTableView(list->getMatchTable()));
        // Opening the list also takes the result screen away, unlike the refusal above, which
        // leaves it up for a second press.
        EXPECT_EQ(nullptr, newestOnRunningScene<MatchResult>());
    }
}

TEST_F(MatchResultTest, AReplyForAnotherCommandOrAnErrorKeepsTheResult)
{
    MatchResult* result = openResult(fight());
    ASSERT_NE(nullptr, result);
    m_engine.stepFrame();
    // The content is a valid list, so only the foreign command can keep it from opening.
    replyWithBytes(kMatch, otherCommand(matchtest::list(kRandom, 2)));
    pressAndAwaitReply([&] { tap(button(result, "m_ConfirmButton")); });
    EXPECT_EQ(result, newestOnRunningScene<MatchResult>());
    replyWithBytes(kMatch, serverError(kMatch));
    // The second press relies on the ignored reply having left the button working.
    pressAndAwaitReply([&] { tap(button(result, "m_ConfirmButton")); });
    EXPECT_NE("(no box)", messageBoxText());
    EXPECT_EQ(nullptr, mainSceneContent<MatchLayer>());
}

TEST_F(MatchResultTest, TheGuidesStepTwentyTwoIsATipBubbleOverConfirm)
{
    player().guideType = 0;
    // Opening the result moves the guide from step 21 to 22. No frame is stepped in the test after
    // that, so the tip has to be there as soon as openResult returns, with touch still on.
    player().guideStep = 21;
    MatchResult* result = openResult(fight());
    ASSERT_NE(nullptr, result);
    EXPECT_TRUE(result->isTouchEnabled());
    EXPECT_NE(nullptr, newestOnRunningScene<TipsGuide>());
    EXPECT_EQ(22, player().guideStep);
}

} // namespace
