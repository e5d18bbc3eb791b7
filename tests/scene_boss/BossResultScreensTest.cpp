/*
 * Drives the two screens that follow a boss fight, the result and the award, from reply messages
 * and taps. An open helper decodes a reply into the data behind boss(), and ScenesManager then
 * shows the screen over it, so decoding has to come first. Replies to requests that a tap will
 * send are set beforehand with answer or answerBytes. The checks read the screen's members by
 * name, count the requests sent and look at which content the main scene holds, since success
 * moves to another screen and failure keeps the current one.
 */
#include "scene_boss/BossFixture.h"

#include "Scene/Boss/BossFightResultScene.h"
#include "Scene/Boss/BossHarmAwardScene.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include "battleService.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace bossresultscreenstest {

using bosstest::awardDetail;
using bosstest::bossIndex;
using bosstest::fightWon;
using bosstest::refusal;

constexpr auto kDead = BossEnum_BossActiveStatusType_BOSS_DEAD;

class BossResultScreensTest : public BossFixture {
protected:
    // The decode check is an EXPECT, which records a failure and goes on, because an ASSERT cannot
    // be used in a function that returns a value. Callers therefore test the returned pointer with
    // ASSERT_NE before they touch the screen.
    BossFightResultScene* openResult(const BossResponse& fight)
    {
        EXPECT_TRUE(boss().decodeGetBossFightResult(testsupport::contentOf(fight)));
        ScenesManager::shareManage()->showBossFightResultScene();
        return awaitContent<BossFightResultScene>();
    }
    BossHarmAwardScene* openAward(const BossResponse& detail)
    {
        EXPECT_TRUE(boss().decodeHarmAwardDetail(testsupport::contentOf(detail)));
        ScenesManager::shareManage()->showBossHarmAwardScene();
        return awaitContent<BossHarmAwardScene>();
    }
    // How many of the five slots show their goods, each with its background, count and name; a
    // slot's count stands above its picture's centre.
    static int goodsShown(engine::Ref* screen)
    {
        int count = 0;
        // Member names are built from the slot number, m_GoodsImage0 to m_GoodsImage4. The
        // picture's visibility is the reference that background, count and name must agree with,
        // so a half-shown slot fails even when the returned number is right. The position check
        // runs for hidden slots too, so their nodes have to exist whatever number of goods came.
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i);
            const bool picture = shown(screen, ("m_GoodsImage" + n).c_str());
            EXPECT_EQ(picture, shown(screen, ("m_GoodsImageBG" + n).c_str()));
            EXPECT_EQ(picture, shown(screen, ("m_GoodsCount" + n).c_str()));
            EXPECT_EQ(picture, shown(screen, ("m_GoodsName" + n).c_str()));
            EXPECT_GT(centreOf(member<engine::Node>(screen, ("m_GoodsCount" + n).c_str())).y,
                      centreOf(member<engine::Node>(screen, ("m_GoodsImage" + n).c_str())).y)
                << "the count stands in its picture's upper half, off the band where a picture writes its name";
            if (picture) ++count;
        }
        return count;
    }
    // Reaches the close control by position, as the first child of m_CloseMenu. Putting another
    // item in front of it would send the close taps of both screens elsewhere.
    static engine::Node* closeItem(engine::Ref* screen) { return member<engine::Menu>(screen, "m_CloseMenu")->getFirstChild(); }
};

