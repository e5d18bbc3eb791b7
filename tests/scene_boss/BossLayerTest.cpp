/*
 * Drives the boss screen against the scripted server and checks what it shows and which requests
 * it sends. Most tests set the server's answers first, open the screen on a decoded index, tap or
 * let time pass, and then compare request counts with those taken before. Counts are compared as
 * differences wherever a test loops, since the server keeps the earlier requests. The dead boss
 * often serves as the answer to a follow-up index: it runs no countdown, so no further request
 * follows, and its award button proves that the new index reached the screen.
 */
#include "scene_boss/BossFixture.h"

#include "support/TouchInjector.h"

#include "AppShell/ToolsUtil.h"
#include "Scene/Activity/BossIndexScene.h"
#include "Scene/Boss/BossFightResultScene.h"
#include "Scene/Boss/BossHarmAwardScene.h"
#include "Scene/Boss/BossHarmRankView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "battleService.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {
namespace bosslayertest {

using bosstest::bossIndex;
using bosstest::bossReply;
using bosstest::fightWon;
using bosstest::refusal;

constexpr auto kStarted = BossEnum_BossActiveStatusType_ACTIVE_STARTED;
constexpr auto kPlanned = BossEnum_BossActiveStatusType_BOSS_PLAN_APPEARED;
constexpr auto kAppeared = BossEnum_BossActiveStatusType_BOSS_REAL_APPEARED;
constexpr auto kDead = BossEnum_BossActiveStatusType_BOSS_DEAD;
constexpr auto kAway = BossEnum_BossActiveStatusType_BOSS_AWAYED;
constexpr auto kAwardEnded = BossEnum_BossActiveStatusType_AWARD_ENDED;
constexpr auto kEnded = BossEnum_BossActiveStatusType_ACTIVE_ENDED;

class BossLayerTest : public BossFixture {
protected:
    // Widgets are looked up by their member name as a string, so a renamed member shows up when
    // the tests run and not when they compile.
    static engine::ControlButton* button(BossLayer* layer, const char* name)
    {
        return member<engine::ControlButton>(layer, name);
    }
    // The boss screen in state 3 with the cool time in seconds.
    BossLayer* openAppeared(std::int64_t coolSeconds)
    {
        BossResponse index = bossIndex(kAppeared, 60000);
        // The index carries the cool time in milliseconds, so 30 seconds are sent as 30000. With 0
        // the fight button is offered at once.
        index.set_cooltime(coolSeconds * 1000);
        return openBoss(index);
    }
    // Answers the boss screen's next index with the dead boss, which runs no countdown.
    void answerIndexDead() { answer(kIndex, bossIndex(kDead, 0)); }
};

TEST_F(BossLayerTest, EachPhaseShowsItsWidgetsCaptionAndTip)
{
    struct Case {
        int phase;
        bool countdown;
        bool header;
        bool ranking;
        bool fight;
        bool award;
        const char* caption;
        const char* tips;
    };
    // A null caption belongs to a phase whose countdown is hidden, so the title's text is not
    // compared there.
    const Case cases[] = {
        {kStarted, true, false, false, false, false, "Boss_tips1", "Boss_tips2"},
        {kPlanned, true, true, false, false, false, "Boss_tips3", "Boss_tips4"},
        {kAppeared, false, true, true, true, false, nullptr, "Boss_tips6"},
        {kDead, false, true, true, false, true, nullptr, "Boss_tips7"},
        {kAway, false, false, true, false, true, nullptr, "Boss_tips8"},
        {kAwardEnded, false, true, true, false, true, nullptr, "Boss_tips9"},
        {kEnded, true, false, false, false, false, "Boss_tips1", "Boss_tips9"},
        // Phases outside the schema cannot come over the wire; the record can hold them.
        {0, true, false, false, false, false, "Boss_tips1", "Boss_tips9"},
        {8, true, false, false, false, false, "Boss_tips1", "Boss_tips9"},
    };
    // Set before the loop, so that a screen whose countdown asks for an index gets an answer that
    // starts no new countdown.
    answerIndexDead();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        // The range test relies on the phases being numbered in order from kStarted to kEnded. For
        // 0 and 8 a valid kEnded index is decoded first, and the phase is then overwritten in the
        // decoded record.
        const bool inSchema = c.phase >= kStarted && c.phase <= kEnded;
        ASSERT_TRUE(boss().decodeGetBossIndexData(
            testsupport::contentOf(bossIndex(inSchema ? static_cast<BossEnum_BossActiveStatusType>(c.phase) : kEnded, 60000))));
        boss().bossData->statusType = c.phase;
        // The screen is opened directly because openBoss would decode an index again and undo the
        // overwritten phase.
        ScenesManager::shareManage()->showBossScene();
        BossLayer* layer = awaitContent<BossLayer>();
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ(c.countdown, shown(layer, "m_CountDownContent"));
        EXPECT_EQ(c.countdown, shown(layer, "m_CountDownTitle"));
        EXPECT_EQ(c.countdown, shown(layer, "m_CountDownBG"));
        if (c.caption) {
            EXPECT_EQ(text(c.caption), labelText(layer, "m_CountDownTitle"));
        }
        EXPECT_EQ(c.header, shown(layer, "m_BossLevel"));
        EXPECT_EQ(c.header, shown(layer, "m_BossLifeRate"));
        // A boss that went away still shows its name and icon, but neither level nor life, so
        // these two widgets cannot share the plain header flag.
        EXPECT_EQ(c.header || c.phase == kAway, shown(layer, "m_BossName"));
        EXPECT_EQ(c.header || c.phase == kAway, shown(layer, "m_BossIcon"));
        EXPECT_EQ(c.ranking, shown(layer, "m_HarmRankPoint"));
        EXPECT_EQ(c.ranking, shown(layer, "m_RankTitle"));
        EXPECT_EQ(c.fight, shown(layer, "m_FightButton"));
        EXPECT_EQ(c.award, shown(layer, "m_DrawAwardButton"));
        EXPECT_FALSE(shown(layer, "m_RevivalButton"));
        for (const char* never : {"m_AttackAwardDetailButton", "m_LastBattleButton", "m_RankAwardDetailButton"}) {
            EXPECT_FALSE(shown(layer, never)) << never;
        }
        EXPECT_TRUE(shown(layer, "m_BossTips"));
        EXPECT_EQ(text(c.tips), labelText(layer, "m_BossTips"));
        EXPECT_TRUE(shown(layer, "m_SelfRank"));
    }
}

