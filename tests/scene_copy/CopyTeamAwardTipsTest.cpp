/*
 * Covers two overlays of team dungeons: the offer to buy more award times and the list of awards
 * won. The offer tests walk through a chain of requests, from the offer to the purchase and then
 * to the first page of teams, with a reply set for each request type before the press that sends
 * it. They check at which link a failure stops the chain and what a further press repeats. The
 * award tests fill the fight holder directly and check which pictures and labels show, including
 * the case of an empty holder.
 */
#include "CopyTeamFixture.h"

#include "Data/CopyDataManager.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Copy/CopyGetAwardTips.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Copy/CopyTeamBuyTips.h"
#include "Scene/Copy/CopyTeamList.h"
#include "Scene/MainScene/MainLayer.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"

#include "engine/base/Retained.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "battleService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using copytest::copyData;
using copytest::addTeam;
using copytest::mapReply;
using copytest::refusal;
using testsupport::contentOf;

constexpr auto kOffer = MapEnum_MapRequestType_BEFORE__BUY_AWARD_TIMES;
constexpr auto kPurchase = MapEnum_MapRequestType_ARMYCOPY_BUY_AWARD_TIMES;
constexpr auto kFirstPage = MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX;

class CopyTeamBuyTipsTest : public copytest::CopyTeamFixture {
protected:
    // The offer of 3 more times for 50, opened from the teams of "d1".
    CopyTeamBuyTips* openOffer()
    {
        // The list is kept in the fixture, since the tests later need it to tell the fresh team
        // list from this one.
        m_list = showTeams(2);
        if (!m_list.get()) return nullptr;
        MapResponse offer = mapReply(kOffer);
        offer.set_buyentercountfee(50);
        offer.set_canbuytimes(3);
        answer(kOffer, offer);
        const MapRequest sent = sentAfter([&] { tap(buyItem(m_list)); });
        EXPECT_EQ(kOffer, sent.requesttype());
        // The offer names the dungeon in the map id and leaves the node id empty. The purchase
        // carries the same "d1" in the node id instead, so the two requests can't share one way of
        // filling the fields.
        EXPECT_EQ("d1", sent.mapid());
        EXPECT_EQ("", sent.mapnodeid());
        CopyTeamBuyTips* tips = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (tips = newestOnRunningScene<CopyTeamBuyTips>()) != nullptr; }));
        m_engine.stepFrame();
        return tips;
    }

    // Holds the single team t7, by which the purchase test recognises that the holder has taken
    // over the new page.
    static MapResponse firstPage()
    {
        MapResponse page = mapReply(kFirstPage);
        addTeam(page, "t7", "d1", {"c7"});
        return page;
    }

    void pressSure(CopyTeamBuyTips* tips) { tap(member<engine::ControlButton>(tips, "m_OnSureButton")); }

    // Holding a reference keeps the old list's address from being reused. The comparisons with
    // m_list.get() would otherwise be able to mistake a new list for the old one.
    engine::Retained<CopyTeamList> m_list;
};

TEST_F(CopyTeamBuyTipsTest, APurchaseKeepsTheOverlayUntilTheFreshTeamsShowWithItsMessage)
{
    CopyTeamBuyTips* tips = openOffer();
    ASSERT_NE(nullptr, tips);
    EXPECT_EQ("50", member<engine::Label>(tips, "m_MoneyCount")->getString());
    EXPECT_EQ("3", member<engine::Label>(tips, "m_BuyCount")->getString());

    MapResponse bought = mapReply(kPurchase);
    bought.set_failreason("Two more times bought");
    answer(kPurchase, bought);
    // The page reply is held back so that the state between a successful purchase and the arrival
    // of the teams can be checked: the page has been asked for once and the loading layer is still
    // up.
    answer(kFirstPage, firstPage(), Sent::kWhenReleased);
    const MapRequest purchase = sentAfter([&] { pressSure(tips); });
    EXPECT_EQ(kPurchase, purchase.requesttype());
    EXPECT_EQ("d1", purchase.mapnodeid());
    const MapRequest page = requestOfType(kFirstPage);
    EXPECT_EQ(1, requestsOf(kFirstPage));
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ("d1", page.mapid());
    EXPECT_EQ(0, page.pageno());

    server().releaseHeldReplies();
    CopyTeamList* fresh = nullptr;
    // Waiting for any team list would end at once on the old one, so the pointer must also differ
    // from the list the offer was opened from.
    ASSERT_TRUE(stepUntil([&] { return (fresh = mainSceneContent<CopyTeamList>()) != nullptr && fresh != m_list.get(); }));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(nullptr, newestOnRunningScene<CopyTeamBuyTips>());
    WindowsTips* message = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, message);
    EXPECT_EQ("Two more times bought", message->getMessageLabel()->getString());
    // A completed purchase clears the offer, while a reply of another service leaves it in place,
    // as a later test checks.
    EXPECT_EQ(nullptr, copyData().getBuyTeamData());
    EXPECT_EQ("t7", copyData().getCopyMapTeamListIndexAt(0)->id);
}