TEST_F(BossResultScreensTest, TheResultShowsThePlaceTheDamageAndUpToFiveGoods)
{
    struct Case {
        int goods;
        std::int32_t place;
        std::string placeText;
        int shownGoods;
    };
    // Place 0 means no place and reads as the word for "wu" alone, while 7 is wrapped between the
    // words for "di" and "ming". Seven goods go past the five slots, so five are shown and the
    // other two are dropped without an error.
    const Case cases[] = {{0, 0, text("wu"), 0}, {2, 7, text("di") + "7" + text("ming"), 2}, {7, 12, text("di") + "12" + text("ming"), 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods);
        BossResponse fight = fightWon(1, c.goods);
        fight.mutable_bossfightresult()->set_harmrank(c.place);
        // 4294967296 + 100 gives 4294967396, which does not fit in 32 bits. A narrowing anywhere
        // between the reply and the label would show 100 instead.
        fight.mutable_bossfightresult()->set_totalharm((std::int64_t(1) << 32) + 100);
        BossFightResultScene* result = openResult(fight);
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(99, result->getZOrder());
        EXPECT_EQ(c.placeText, labelText(result, "m_CurrentRank"));
        EXPECT_EQ("4294967396", labelText(result, "m_CurrentHarm"));
        EXPECT_EQ("4", labelText(result, "m_AttackCount"));
        EXPECT_EQ(c.shownGoods, goodsShown(result));
        // Slot 1 is the second slot, so its texts can be checked just where at least two goods are
        // shown.
        if (c.shownGoods > 1) {
            EXPECT_EQ("goods 1", labelText(result, "m_GoodsName1"));
            EXPECT_EQ("2", labelText(result, "m_GoodsCount1"));
        }
    }
}

TEST_F(BossResultScreensTest, CloseAndContinueAskForTheIndexAndOpenTheBossScreen)
{
    answer(kIndex, bossIndex(kDead, 0));
    for (const char* way : {"close", "continue"}) {
        SCOPED_TRACE(way);
        BossFightResultScene* result = openResult(fightWon(1, 1));
        ASSERT_NE(nullptr, result);
        // The request count keeps growing over both passes of the loop, so each way is measured
        // against its own starting value.
        const std::size_t before = bossRequestsOf(kIndex);
        if (std::string(way) == "close") {
            tap(closeItem(result));
        } else {
            tap(member<engine::ControlButton>(result, "m_ContinueButton"));
        }
        EXPECT_TRUE(loadingShown());
        ASSERT_NE(nullptr, awaitContent<BossLayer>());
        EXPECT_EQ(before + 1, bossRequestsOf(kIndex));
    }
}

TEST_F(BossResultScreensTest, AnUnreadableIndexOrAnErrorKeepsTheResult)
{
    BossFightResultScene* result = openResult(fightWon(1, 1));
    ASSERT_NE(nullptr, result);
    // The reply is wrapped by okReply like a good one, so it is the body that cannot be read. The
    // second reply below is a server error instead, and both must leave the very same screen
    // object in place.
    answerBytes(kIndex, testsupport::okReply(kBoss, "\xff\x01"));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(result, "m_ContinueButton")); });
    EXPECT_EQ(result, mainSceneContent<BossFightResultScene>());
    answerBytes(kIndex, serverError(kBoss));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(result, "m_ContinueButton")); });
    EXPECT_EQ(result, mainSceneContent<BossFightResultScene>());
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
}

TEST_F(BossResultScreensTest, ReplayPlaysTheSameBattlesIntoANewResult)
{
    BossFightResultScene* result = openResult(fightWon(2, 1));
    ASSERT_NE(nullptr, result);
    tap(member<engine::ControlButton>(result, "m_ReplayButton"));
    // Waiting for the battle first matters: the old result is still the main content right after
    // the tap, and the next wait would be satisfied by it at once. Afterwards the old pointer is
    // no longer used, and the checks read the new screen.
    ASSERT_TRUE(stepUntil([] { return battleRuns(); }));
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<BossFightResultScene>() != nullptr; }));
    BossFightResultScene* again = awaitContent<BossFightResultScene>();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ("2500", labelText(again, "m_CurrentHarm"));
    EXPECT_EQ(2u, boss().fightResult->battles.size());
}