TEST_F(BossLayerTest, TheHeaderShowsThePlaceTheCoinsAndTheBossInItsZOrders)
{
    struct Case {
        std::int32_t place;
        std::int64_t coupon;
        std::string placeText;
        std::string couponText;
    };
    // Place 0 stands for a player without a rank record. Coins are written in full at 99999, while
    // 123456 becomes 12 and the unit text: whole ten thousands, with the rest dropped.
    const Case cases[] = {
        {0, 99999, text("wu"), "99999"},
        {12, 123456, text("di") + "12" + text("ming"), "12" + text("ToolsUtil_Coupion_Name_One")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        BossResponse index = bossIndex(kDead, 0);
        // The record is removed instead of being given place 0, so the case covers the missing
        // record itself.
        if (c.place == 0) index.clear_userrankbuf();
        else index.mutable_userrankbuf()->set_place(c.place);
        index.set_coupon(c.coupon);
        BossLayer* layer = openBoss(index);
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ(c.placeText, labelText(layer, "m_SelfRank"));
        EXPECT_EQ(c.couponText, labelText(layer, "m_Coin"));
        EXPECT_EQ("88", labelText(layer, "m_GodsCoin"));
        EXPECT_EQ("魔龙", labelText(layer, "m_BossName"));
        EXPECT_EQ("30", labelText(layer, "m_BossLevel"));
        EXPECT_EQ(99, layer->getZOrder());
        EXPECT_EQ(1, member<engine::Node>(layer, "m_BossIcon")->getZOrder());
        EXPECT_EQ(5, member<engine::Node>(layer, "m_CountDownTitle")->getZOrder());
        EXPECT_EQ(5, member<engine::Node>(layer, "m_CountDownContent")->getZOrder());
        EXPECT_EQ(2, member<engine::Node>(layer, "m_CountDownBG")->getZOrder());
        ASSERT_NE(nullptr, layer->getRankView());
        EXPECT_EQ(layer->getRankView(), layer->getChildByTag(BossLayer::kRankViewTag));
        EXPECT_EQ(10, layer->getRankView()->getZOrder());
        EXPECT_NE(nullptr, member<engine::Sprite>(layer, "m_BossIcon")->displayFrame());
    }
}

TEST_F(BossLayerTest, TheLifeBarAndTheBonusFollowTheirNumbers)
{
    BossLayer* layer = openAppeared(0);
    ASSERT_NE(nullptr, layer);
    auto* bar = member<engine::NineSliceSprite>(layer, "m_BossLifeTar");
    auto* label = member<engine::Label>(layer, "m_BossLifeRate");
    EXPECT_EQ("600/1000", label->getString());
    EXPECT_FLOAT_EQ(0.6f, bar->getScaleX());
    EXPECT_EQ(20, label->getZOrder());
    struct Case {
        std::int64_t value;
        std::int64_t maximum;
        std::optional<float> scale;
    };
    // No scale means the bar is hidden. That holds for 0 of 0 but also for 5 of 1000, a share too
    // small to draw. 1200 of 1000 is capped at full width, 3 of 0 counts as full without a
    // division by zero, and the last pair shows that values beyond 32 bits keep their ratio of one
    // half.
    const Case cases[] = {{250, 1000, 0.25f}, {5, 1000, std::nullopt}, {1200, 1000, 1.0f},
                          {0, 0, std::nullopt}, {3, 0, 1.0f}, {(std::int64_t(1) << 40), (std::int64_t(1) << 41), 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        layer->setProgressSlider(bar, label, c.value, c.maximum);
        // The label repeats the raw numbers even where the bar is capped or hidden, for example
        // "1200/1000".
        EXPECT_EQ(std::to_string(c.value) + "/" + std::to_string(c.maximum), label->getString());
        EXPECT_EQ(c.scale.has_value(), bar->isVisible());
        if (c.scale) {
            EXPECT_FLOAT_EQ(*c.scale, bar->getScaleX());
        }
    }
    struct Bonus {
        float percent;
        const char* shown;
    };
    // The bonus is a fraction: 0.125 is shown as 12.5, and decimals appear only when there are
    // some, so 0.25 gives 25 and not 25.0.
    for (const Bonus& b : {Bonus{0.25f, "加成+25%"}, Bonus{0.125f, "加成+12.5%"}, Bonus{0.0f, "加成+0%"}}) {
        EXPECT_EQ(b.shown, BossLayer::bonusText("加成", b.percent));
    }
    EXPECT_EQ(text("AttackAdd") + "+25%", labelText(layer, "m_PropertyAdd"));
    EXPECT_TRUE(shown(layer, "m_PropertyAdd"));
    // Hours do not wrap at a day; a count below zero shows zeros.
    EXPECT_EQ("25 : 00 : 00", BossLayer::countdownText(90000));
    EXPECT_EQ("00 : 01 : 05", BossLayer::countdownText(65));
    EXPECT_EQ("00 : 00 : 00", BossLayer::countdownText(-3));
}

TEST_F(BossLayerTest, AFallenOrEndedBossShowsTheLifeItsIndexGives)
{
    struct Case {
        BossEnum_BossActiveStatusType phase;
        std::int64_t life;
        std::optional<float> scale;
    };
    // The phase alone does not empty the bar: with the award ended and 300 of 1000 life in the
    // index, the bar still stands at 0.3.
    for (const Case& c : {Case{kDead, 0, std::nullopt}, Case{kAwardEnded, 0, std::nullopt}, Case{kAwardEnded, 300, 0.3f}}) {
        SCOPED_TRACE(c.phase);
        BossResponse index = bossIndex(c.phase, 60000);
        index.mutable_bossbuf()->set_life(c.life);
        BossLayer* layer = openBoss(index);
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ(std::to_string(c.life) + "/1000", labelText(layer, "m_BossLifeRate"));
        auto* bar = member<engine::NineSliceSprite>(layer, "m_BossLifeTar");
        EXPECT_EQ(c.scale.has_value(), bar->isVisible());
        if (c.scale) {
            EXPECT_FLOAT_EQ(*c.scale, bar->getScaleX());
        }
    }
}

TEST_F(BossLayerTest, TheCoolTimeOffersTheBoostsAtTheirPricesAndHidesTheFight)
{
    BossLayer* layer = openAppeared(30);
    ASSERT_NE(nullptr, layer);
    EXPECT_FALSE(shown(layer, "m_FightButton"));
    for (const char* name : {"m_RevivalButton", "m_RebirthButton", "m_RevivalFee", "m_RebirthFee", "m_RevivalFeeIcon",
                             "m_RebirthFeeIcon", "m_CountDownContent", "m_PropertyAdd"}) {
        EXPECT_TRUE(shown(layer, name)) << name;
    }
    EXPECT_EQ("10", labelText(layer, "m_RevivalFee"));
    EXPECT_EQ("40", labelText(layer, "m_RebirthFee"));
    // During the cool time the text promises +50%, whereas the same index without a cool time
    // shows +25%.
    EXPECT_EQ(text("AttackAdd") + "+50%", labelText(layer, "m_PropertyAdd"));
    EXPECT_EQ(text("Boss_tips5"), labelText(layer, "m_CountDownTitle"));
    EXPECT_EQ("00 : 00 : 30", labelText(layer, "m_CountDownContent"));

    // Without any bonus the text stays hidden.
    BossResponse plain = bossIndex(kAppeared, 60000);
    // Both revive records are set to zero because the shown bonus depends on the cool time;
    // clearing just one could leave a bonus in one of the two rounds below.
    plain.mutable_currentbossrevivecfg()->set_attackpercent(0);
    plain.mutable_nextbossrevivecfg()->set_attackpercent(0);
    for (std::int64_t cool : {0, 30}) {
        plain.set_cooltime(cool * 1000);
        layer = openBoss(plain);
        ASSERT_NE(nullptr, layer);
        EXPECT_FALSE(shown(layer, "m_PropertyAdd"));
    }
}

TEST_F(BossLayerTest, CountdownsShowTheHeldCountAndAskForOneIndexASecondAfterTheirEnd)
{
    struct Case {
        std::int64_t held;
        const char* first;
        double asksAfter;
    };
    // The wait is one second less than the held count, but at least one second: 3 asks after 2
    // seconds, while 1, 0 and -5 all ask after 1. A negative count is shown as zeros.
    const Case cases[] = {{3, "00 : 00 : 03", 2.0}, {1, "00 : 00 : 01", 1.0}, {0, "00 : 00 : 00", 1.0},
                          {-5, "00 : 00 : 00", 1.0}};
    answerIndexDead();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        BossLayer* layer = openBoss(bossIndex(kStarted, c.held * 1000));
        ASSERT_NE(nullptr, layer);
        // Taken after opening, so requests from the earlier cases do not count.
        const std::size_t before = bossRequestsOf(kIndex);
        EXPECT_EQ(c.first, labelText(layer, "m_CountDownContent"));
        // Time stops half a second short of the expected request, plus one frame in which a
        // planned request could go out. For a held 3 nothing may be sent at 1.5 seconds, and one
        // index must follow at 2.
        m_engine.stepSeconds(c.asksAfter - 0.5);
        m_engine.stepFrame();
        EXPECT_EQ(before, bossRequestsOf(kIndex));
        m_engine.stepSeconds(0.5);
        ASSERT_TRUE(awaitBossRequests(kIndex, before + 1));
        // The wait above is also content with more requests than asked for, so the exact count is
        // checked separately.
        EXPECT_EQ(before + 1, bossRequestsOf(kIndex));
        EXPECT_TRUE(nothingSentSince(kBoss, requestsOf(kBoss))) << "no second index";
        EXPECT_TRUE(shown(layer, "m_DrawAwardButton")) << "the dead boss's view";
    }
}

TEST_F(BossLayerTest, TheCoolCountdownCountsDownEverySecond)
{
    answerIndexDead();
    BossLayer* layer = openAppeared(3);
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ("00 : 00 : 03", labelText(layer, "m_CountDownContent"));
    m_engine.stepSeconds(1.0);
    EXPECT_EQ("00 : 00 : 02", labelText(layer, "m_CountDownContent"));
    // The stored count runs one ahead of the label: 2 is on the screen while 1 is already held.
    // This is why a cool time of 3 asks for the index after the second tick.
    EXPECT_EQ(1, boss().userData->coolTimeSeconds);
    m_engine.stepSeconds(1.0);
    EXPECT_EQ("00 : 00 : 01", labelText(layer, "m_CountDownContent"));
    // The wait steps timeless frames, so the request has to come from the two seconds already
    // passed.
    ASSERT_TRUE(awaitBossRequests(kIndex, 1));
}

TEST_F(BossLayerTest, AServerStuckWithoutTimeIsAskedOnceASecond)
{
    // The server's answer has no time left either, so each reply starts another wait of one second
    // instead of an immediate new request. Without that pause the screen would ask again as soon
    // as a reply came in.
    answer(kIndex, bossIndex(kEnded, 0));
    BossLayer* layer = openBoss(bossIndex(kEnded, 0));
    ASSERT_NE(nullptr, layer);
    for (std::size_t asked = 1; asked <= 3; ++asked) {
        SCOPED_TRACE(asked);
        m_engine.stepSeconds(0.5);
        // Half a second into each round the count must still be that of the round before, which
        // rules out requests sent early.
        EXPECT_EQ(asked - 1, bossRequestsOf(kIndex));
        m_engine.stepSeconds(0.5);
        ASSERT_TRUE(awaitBossRequests(kIndex, asked));
        EXPECT_EQ(asked, bossRequestsOf(kIndex));
    }
}

TEST_F(BossLayerTest, AFailedIndexToastsAndStartsTheCountdownAgain)
{
    // The refusal carries no new phase or time, so the screen must stay open, show the message and
    // run its countdown again; otherwise it would stay stuck at zero.
    answer(kIndex, refusal(kIndex, "活动维护中"));
    BossLayer* layer = openBoss(bossIndex(kStarted, 1000));
    ASSERT_NE(nullptr, layer);
    m_engine.stepSeconds(1.0);
    ASSERT_TRUE(awaitBossRequests(kIndex, 1));
    EXPECT_EQ(std::vector<std::string>{"活动维护中"}, toasts(layer));
    EXPECT_EQ(layer, mainSceneContent<BossLayer>());
    // The second request a second later proves the restart; the server still refuses, as its
    // answer was not changed.
    m_engine.stepSeconds(1.0);
    ASSERT_TRUE(awaitBossRequests(kIndex, 2));
}

TEST_F(BossLayerTest, EachBoostIsConfirmedThenToastedAndFollowedByOneIndex)
{
    struct Case {
        const char* button;
        BossEnum_BossRequestType type;
        bool accepted;
        std::string toast;
        // Confirmed in the frame whose tick ended the cool time and planned an index for the
        // next frame: the boost stops that request too.
        bool atTheTicksEnd;
    };
    const Case cases[] = {
        {"m_RevivalButton", kRevival, true, text("BossRevivalSucc"), false},
        {"m_RevivalButton", kRevival, false, "神币不足", false},
        {"m_RebirthButton", kRebirth, true, text("BossRebirthSucc"), false},
        {"m_RebirthButton", kRebirth, false, "神币不足", false},
        {"m_RevivalButton", kRevival, true, text("BossRevivalSucc"), true},
        {"m_RebirthButton", kRebirth, false, "神币不足", true},
    };
    answerIndexDead();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.accepted ? " accepted" : " refused") + (c.atTheTicksEnd ? " at the tick's end" : ""));
        answer(c.type, c.accepted ? bossReply(c.type) : refusal(c.type, "神币不足"));
        // With 1 second left, the tick that ends the cool time falls inside the test. With 30
        // seconds it stays far away, so an index can only come from the boost.
        BossLayer* layer = openAppeared(c.atTheTicksEnd ? 1 : 30);
        ASSERT_NE(nullptr, layer);
        // Both counts are taken before the tap, since earlier cases sent the same kinds of
        // request.
        const std::size_t boosts = bossRequestsOf(c.type);
        const std::size_t indexes = bossRequestsOf(kIndex);
        tap(button(layer, c.button));
        m_engine.stepFrame();
        YesNoBox* box = newestOnRunningScene<YesNoBox>();
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(text(c.type == kRevival ? "BossRevivalQuestion" : "BossRebirthQuestion"),
                  member<engine::Label>(box, "m_Question")->getString());
        EXPECT_EQ(boosts, bossRequestsOf(c.type)) << "nothing before the confirm";
        if (c.atTheTicksEnd) {
            // Steps single frames until the label reads zero, which is the frame whose tick
            // planned the index. The limit of 60 frames keeps a countdown that never ends from
            // hanging the test.
            for (int frame = 0; frame < 60 && labelText(layer, "m_CountDownContent") != "00 : 00 : 00"; ++frame) {
                m_engine.stepFrame();
            }
            // Makes sure the planned index has not gone out yet; otherwise the confirm would come
            // too late to stop it and the case would prove nothing.
            ASSERT_EQ(indexes, bossRequestsOf(kIndex));
        }
        tap(member<engine::ControlButton>(box, "m_Confirm"));
        ASSERT_TRUE(awaitBossRequests(c.type, boosts + 1));
        EXPECT_EQ(std::vector<std::string>{c.toast}, toasts(layer));
        // Accepted or refused, the boost is followed by exactly one index. In the cases at the
        // tick's end a second one would mean that the planned request was sent as well.
        ASSERT_TRUE(awaitBossRequests(kIndex, indexes + 1));
        EXPECT_TRUE(nothingSentSince(kBoss, requestsOf(kBoss)));
        EXPECT_EQ(indexes + 1, bossRequestsOf(kIndex));
        EXPECT_TRUE(shown(layer, "m_DrawAwardButton"));
    }
}