TEST_F(CopyTeamBuyTipsTest, ARefusedPurchaseStaysOpenAndAfterARefusedListSureAsksOnlyForTheList)
{
    CopyTeamBuyTips* tips = openOffer();
    ASSERT_NE(nullptr, tips);
    answer(kPurchase, refusal(kPurchase, "Not enough gold"));
    sentAfter([&] { pressSure(tips); });
    ASSERT_TRUE(stepUntil([&] { return toastOver(tips) != nullptr; }));
    EXPECT_EQ("Not enough gold", toastText(tips));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(tips, newestOnRunningScene<CopyTeamBuyTips>());

    // Now the purchase succeeds and only the list is refused, which leaves the overlay open with
    // the times already bought.
    answer(kPurchase, mapReply(kPurchase));
    answer(kFirstPage, refusal(kFirstPage, "List closed"));
    sentAfter([&] { pressSure(tips); });
    // The toast of the first refusal may still be up, so the wait is for the new text and not for
    // just any toast.
    ASSERT_TRUE(stepUntil([&] { return toastText(tips) == "List closed" && !loadingShown(); }));
    EXPECT_EQ(2, requestsOf(kPurchase));
    EXPECT_EQ(1, requestsOf(kFirstPage));

    answer(kFirstPage, firstPage());
    // The sure button must now resume at the list. The purchase count stays at 2, the refused one
    // and the accepted one, so the player doesn't pay again for the retry.
    EXPECT_EQ(kFirstPage, sentAfter([&] { pressSure(tips); }).requesttype());
    ASSERT_TRUE(stepUntil([&] { return mainSceneContent<CopyTeamList>() != m_list.get(); }));
    EXPECT_EQ(2, requestsOf(kPurchase));
}

TEST_F(CopyTeamBuyTipsTest, AReplyOfAnotherServiceIsIgnored)
{
    CopyTeamBuyTips* tips = openOffer();
    ASSERT_NE(nullptr, tips);
    answerWithBytes(kPurchase, testsupport::okReply(RequestEnum_Command_Login, ""));
    sentAfter([&] { pressSure(tips); });
    // The foreign reply still ends the loading state here. Everything else must stay: the overlay,
    // the offer data and the number of map requests.
    ASSERT_TRUE(stepUntil([] { return !loadingShown(); }));
    EXPECT_EQ(tips, newestOnRunningScene<CopyTeamBuyTips>());
    EXPECT_EQ(nullptr, toastOver(tips));
    EXPECT_NE(nullptr, copyData().getBuyTeamData());
    EXPECT_TRUE(nothingSentFor(mapRequests().size()));
}

TEST_F(CopyTeamBuyTipsTest, ClosingDropsTheOffer)
{
    CopyTeamBuyTips* tips = openOffer();
    ASSERT_NE(nullptr, tips);
    // Makes sure there is an offer to drop, so that the null check at the end means something.
    ASSERT_NE(nullptr, copyData().getBuyTeamData());
    tap(member<engine::Menu>(tips, "m_OnCloseMenu")->getChildren().front());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<CopyTeamBuyTips>());
    EXPECT_EQ(nullptr, copyData().getBuyTeamData());
}

struct Gains {
    const char* name;
    int exp;
    int spirit;
    int goods;
};

// GoogleTest finds this function through the type of its argument and prints the case's name in
// messages instead of the raw bytes of the struct.
void PrintTo(const Gains& gains, std::ostream* out)
{
    *out << gains.name;
}

