/*
 * Shows the fight-result overlay from fight replies built in the tests and checks its widgets, its
 * buttons and the state it leaves behind. A case edits a MapResponse, stores it in the copy data
 * holder, asks CopySceneManager for the result screen and steps the engine before it reads members
 * by name or taps. The holder, the player info and the layer stack are shared by the cases of a
 * loop, so the loops reset what they touch and close their layers before going on. Replies for a
 * button must be queued before the tap that asks for them.
 */
#include "CopyScreenFixture.h"

#include "AppShell/UserData.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Common/StrengthenTips.h"
#include "Scene/CommonItem/ChangeValueLabel.h"
#include "Scene/Copy/CopyDrama.h"
#include "Scene/Copy/CopyResult.h"
#include "Scene/Copy/CopyResultHeroMessagePart.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/ActionLayerGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"

#include "battleService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds the way from a held fight to a live overlay. Tests call showResultOf, or showResult when
// the holder is already filled, and check the returned pointer for null before they use it.
class CopyResultTest : public CopyScreenFixture {
protected:
    // The result the playback's end lays over the running scene, after its first frame.
    CopyResult* showResult()
    {
        CopySceneManager::shareManager()->showCopyResultScene();
        // The overlay refuses touches until it has run a frame, so a tap made before this step
        // would go unanswered.
        m_engine.stepFrame();
        return newestOnRunningScene<CopyResult>();
    }
    CopyResult* showResultOf(const MapResponse& fight)
    {
        // A decode failure is reported inside hold and ends only that function, so showResult
        // still runs. With nothing held no result opens, and the caller's null check then stops
        // the test.
        hold(fight);
        return showResult();
    }
    // Looped cases that stay on one scene end with this. Otherwise the next case's sub-layer
    // counts and newest-of-type lookups could pick up layers of the case before.
    void closeAll()
    {
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
    static engine::ControlButton* button(CopyResult* result, const char* name)
    {
        return member<engine::ControlButton>(result, name);
    }
    // Counts visible star sprites without checking which ones they are, so the answer lies between
    // 0 and 3 whatever star level the fight holds.
    static int starsShown(CopyResult* result)
    {
        int shown = 0;
        for (const char* name : {"m_FirstStar", "m_SecondStar", "m_ThirdStar"}) {
            shown += member<engine::Sprite>(result, name)->isVisible() ? 1 : 0;
        }
        return shown;
    }
    // Returns the first counter among the direct children, or null when there is none. It can't
    // tell two counters apart, so callers should give the fight a single non-zero gain.
    static ChangeValueLabel* counterOn(CopyResult* result)
    {
        for (engine::Node* child : result->getChildren()) {
            if (auto* counter = dynamic_cast<ChangeValueLabel*>(child)) return counter;
        }
        return nullptr;
    }
};

TEST_F(CopyResultTest, TheVerdictTitleAndStarsFollowTheResultAndOnlyAWinAdvancesTheTarget)
{
    struct Case {
        BattleEnum_BattleResultType verdict;
        int stars;
        const char* title;
        const char* background;
        int progressAfter;
    };
    // A tie shares the title and background of a loss yet keeps its star. Among wins the star
    // level picks the title: 1, 2 and 3 differ, while 4 reuses the picture of 3.
    const Case cases[] = {
        {BattleEnum_BattleResultType_LOSS, 0, "Texture/NEW/ZT_ZhanBai.png", "Texture/NEW/TP_back_ZhanBai.png", 1},
        {BattleEnum_BattleResultType_TIE, 1, "Texture/NEW/ZT_ZhanBai.png", "Texture/NEW/TP_back_ZhanBai.png", 1},
        {BattleEnum_BattleResultType_WIN, 1, "Texture/NEW/ZT_XianSheng.png", "Texture/NEW/TP_back_ShengLi.png", 2},
        {BattleEnum_BattleResultType_WIN, 2, "Texture/NEW/ZT_ShengLi.png", "Texture/NEW/TP_back_ShengLi.png", 2},
        {BattleEnum_BattleResultType_WIN, 3, "Texture/NEW/ZT_WanSheng.png", "Texture/NEW/TP_back_ShengLi.png", 2},
        {BattleEnum_BattleResultType_WIN, 4, "Texture/NEW/ZT_WanSheng.png", "Texture/NEW/TP_back_ShengLi.png", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "verdict " << c.verdict << ", " << c.stars << " stars");
        // Puts the progress back to 1 for each case. Without it the second win would start from
        // the 2 the first one left, and the expected values in the table would no longer hold.
        copyData().setCheckPointId("cp0", 1, 3);
        MapResponse fight = normalFight();
        verdictOf(fight).set_resulttype(c.verdict);
        verdictOf(fight).set_starlevel(c.stars);
        CopyResult* result = showResultOf(fight);
        ASSERT_NE(nullptr, result);
        EXPECT_TRUE(shows(member<engine::Sprite>(result, "m_BattleStatue"), c.title));
        EXPECT_TRUE(shows(member<engine::Sprite>(result, "m_BattleStatueBG"), c.background));
        // There are three star sprites, so a star level of 4 is expected to show min(4, 3) = 3 of
        // them.
        EXPECT_EQ(std::min(c.stars, 3), starsShown(result));
        // A win moves the progress from 1 to 2. After a loss or a tie it must still be the 1 set
        // at the top of the loop.
        EXPECT_EQ(c.progressAfter, copyData().getCompleteProgress());
        closeAll();
    }
}

TEST_F(CopyResultTest, ALostOrTiedFightOpensTheGetStrongerBoxAboveTheResultAndAWonOneDoesNot)
{
    const struct {
        BattleEnum_BattleResultType verdict;
        bool box;
    } cases[] = {{BattleEnum_BattleResultType_LOSS, true}, {BattleEnum_BattleResultType_TIE, true},
                 {BattleEnum_BattleResultType_WIN, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "verdict " << c.verdict);
        MapResponse fight = normalFight();
        verdictOf(fight).set_resulttype(c.verdict);
        CopyResult* result = showResultOf(fight);
        ASSERT_NE(nullptr, result);
        // Grown in and lifted its buttons.
        m_engine.stepSeconds(0.2);
        StrengthenTips* box = newestOnRunningScene<StrengthenTips>();
        // Checks both directions at once: a missing box after a loss fails, and so does a box
        // after a win. The lookup waits for the step above, so a box that opens late is seen too.
        ASSERT_EQ(c.box, box != nullptr);
        if (box) {
            // The two layers are the result and the box. Lower touch priorities are served first,
            // so with the result at p the box must lie strictly below p - 1, not just below p.
            EXPECT_EQ(2, ScenesManager::shareManage()->getSubLayerCount());
            // The box is served before the result's own buttons, so none of them answers beneath it.
            EXPECT_LT(box->getTouchPriority(), result->getTouchPriority() - 1);
            // The count is taken just before the tap, so requests sent while the screens opened
            // don't matter. The tap aims at a button covered by the box and must neither send
            // anything nor close the box.
            const std::size_t before = requestsOf(kMapService);
            tap(button(result, "m_OnSureButton"));
            EXPECT_TRUE(nothingSentSince(kMapService, before));
            EXPECT_EQ(box, newestOnRunningScene<StrengthenTips>());
        }
        closeAll();
    }
}

TEST_F(CopyResultTest, CouponsAndSpiritCountUpInThePlaceOfTheirLabelsOrHideWhenNone)
{
    struct Case {
        int coupons;
        int spirit;
        const char* countedIn;
    };
    // Each case leaves one gain at zero, so only one counter is expected and counterOn can't
    // return the wrong one. Both use 150, which lets one final text serve for the two.
    const Case cases[] = {{0, 150, "m_GodGasAdd"}, {150, 0, "m_CouponAdd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countedIn);
        MapResponse fight = normalFight();
        verdictOf(fight).mutable_attributegain()->set_couponadd(c.coupons);
        verdictOf(fight).mutable_attributegain()->set_spritadd(c.spirit);
        CopyResult* result = showResultOf(fight);
        ASSERT_NE(nullptr, result);
        // The plain labels are hidden even for the gain that was won, because the counter stands
        // at the label's position and would otherwise overlap it. Only the picture beside it tells
        // whether there was a gain.
        EXPECT_FALSE(member<engine::Label>(result, "m_CouponAdd")->isVisible());
        EXPECT_FALSE(member<engine::Label>(result, "m_GodGasAdd")->isVisible());
        EXPECT_EQ(c.coupons > 0, member<engine::Sprite>(result, "m_CouponPic")->isVisible());
        EXPECT_EQ(c.spirit > 0, member<engine::Sprite>(result, "m_GodGasPic")->isVisible());
        ChangeValueLabel* counter = counterOn(result);
        ASSERT_NE(nullptr, counter);
        EXPECT_EQ(member<engine::Label>(result, c.countedIn)->getPosition(), counter->getPosition());
        // The counter climbs over time, so its text is read only after three seconds, when it must
        // have reached the full amount.
        m_engine.stepSeconds(3.0);
        EXPECT_EQ("+150", counter->getString());
        closeAll();
    }
}

TEST_F(CopyResultTest, HeroRowsStandAtTheLayoutsSixPlacesAndShowTheFightsExperience)
{
    const std::vector<engine::Point> places = {{40, 430}, {175, 430}, {310, 430}, {40, 350}, {175, 350}, {310, 350}};
    // Four heroes leave places free, and seven are one more than the layout holds: the seventh
    // must get no row rather than a place outside the list.
    for (const auto& [heroes, rows] : std::vector<std::pair<int, int>>{{4, 4}, {7, 6}}) {
        SCOPED_TRACE(testing::Message() << heroes << " heroes");
        MapResponse fight = normalFight();
        verdictOf(fight).mutable_attributegain()->set_expadd(37);
        for (int i = 0; i < heroes; ++i) {
            BattleHeroDataBuf* hero = verdictOf(fight).add_herodata();
            hero->set_userid("u" + std::to_string(i));
            hero->set_name("Hero " + std::to_string(i));
            // Each hero's own figures differ by 5 while the fight's gain is 37. A row reading +37
            // therefore proves that the text comes from the fight's gain and not from the hero's
            // before and after values.
            hero->set_expbefore(100 * i);
            hero->set_expafter(100 * i + 5);
        }
        CopyResult* result = showResultOf(fight);
        ASSERT_NE(nullptr, result);
        // Asserted before the loop, because the loop reads rows by index and casts them without a
        // check.
        ASSERT_EQ(static_cast<unsigned>(rows), result->getHeroRows()->count());
        for (int i = 0; i < rows; ++i) {
            auto* row = static_cast<CopyResultHeroMessagePart*>(result->getHeroRows()->objectAtIndex(i));
            EXPECT_EQ(result, row->getParent());
            EXPECT_EQ(places[static_cast<std::size_t>(i)], row->getPosition());
            EXPECT_EQ("Hero " + std::to_string(i), member<engine::Label>(row, "m_HeroName")->getString());
            EXPECT_EQ("+37", member<engine::Label>(row, "m_ExpAdd")->getString());
        }
        closeAll();
    }
}

TEST_F(CopyResultTest, GoodsFillTheFiveSlotsFirstClearAwardsFirstAndNoneLeaveNoStrip)
{
    // The counts cover no goods, first-clear awards alone, exactly full slots and one more than
    // fits.
    for (int goods : {0, 2, 5, 6}) {
        SCOPED_TRACE(testing::Message() << goods << " goods");
        MapResponse fight = normalFight();
        for (int i = 0; i < goods; ++i) {
            // The first two goods go into the first-clear list and the rest into the normal one,
            // while the counts run on from 10 across both. With five goods the slots must read 10
            // to 14 in order, which fails if the normal awards come first.
            GoodsBuf* item = i < 2 ? verdictOf(fight).add_firstawards() : verdictOf(fight).add_normalawards();
            item->set_count(10 + i);
            item->set_spriteid(1);
        }
        CopyResult* result = showResultOf(fight);
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(goods > 0, member<engine::NineSliceSprite>(result, "m_GetGoodsTar")->isVisible());
        for (int slot = 1; slot <= CopyResult::kGoodsSlots; ++slot) {
            const bool filled = slot <= goods;
            const std::string n = std::to_string(slot);
            EXPECT_EQ(filled, member<engine::Sprite>(result, ("m_GetGoods" + n).c_str())->isVisible()) << slot;
            EXPECT_EQ(filled, member<engine::Sprite>(result, ("m_GetGoodsBG" + n).c_str())->isVisible()) << slot;
            auto* count = member<engine::Label>(result, ("m_GetGoodsCount" + n).c_str());
            EXPECT_EQ(filled, count->isVisible()) << slot;
            if (filled) {
                // Slots count from 1 and goods from 0, so slot s holds good s - 1 with count 10 +
                // (s - 1). Slot 3 reads 12, the first normal award.
                EXPECT_EQ(std::to_string(9 + slot), count->getString());
                EXPECT_GT(centreOf(count).y, centreOf(member<engine::Node>(result, ("m_GetGoods" + n).c_str())).y)
                    << "the count stands in its picture's upper half, off the band where a picture writes its name";
            }
        }
        closeAll();
    }
}

TEST_F(CopyResultTest, FightAgainIsOfferedFromLevelElevenAndNeverAfterATeamFight)
{
    struct Case {
        MapEnum_MapRequestType fight;
        int level;
        bool offered;
    };
    // Levels 10 and 11 stand on either side of the limit for a normal fight. The team fight uses
    // level 30, far above it, so the missing button can only be due to the kind of fight.
    const Case cases[] = {
        {MapEnum_MapRequestType_NORMALCOPY_FIGHT, 10, false},
        {MapEnum_MapRequestType_NORMALCOPY_FIGHT, 11, true},
        {MapEnum_MapRequestType_ELITECOPY_FIGHT, 11, true},
        {MapEnum_MapRequestType_ARMYCOPY_FIGHT, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fight " << c.fight << " at level " << c.level);
        // Replaces the level 20 set by the fixture, and must be done before the result is shown,
        // as the button's visibility is checked on the first frame.
        player().level = c.level;
        CopyResult* result = showResultOf(copytest::fightReply(c.fight, "cp0", "node-cp0"));
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(c.offered, button(result, "m_OnBattleAgainButton")->isVisible());
        EXPECT_TRUE(button(result, "m_OnSureButton")->isVisible());
        EXPECT_TRUE(button(result, "m_OnSeeAgainButton")->isVisible());
        closeAll();
    }
}

TEST_F(CopyResultTest, WithNoFightHeldTheMainHubShowsInstead)
{
    // The precondition of the test: a fight already in the holder would open a result instead of
    // the hub.
    ASSERT_EQ(0, copyData().getCopyMapResultSize());
    CopySceneManager::shareManager()->showCopyResultScene();
    ASSERT_TRUE(stepUntil([] { return mainHubShown(); }));
    EXPECT_EQ(nullptr, newestOnRunningScene<CopyResult>());
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
}

TEST_F(CopyResultTest, SureAfterAWinWithLinesPlaysThemAndAfterALossGoesToTheHub)
{
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        MapResponse fight = normalFight();
        verdictOf(fight).set_resulttype(won ? BattleEnum_BattleResultType_WIN : BattleEnum_BattleResultType_LOSS);
        // Both outcomes carry a closing line, so the lost case also proves that the lines are
        // passed over after a loss rather than being absent.
        addLine(fight.mutable_dramaafter(), 7, "Well fought.");
        CopyResult* result = showResultOf(fight);
        ASSERT_NE(nullptr, result);
        // Queued before the tap, so that the map index is ready when the sure button leads to the
        // hub.
        MapResponse index = copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
        copytest::addCheckPoint(index, "cp0");
        replyWith(kMapService, index);
        // A loss opens the get-stronger box over the result, which holds every touch until it closes.
        if (StrengthenTips* box = newestOnRunningScene<StrengthenTips>()) {
            EXPECT_FALSE(won);
            m_engine.stepSeconds(0.2);
            tap(member<engine::ControlButton>(box, "m_Confirm"));
        }
        tap(button(result, "m_OnSureButton"));
        if (won) {
            ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<CopyDrama>() != nullptr; }));
            // The fight must outlive the result here, since the closing lines are read from it. On
            // the way to the hub it is dropped, as the other branch checks.
            EXPECT_EQ(1, copyData().getCopyMapResultSize()) << "the dialogue reads the same fight";
        } else {
            ASSERT_TRUE(stepUntil([] {
                GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
                return frame && dynamic_cast<CopyScene*>(frame->getContentLayer());
            }));
            EXPECT_EQ(0, copyData().getCopyMapResultSize());
        }
        // The next case starts on a scene of the fixture's kind again.
        m_engine.runScene(engine::Scene::create());
        // The won case ends with its fight still held, so it is released by hand to give the lost
        // case an empty holder.
        copyData().releaseCopyMapResultData();
    }
}