TEST_F(BossResultScreensTest, TheAwardShowsTheSummaryTheGoodsAndTheDeadline)
{
    ASSERT_TRUE(boss().decodeGetBossIndexData(testsupport::contentOf(bossIndex(kDead, 0))));
    BossHarmAwardScene* award = openAward(awardDetail(3, 0));
    ASSERT_NE(nullptr, award);
    EXPECT_EQ(99, award->getZOrder());
    EXPECT_EQ("5000", labelText(award, "m_TotalHarm"));
    EXPECT_EQ("3.5%", labelText(award, "m_HarmPerent"));
    EXPECT_EQ(text("di") + "7" + text("ming"), labelText(award, "m_HarmPlace"));
    EXPECT_EQ("4", labelText(award, "m_AttackCount"));
    EXPECT_EQ(3, goodsShown(award));
    EXPECT_EQ("award 2", labelText(award, "m_GoodsName2"));
    EXPECT_TRUE(shown(award, "m_DrawDeadLineTips"));
    EXPECT_EQ("领奖截止：今日 24:00", labelText(award, "m_DrawDeadLineTips"));
    auto* take = member<engine::ControlButton>(award, "m_DrawAwardButton");
    EXPECT_TRUE(take->isEnabled());
    EXPECT_EQ(text("yi") + text("ling_qu"), take->getTitleForState(engine::kControlStateDisabled));

    // The opposite case: no goods, place 0, and a second argument of 1, which turns the take
    // button off and hides the deadline. With 0 above, the button was enabled and the deadline
    // visible.
    BossResponse none = awardDetail(0, 1);
    none.mutable_bossfightresult()->set_harmrank(0);
    award = openAward(none);
    ASSERT_NE(nullptr, award);
    EXPECT_EQ(0, goodsShown(award));
    EXPECT_EQ(text("wu"), labelText(award, "m_HarmPlace"));
    EXPECT_FALSE(member<engine::ControlButton>(award, "m_DrawAwardButton")->isEnabled());
    EXPECT_FALSE(shown(award, "m_DrawDeadLineTips"));
}

TEST_F(BossResultScreensTest, TakingTheAwardDisablesTheButtonOnlyWhenAcceptedAndToastsTheWords)
{
    struct Case {
        const char* what;
        BossResponse reply;
        bool taken;
        std::string toast;
    };
    // An accepted reply also carries its words in failreason, so the toast text comes from the
    // same field for both outcomes and cannot be used to tell them apart.
    BossResponse accepted = bosstest::bossReply(kTake);
    accepted.set_failreason("领取成功");
    const Case cases[] = {{"accepted", accepted, true, "领取成功"}, {"refused", refusal(kTake, "已过领取时间"), false, "已过领取时间"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer(kTake, c.reply);
        // A new award is opened for each case, because the accepted one leaves its button disabled
        // and its deadline hidden.
        BossHarmAwardScene* award = openAward(awardDetail(2, 0));
        ASSERT_NE(nullptr, award);
        const std::size_t before = bossRequestsOf(kTake);
        pressAndAwaitReply([&] { tap(member<engine::ControlButton>(award, "m_DrawAwardButton")); });
        EXPECT_EQ(before + 1, bossRequestsOf(kTake));
        EXPECT_EQ(!c.taken, member<engine::ControlButton>(award, "m_DrawAwardButton")->isEnabled());
        EXPECT_EQ(!c.taken, shown(award, "m_DrawDeadLineTips"));
        EXPECT_EQ(std::vector<std::string>{c.toast}, toasts(award));
        EXPECT_EQ(2, goodsShown(award)) << "the goods are not refilled";
    }
}

TEST_F(BossResultScreensTest, TheAwardsCloseGoesBackToTheBossScreen)
{
    answer(kIndex, bossIndex(kDead, 0));
    BossHarmAwardScene* award = openAward(awardDetail(1, 0));
    ASSERT_NE(nullptr, award);
    tap(closeItem(award));
    ASSERT_NE(nullptr, awaitContent<BossLayer>());
    // An absolute count: neither opening the award nor showing it asks for the index, so the one
    // request comes from the close tap.
    EXPECT_EQ(1u, bossRequestsOf(kIndex));
}

} // namespace bossresultscreenstest
} // namespace