TEST_F(BossLayerTest, AnAcceptedFightPlaysItsBattlesIntoTheResultWhoseContinueComesBack)
{
    // The answer must be in place before the tap, because the fight request goes out with it.
    answer(kFight, fightWon(1, 2));
    BossLayer* layer = openAppeared(0);
    ASSERT_NE(nullptr, layer);
    tap(button(layer, "m_FightButton"));
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([] { return battleRuns(); }));
    EXPECT_EQ(1u, boss().fightResult->battles.size());
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<BossFightResultScene>() != nullptr; }));
    BossFightResultScene* result = awaitContent<BossFightResultScene>();
    ASSERT_NE(nullptr, result);
    EXPECT_EQ("2500", labelText(result, "m_CurrentHarm"));
    // The held data still describes the living boss, so the dead one is answered before the tap on
    // continue. The award button then shows that the screen came back on a fresh index and not on
    // the old data.
    answerIndexDead();
    tap(member<engine::ControlButton>(result, "m_ContinueButton"));
    BossLayer* back = awaitContent<BossLayer>();
    ASSERT_NE(nullptr, back);
    EXPECT_TRUE(shown(back, "m_DrawAwardButton"));
}

TEST_F(BossLayerTest, AFightThatBringsNoBattleOrIsRefusedKeepsTheScreen)
{
    struct Case {
        const char* what;
        BossResponse reply;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"accepted without a battle", bossReply(kFight), {}},
        {"refused", refusal(kFight, "冷却中"), {"冷却中"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer(kFight, c.reply);
        BossLayer* layer = openAppeared(0);
        ASSERT_NE(nullptr, layer);
        // Waits for the reply before looking, as "no battle runs" would also be true while the
        // request is still on its way.
        pressAndAwaitReply([&] { tap(button(layer, "m_FightButton")); });
        EXPECT_FALSE(battleRuns());
        EXPECT_EQ(layer, mainSceneContent<BossLayer>());
        // The fight button has to be there again, or the player could not try a second time from
        // this screen.
        EXPECT_TRUE(shown(layer, "m_FightButton"));
        EXPECT_EQ(c.toasts, toasts(layer));
    }
}

TEST_F(BossLayerTest, TheAwardOpensTheAwardScreenAndARefusalIsToasted)
{
    struct Case {
        const char* what;
        BossResponse reply;
        bool opens;
    };
    const Case cases[] = {
        {"accepted", bosstest::awardDetail(2, 0), true},
        {"refused", refusal(kAwardDetail, "无奖励可领"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer(kAwardDetail, c.reply);
        // The dead phase is used because it offers the award button without running a countdown
        // that could send requests of its own.
        BossLayer* layer = openBoss(bossIndex(kDead, 0));
        ASSERT_NE(nullptr, layer);
        const std::size_t before = bossRequestsOf(kAwardDetail);
        tap(button(layer, "m_DrawAwardButton"));
        ASSERT_TRUE(awaitBossRequests(kAwardDetail, before + 1));
        m_engine.stepFrame();
        if (c.opens) {
            EXPECT_NE(nullptr, awaitContent<BossHarmAwardScene>());
        } else {
            // A refusal leaves the same layer in place, compared by its pointer, so a screen that
            // was closed and opened again would fail.
            EXPECT_EQ(layer, mainSceneContent<BossLayer>());
            EXPECT_EQ(std::vector<std::string>{"无奖励可领"}, toasts(layer));
        }
    }
}

TEST_F(BossLayerTest, AnotherCommandIsIgnoredAndAnErrorShowsTheBoxKeepingTheRequest)
{
    BossLayer* layer = openAppeared(0);
    ASSERT_NE(nullptr, layer);
    // The holder lives for the process: an earlier test's fight is no part of this one.
    boss().fightResult->battles.clear();
    // The bytes hold a won fight with a battle, but under another command. The screen must drop
    // them without decoding, so the fight result stays empty and no box appears.
    answerBytes(kFight, otherCommand(fightWon(1, 0)));
    pressAndAwaitReply([&] { tap(button(layer, "m_FightButton")); });
    EXPECT_FALSE(battleRuns());
    EXPECT_TRUE(boss().fightResult->battles.empty());
    EXPECT_EQ(nullptr, newestOnRunningScene<WindowsTips>());

    answerBytes(kFight, serverError(kBoss));
    pressAndAwaitReply([&] { tap(button(layer, "m_FightButton")); });
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
    // The error does not clear the pending request, so the layer still knows which request was
    // lost.
    EXPECT_EQ(BossLayer::kFight, layer->getPendingRequest());
    // Clears the first error's box, so that the text read below comes from the error raised by the
    // direct call.
    ScenesManager::shareManage()->removeAllSubLayer();
    layer->onExecuteHttpError(0, nullptr);
    EXPECT_EQ(text("NetWork_TimeOut"), messageBoxText());
}

TEST_F(BossLayerTest, ALostRequestAsksForTheIndexOnceItsBoxIsConfirmed)
{
    struct Case {
        const char* what;
        BossEnum_BossRequestType lost;
        bool asksAgain;
    };
    const Case cases[] = {
        {"the index at the countdown's end", kIndex, true},
        {"a fight", kFight, true},
        {"the award detail, which stopped nothing", kAwardDetail, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answerBytes(c.lost, serverError(kBoss));
        // Each lost request needs its own starting state: a countdown of one second for the index,
        // a boss without cool time for the fight, and a dead boss for the award button.
        BossLayer* layer = c.lost == kIndex ? openBoss(bossIndex(kStarted, 1000))
                           : c.lost == kFight ? openAppeared(0)
                                              : openBoss(bossIndex(kDead, 0));
        ASSERT_NE(nullptr, layer);
        const std::size_t before = bossRequestsOf(c.lost);
        if (c.lost == kIndex) {
            m_engine.stepSeconds(1.0);
        } else {
            tap(button(layer, c.lost == kFight ? "m_FightButton" : "m_DrawAwardButton"));
        }
        ASSERT_TRUE(awaitBossRequests(c.lost, before + 1));
        WindowsTips* box = newestOnRunningScene<WindowsTips>();
        ASSERT_NE(nullptr, box);
        // Counted after the failure, so a lost index is already included and only later ones make
        // a difference.
        const std::size_t indexes = bossRequestsOf(kIndex);
        // Three seconds are longer than the one-second wait of a restarted countdown, so a
        // countdown still running behind the box would be noticed.
        m_engine.stepSeconds(3.0);
        EXPECT_EQ(indexes, bossRequestsOf(kIndex)) << "nothing more while the box is up";

        // Replaces the server error before the box is confirmed, so the index asked for afterwards
        // succeeds and ends the chain of requests.
        answer(kIndex, bossIndex(kDead, 0));
        tap(box->getSureButton());
        m_engine.stepFrame();
        // Waits until nothing is in flight instead of waiting for a count, because the award case
        // expects no request at all.
        ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return !engine::HttpClient::instance().hasRequestsInFlight() && !loadingShown(); }));
        EXPECT_EQ(indexes + (c.asksAgain ? 1 : 0), bossRequestsOf(kIndex));
        if (c.asksAgain) {
            EXPECT_TRUE(shown(layer, "m_DrawAwardButton")) << "the dead boss's view";
        }
        // Removes what is left on top, so the next case cannot find this case's box.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

TEST_F(BossLayerTest, TapsInsideTheFoldAreaFoldTheRankingAwayAndBack)
{
    BossLayer* layer = openAppeared(0);
    ASSERT_NE(nullptr, layer);
    BossHarmRankView* view = layer->getRankView();
    ASSERT_NE(nullptr, view);
    auto* icon = member<engine::Sprite>(layer, "m_RankIcon");
    EXPECT_TRUE(view->isVisible());
    tap(member<engine::Node>(layer, "m_HarmRankPoint"));
    // The flipped icon marks the folded state, so it must change together with the visibility of
    // the view.
    EXPECT_TRUE(icon->isFlipX());
    EXPECT_FALSE(view->isVisible());
    // This point lies outside the fold area, so the ranking must stay folded; a screen that
    // reacted to taps anywhere would open it again.
    testsupport::TouchInjector::tap(engine::Point(100, 300));
    m_engine.stepFrame();
    EXPECT_FALSE(view->isVisible());
    tap(member<engine::Node>(layer, "m_HarmRankPoint"));
    EXPECT_FALSE(icon->isFlipX());
    EXPECT_TRUE(view->isVisible());
}

TEST_F(BossLayerTest, CloseGoesBackToTheBossCard)
{
    BossLayer* layer = openBoss(bossIndex(kDead, 0));
    ASSERT_NE(nullptr, layer);
    // The first child of the menu is the item that closes the screen; tapping it brings back the
    // boss card.
    tap(member<engine::Menu>(layer, "m_CloseMenu")->getFirstChild());
    EXPECT_NE(nullptr, awaitContent<BossIndexScene>());
}

} // namespace bosslayertest
} // namespace