TEST_F(CopyResultTest, ReplaySendsNothingAndPlaysTheSameReportsIntoAResultWithTheSameFigures)
{
    MapResponse fight = normalFight();
    verdictOf(fight).set_starlevel(2);
    CopyResult* result = showResultOf(fight);
    ASSERT_NE(nullptr, result);
    // Counts requests of every service, so the replay can't pass by asking some other service for
    // its reports.
    const std::size_t before = server().requestCount();
    tap(button(result, "m_OnSeeAgainButton"));
    ASSERT_TRUE(stepUntil([] { return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()); }));
    EXPECT_EQ(before, server().requestCount());
    ASSERT_EQ(1, copyData().getCopyMapResultSize());
    // Asks for the result directly, as the end of the playback would, instead of stepping through
    // the whole battle. The fight still held from before must then give the same two stars and the
    // matching title.
    CopySceneManager::shareManager()->showCopyResultScene();
    m_engine.stepFrame();
    CopyResult* again = newestOnRunningScene<CopyResult>();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(2, starsShown(again));
    EXPECT_TRUE(shows(member<engine::Sprite>(again, "m_BattleStatue"), "Texture/NEW/ZT_ShengLi.png"));
}

TEST_F(CopyResultTest, SureRepliesOfAnotherCommandRefusedOrFailedKeepTheResult)
{
    struct Case {
        const char* name;
        std::string reply;
        bool loadingStays;
        std::string toast;
    };
    MapResponse refused =
        copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, MapEnum_MapResultType_Fail);
    refused.set_failreason("Map closed");
    // The question mark stands for any non-empty toast, because that text is the connection's own.
    // The first reply belongs to another command, so it shows no toast and leaves the loading
    // layer up.
    const Case cases[] = {
        {"another command", foreignReply(), true, ""},
        {"refused", testsupport::okReply(kMapService, testsupport::contentOf(refused)), false, "Map closed"},
        {"server error", serverError(), false, "?"},
    };
    // One result serves all the cases, so each failed reply must also leave its sure button
    // working for the next one.
    CopyResult* result = showResultOf(normalFight());
    ASSERT_NE(nullptr, result);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyWithBytes(kMapService, c.reply);
        const std::size_t before = server().requestCount();
        tap(button(result, "m_OnSureButton"));
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before; }));
        // Waiting for the loading layer to go would never end in the first case, where it stays.
        // The test therefore waits until the replies have been handled.
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrames(3);
        EXPECT_EQ(c.loadingStays, loadingShown());
        EXPECT_EQ(result, lastShown<CopyResult>());
        if (c.toast == "?") {
            EXPECT_NE("", toastOn(result));
        } else {
            EXPECT_EQ(c.toast, toastOn(result));
        }
        EXPECT_EQ(1, copyData().getCopyMapResultSize());
        // Removes the loading layer the first case leaves, which would otherwise break the next
        // case's check that none is shown.
        ScenesManager::shareManage()->dimissLoading();
        // Gives the toast time to go. A leftover "Map closed" would satisfy the last case, which
        // only asks for some text.
        m_engine.stepSeconds(2.0);
    }
}