// The base fixture is already a GoogleTest fixture, so only the parameter interface is added to
// it.
class CopyGetAwardTipsTest : public copytest::CopyTeamFixture, public ::testing::WithParamInterface<Gains> {
protected:
    // A member that isn't found counts as not shown, so a missing picture fails a check that
    // expects it without a null pointer being followed.
    static bool shown(engine::Node* tips, const std::string& name)
    {
        const engine::Node* node = member<engine::Node>(tips, name.c_str());
        return node && node->isVisible();
    }
};

TEST_P(CopyGetAwardTipsTest, ZeroGainsAreHiddenAndFourGoodsAtMostShow)
{
    const Gains& gains = GetParam();
    MapResponse fight = copytest::fightReply(MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY, "", "");
    BattleResult* result = fight.mutable_battle(0)->mutable_result();
    result->mutable_attributegain()->set_expadd(gains.exp);
    result->mutable_attributegain()->set_spritadd(gains.spirit);
    // Numbering from 1 lets the slot number give the count: slot 3 must read 30. The case with
    // five goods also checks that a surplus doesn't disturb the slots that are shown.
    for (int i = 1; i <= gains.goods; ++i) {
        GoodsBuf* award = result->add_normalawards();
        award->set_spriteid(i);
        award->set_count(10 * i);
    }
    ASSERT_TRUE(copyData().decodeGetCopyMapFight(contentOf(fight)));
    CopySceneManager::shareManager()->showCopyGetAwardTips();
    CopyGetAwardTips* tips = newestOnRunningScene<CopyGetAwardTips>();
    ASSERT_NE(nullptr, tips);
    // Lets the overlay run a frame before its state is read and its button tapped.
    m_engine.stepFrame();

    EXPECT_EQ(gains.exp > 0, shown(tips, "m_ExpPic"));
    EXPECT_EQ(gains.exp > 0, shown(tips, "m_ExpAdd"));
    EXPECT_EQ(gains.spirit > 0, shown(tips, "m_GodGasPic"));
    EXPECT_EQ(gains.spirit > 0, shown(tips, "m_GodGasAdd"));
    // The text is checked only for a real gain, because with zero the label is hidden and its
    // content doesn't matter.
    if (gains.exp > 0) {
        EXPECT_EQ("+" + std::to_string(gains.exp), member<engine::Label>(tips, "m_ExpAdd")->getString());
    }
    for (int slot = 1; slot <= CopyGetAwardTips::kGoodsSlots; ++slot) {
        SCOPED_TRACE(slot);
        const bool filled = slot <= gains.goods;
        EXPECT_EQ(filled, shown(tips, "m_GetGoods" + std::to_string(slot)));
        EXPECT_EQ(filled, shown(tips, "m_GetGoodsBG" + std::to_string(slot)));
        EXPECT_EQ(filled, shown(tips, "m_GetGoodsCount" + std::to_string(slot)));
        if (filled) {
            EXPECT_EQ(std::to_string(10 * slot),
                      member<engine::Label>(tips, ("m_GetGoodsCount" + std::to_string(slot)).c_str())->getString());
        }
    }

    tap(member<engine::ControlButton>(tips, "m_OnSureButton"));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<CopyGetAwardTips>());
}

// Needs no Gains, so it uses the plain fixture. With no fight held the overlay does open, and only
// in the following frames is it replaced by the main screen.
TEST_F(CopyTeamBuyTipsTest, TheAwardsWithoutAFightGiveWayToTheMainScreen)
{
    CopySceneManager::shareManager()->showCopyGetAwardTips();
    EXPECT_NE(nullptr, newestOnRunningScene<CopyGetAwardTips>());
    EXPECT_NE(nullptr, waitForContent<MainLayer>());
    EXPECT_EQ(nullptr, newestOnRunningScene<CopyGetAwardTips>());
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and they must be unique. Between them the cases hide each gain once and show both
// together once.
INSTANTIATE_TEST_SUITE_P(Results, CopyGetAwardTipsTest,
                         ::testing::Values(Gains{"ExperienceOnly", 10, 0, 0}, Gains{"SpiritOnly", 0, 5, 1},
                                           Gains{"BothAndFiveGoods", 3, 4, 5}),
                         [](const ::testing::TestParamInfo<Gains>& info) { return std::string(info.param.name); });

} // namespace