TEST_F(CopyResultTest, TheGuideStepsOfTheResult)
{
    // A tip is a bubble with a pointer mask inside it, a sure mask is a sub-layer of its own with
    // a hole of the button's size, and a bubble has no mask at all. kPositionTip differs from kTip
    // only in where the hole stands.
    enum Shown { kNothing, kTip, kPositionTip, kSureMask, kBubble };
    struct Case {
        int type;
        int step;
        Shown shown;
        int typeAfter;
        int stepAfter;
    };
    // Showing a step may move the guide on at once: 3 becomes 4 and 32 becomes 33, whereas 4 and
    // 33 stay. Steps 53 and 54 end type 0 and hand over to the pending type, at step 0.
    const Case cases[] = {
        {0, 3, kTip, 0, 4},          {0, 4, kTip, 0, 4},          {0, 14, kTip, 0, 15},
        {0, 32, kSureMask, 0, 33},   {0, 33, kSureMask, 0, 33},   {0, 45, kNothing, 0, 45},
        {0, 46, kSureMask, 0, 46},   {0, 49, kNothing, 0, 49},    {0, 50, kPositionTip, 0, 50},
        {0, 53, kSureMask, 7, 0},    {0, 54, kSureMask, 7, 0},    {10, 9, kBubble, 10, 9},
        {10, 10, kSureMask, 10, 11}, {5, 1, kNothing, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " step " << c.step);
        player().guideType = c.type;
        player().guideStep = c.step;
        // The first pending entry is -1 and the second 7, so a finished guide has to pass over the
        // empty entry to reach type 7.
        player().pendingGuideTypes[0] = -1;
        player().pendingGuideTypes[1] = 7;
        // Does the work of showResultOf without its frame step, because the touch state must be
        // read before the first frame as well as after it.
        hold(normalFight());
        CopySceneManager::shareManager()->showCopyResultScene();
        CopyResult* result = lastShown<CopyResult>();
        ASSERT_NE(nullptr, result);
        EXPECT_FALSE(result->isTouchEnabled());
        m_engine.stepFrame();
        EXPECT_TRUE(result->isTouchEnabled());
        TipsGuide* bubble = lastShown<TipsGuide>();
        auto* mask = dynamic_cast<ActionGuide*>(ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
        switch (c.shown) {
        case kNothing:
            EXPECT_EQ(nullptr, bubble);
            EXPECT_EQ(nullptr, mask);
            break;
        case kTip:
        case kPositionTip: {
            ASSERT_NE(nullptr, bubble);
            EXPECT_TRUE(bubble->getIsClickClose());
            // The same tag marks the mask inside a bubble and the mask among the sub-layers. The
            // parent that is searched decides which of the two is found.
            auto* inner = dynamic_cast<ActionLayerGuide*>(bubble->getChildByTag(PlayerGuideManager::kActionGuideTag));
            ASSERT_NE(nullptr, inner);
            const GuideMask* inside = &inner->getMask();
            const engine::Rect sure = PlayerGuideManager::holeOf(*button(result, "m_OnSureButton"));
            EXPECT_EQ(sure.size.width, inside->getHoleWidth());
            EXPECT_EQ(sure.size.height, inside->getHoleHeight());
            // The hole has the sure button's size in both kinds of tip, so only its position tells
            // them apart: inset from the button's corner for kTip, at the origin for kPositionTip.
            const engine::Point holeAt = inside->getHoleArea()->getPosition();
            if (c.shown == kTip) {
                EXPECT_EQ(sure.origin + engine::Point(GuideMask::kHoleInset, GuideMask::kHoleInset), holeAt)
                    << "the hole is the sure button";
            } else {
                EXPECT_EQ(engine::Point(0, 0), holeAt) << "a pointer-only hole is the whole window";
            }
            break;
        }
        case kSureMask: {
            ASSERT_NE(nullptr, mask);
            engine::ControlButton* sure = button(result, "m_OnSureButton");
            EXPECT_EQ(sure->getContentSize().width, mask->getMask().getHoleWidth());
            EXPECT_EQ(sure->getContentSize().height, mask->getMask().getHoleHeight());
            break;
        }
        case kBubble:
            ASSERT_NE(nullptr, bubble);
            EXPECT_EQ(nullptr, bubble->getChildByTag(PlayerGuideManager::kActionGuideTag));
            EXPECT_EQ(nullptr, mask);
            break;
        }
        EXPECT_EQ(c.typeAfter, player().guideType);
        EXPECT_EQ(c.stepAfter, player().guideStep);
        if (c.type == 0 && c.typeAfter != 0) {
            // The start values differ from the expected ones, so a load that writes nothing fails.
            // Type 7 has become the current guide, which is why both saved pending entries must be
            // -1.
            int saved[2] = {0, 0};
            int savedStep = -1;
            UserData::loadGuideData(saved, savedStep);
            EXPECT_EQ(-1, saved[0]);
            EXPECT_EQ(-1, saved[1]);
            EXPECT_EQ(0, savedStep);
        }
        closeAll();
    }
}

} // namespace
