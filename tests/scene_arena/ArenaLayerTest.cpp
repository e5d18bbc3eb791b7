/*
 * Drives the arena screen through taps, frame steps and scripted server replies, and checks what
 * it draws, which requests it sends and how it takes the answers. A test usually decodes an index
 * reply and shows the screen through the fixture's opener, installs the next reply, presses
 * something, then steps frames until that reply has been handled. Opening sends no arena request,
 * so the first one caused by a press has number 0. The cool time loses its first second while the
 * screen opens, which is why expected values start 1000 below the value in the index. Player and
 * arena data sit in a shared manager outside the screen, so a test that depends on them sets them
 * before opening or pressing.
 */
#include "scene_arena/ArenaFixture.h"

#include "Scene/Arena/ArenaUserItem.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
namespace arenalayertest {

using namespace arenatest;

constexpr auto kFight = ArenaEnum_ArenaRequestType_FIGHT;
// How far a panel's frame draws its lining inside its box.
constexpr float kPanelLining = 6.0f;

class ArenaLayerTest : public ArenaFixture {
protected:
    // The index with the own record's challenges left set.
    static ArenaResponse indexWithChallenges(int opponents, int challenges, int spriteId = 10001)
    {
        // Arguments are positional, so the result and both countdowns have to be spelled out to
        // reach the sprite id. The challenge count is not among them and is overwritten in the
        // finished reply.
        ArenaResponse response = index(opponents, ArenaEnum_ArenaResultType_Success, 3725000, 90000000, spriteId);
        response.mutable_userarena()->set_remainfightcount(challenges);
        return response;
    }
    // A refused challenge leaves the arena on screen, so a test can tap again or inspect the
    // screen after the reply.
    static ArenaResponse fightRefused(const char* reason)
    {
        return refusal(kFight, ArenaEnum_ArenaResultType_Fail, reason);
    }
};

TEST_F(ArenaLayerTest, WithoutOpponentsSixStonesOfTheLayoutsPatternsStandEmptyAndTapsSendNothing)
{
    ArenaLayer* screen = openArena(index(0));
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(6u, screen->getStoneList()->count());
    EXPECT_TRUE(screen->getOpponentRects().empty());
    // The same seed draws the same patterns.
    engine::RandomSource drawn;
    // Seed 7 is the fixture's, so this second generator repeats the stream the screen drew from.
    // The match needs the arena to take one number per stone, in list order, with no draw before
    // the first stone; an earlier extra draw would shift every expected pattern. A draw of 6, for
    // example, gives 6 % 4 = 2, which is m_StoneRight3.
    drawn.seed(7);
    const char* patterns[] = {"m_StoneRight1", "m_StoneRight2", "m_StoneRight3", "m_StoneRight4"};
    for (engine::Ref* made : *screen->getStoneList()) {
        auto* stone = static_cast<engine::Sprite*>(made);
        engine::Sprite* pattern = member<engine::Sprite>(screen, patterns[drawn.next() % 4]);
        ASSERT_NE(nullptr, pattern);
        // The layout's pattern stays hidden and the stone in the column is a different sprite, so
        // the shared texture is what links the two.
        EXPECT_FALSE(pattern->isVisible());
        EXPECT_EQ(pattern->getTexture(), stone->getTexture());
        EXPECT_EQ(screen->getStoneContainer(), stone->getParent());
        // An opponent's card is a child of its stone, so a stone without children is one nobody
        // stands on.
        EXPECT_TRUE(stone->getChildren().empty());
    }
    // Three heights in the stone column, so the taps don't depend on where one particular stone
    // lies.
    for (const float y : {150.0f, 360.0f, 600.0f}) testsupport::TouchInjector::tap(engine::Point(360.0f, y));
    EXPECT_TRUE(nothingSentSince(kArena, 0));
}

TEST_F(ArenaLayerTest, OpponentsStandFromTheTopOfTheColumnAndATapChallengesTheOneUnderIt)
{
    ArenaLayer* screen = openArena(index(3));
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(3u, screen->getOpponentRects().size());
    // The y axis points up, so a larger middle means a higher place: opponent 0 is the topmost.
    EXPECT_GT(screen->getOpponentRects()[0].getMidY(), screen->getOpponentRects()[1].getMidY());
    EXPECT_GT(screen->getOpponentRects()[1].getMidY(), screen->getOpponentRects()[2].getMidY());
    // Scrolled to its foot, the column shows every figure above the bottom bar.
    screen->getStoneScrollView()->setContentOffset(engine::Point(0.0f, 0.0f), false);
    replyWith(kArena, fightRefused("冷却中"));
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The server keeps the requests of earlier passes too, so the count taken before the tap
        // is the position of this pass's request.
        const std::size_t before = requestsOf(kArena);
        // The overlay is checked inside the press because the reply takes it down again; after the
        // helper returns, that moment may be over.
        const ArenaRequest sent = requestSentBy<ArenaRequest>(kArena, [&] {
            testsupport::TouchInjector::tap(opponentPoint(screen, i));
            EXPECT_TRUE(loadingShown());
        });
        EXPECT_EQ(kFight, sent.requesttype());
        EXPECT_EQ("o" + std::to_string(i), sent.rivalid());
        EXPECT_TRUE(server().requests().at(before).envelope.header().needuerinfo());
        // The rival is filled in from the tapped opponent even though the server refuses the
        // challenge, so it must not be read as proof that a fight began.
        EXPECT_EQ("nick o" + std::to_string(i), arena().rival->nick);
        EXPECT_EQ(10001, arena().rival->headSpriteId) << "the figure stands for the rival's head";
        ASSERT_TRUE(stepUntil([&] { return !loadingShown() && !toasts(screen).empty(); }));
        EXPECT_EQ("冷却中", toasts(screen).back());
        // The refusal doesn't reset the pending type. It still names the challenge after the
        // overlay has gone.
        EXPECT_EQ(kFight, screen->getPendingRequestType());
    }
}

TEST_F(ArenaLayerTest, TheColumnOpensOnItsTopOpponentWholeBelowTheTitleAndTheReturn)
{
    ArenaLayer* screen = openArena(index(3));
    ASSERT_NE(nullptr, screen);
    // The top opponent stands on the lower stone of the column's first pair.
    auto* stone = static_cast<engine::Sprite*>(screen->getStoneList()->objectAtIndex(4));
    auto* card = dynamic_cast<ArenaUserItem*>(stone->getFirstChild());
    ASSERT_NE(nullptr, card);
    // The two limits hold the opening scroll position from both sides: a column opened too high
    // would push the figure behind the return sprite, one opened too low would leave its top under
    // 600.
    const float figureTop = worldBoxOf(card->getImage()).getMaxY();
    EXPECT_LE(figureTop, worldBoxOf(member<engine::Sprite>(screen, "m_ReturnSprite")).getMinY());
    EXPECT_GT(figureTop, 600.0f) << "as high as it may stand";
}

TEST_F(ArenaLayerTest, AFingerThatTravelsMoreThanFivePointsMakesNoTap)
{
    ArenaLayer* screen = openArena(index(3));
    ASSERT_NE(nullptr, screen);
    replyWith(kArena, fightRefused("冷却中"));
    const engine::Point at = opponentPoint(screen, 1);
    // Both signs are tried because the limit applies to the distance travelled. A check on the
    // signed difference would let -6 pass as a tap.
    for (const float travel : {6.0f, -6.0f}) {
        testsupport::TouchInjector::press(at);
        testsupport::TouchInjector::move(engine::Point(at.x, at.y + travel));
        testsupport::TouchInjector::release(engine::Point(at.x, at.y + travel));
    }
    EXPECT_TRUE(nothingSentSince(kArena, 0));
    // Exactly five points is the last distance that still counts, so the limit is "more than 5"
    // and not "5 or more". No arena request went out before this one, so it has number 0.
    testsupport::TouchInjector::press(at);
    testsupport::TouchInjector::move(engine::Point(at.x, at.y + 5.0f));
    testsupport::TouchInjector::release(engine::Point(at.x, at.y + 5.0f));
    EXPECT_EQ("o1", requestOf<ArenaRequest>(kArena, 0).rivalid()) << "five points is still a tap";
}

TEST_F(ArenaLayerTest, ATouchBeginningLeftOfTwoHundredPointsDoesNotScrollTheColumn)
{
    ArenaLayer* screen = openArena(index(3));
    ASSERT_NE(nullptr, screen);
    engine::ScrollView* column = screen->getStoneScrollView();
    const float start = column->getContentOffset().y;
    // Both drags run from y 300 to y 200 and differ only in x, 150 against 300, so the starting
    // side alone decides whether the column moves.
    testsupport::TouchInjector::pressMoveRelease(engine::Point(150.0f, 300.0f), engine::Point(150.0f, 200.0f));
    // Twenty frames give a drag that was taken by mistake time to show in the offset.
    m_engine.stepFrames(20);
    EXPECT_FLOAT_EQ(start, column->getContentOffset().y);
    EXPECT_TRUE(column->isTouchEnabled()) << "the column takes touches again";
    testsupport::TouchInjector::pressMoveRelease(engine::Point(300.0f, 300.0f), engine::Point(300.0f, 200.0f));
    EXPECT_NE(start, column->getContentOffset().y);
    EXPECT_TRUE(nothingSentSince(kArena, 0));
}

TEST_F(ArenaLayerTest, OverlappingFiguresChallengeOnlyTheFirstOpponentUnderTheTap)
{
    // Figures 360 points high make hit areas taller than a pair of stones.
    ArenaLayer* screen = openArena(indexWithChallenges(3, 5, 11001));
    ASSERT_NE(nullptr, screen);
    const engine::Rect& upper = screen->getOpponentRects().at(0);
    const engine::Rect& lower = screen->getOpponentRects().at(1);
    // Without an overlap the tap below would lie in one area at most and the test would prove
    // nothing, so it stops here.
    ASSERT_LT(upper.getMinY(), lower.getMaxY()) << "the areas overlap";
    // Halfway between the upper area's foot and the lower area's top lies in both. With a foot at
    // 300 and a top at 360, the point is at 330, above the one and below the other. The areas are
    // in the stone container's coordinates, while taps need world coordinates.
    const engine::Point inBoth = screen->getStoneContainer()->convertToWorldSpace(
        engine::Point(upper.getMidX(), (upper.getMinY() + lower.getMaxY()) / 2));
    replyWith(kArena, fightRefused("冷却中"));
    testsupport::TouchInjector::tap(inBoth);
    EXPECT_EQ("o0", requestOf<ArenaRequest>(kArena, 0).rivalid());
    EXPECT_TRUE(nothingSentSince(kArena, 1)) << "one tap, one challenge";
}

TEST_F(ArenaLayerTest, WithNoChallengeLeftATapShowsTheFixedTextAndSendsNothing)
{
    ArenaLayer* screen = openArena(indexWithChallenges(3, 0));
    ASSERT_NE(nullptr, screen);
    // The tap still makes its one sound although no challenge follows, so the player hears that
    // the figure was hit.
    const unsigned int effects = testsupport::effectsPlayedWhile([&] { testsupport::TouchInjector::tap(opponentPoint(screen, 0)); });
    EXPECT_EQ(1u, effects);
    m_engine.stepFrame();
    EXPECT_EQ(ArenaLayer::kNoChallengeLeft, messageBoxText());
    EXPECT_TRUE(nothingSentSince(kArena, 0));
}

TEST_F(ArenaLayerTest, TheOwnRecordShowsTheRoleTheArenaRecordAndTheHeadTwoHundredPointsHigh)
{
    ArenaLayer* screen = openArena(index(1));
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("逍遥子", labelText(screen, "m_mainRoleName"));
    EXPECT_EQ("40", labelText(screen, "m_mainRoleLevel"));
    EXPECT_EQ("(白银)", labelText(screen, "m_Nick"));
    // Seven thousand million is beyond what 32 bits can hold, signed or not, so the label comes
    // out right only if the value stays 64 bits wide all the way from the reply.
    EXPECT_EQ("7000000000", labelText(screen, "m_Reputation"));
    EXPECT_EQ("37", labelText(screen, "m_Rank"));
    EXPECT_EQ("剩余挑战: 5", labelText(screen, "m_Times"));
    engine::Sprite* head = member<engine::Sprite>(screen, "m_mainRole");
    // The content size is the unscaled one, so the height on screen is that size times the scale.
    // The head is scaled to 200 whatever the height of its picture.
    EXPECT_FLOAT_EQ(200.0f, head->getContentSize().height * head->getScaleY());
    EXPECT_EQ(99, screen->getZOrder());
    EXPECT_EQ(20, member<engine::Node>(screen, "m_ReturnMenu")->getZOrder());
    EXPECT_EQ(19, member<engine::Node>(screen, "m_ReturnSprite")->getZOrder());
    EXPECT_EQ(1, screen->getStoneScrollView()->getZOrder());
    EXPECT_EQ(engine::Point(0, 0), screen->getPosition());
}

TEST_F(ArenaLayerTest, TheLeftStonesLieInsideTheRecordsPanelBelowTheRankingButton)
{
    ArenaLayer* screen = openArena(index(1));
    ASSERT_NE(nullptr, screen);
    const auto& children = screen->getChildren();
    // The panel is looked up by class and by its size of 196 by 560. Changing that size in the
    // layout makes the search fail at the assertion below, even if the stones still fit.
    const auto panel = std::find_if(children.begin(), children.end(), [](engine::Node* child) {
        return dynamic_cast<engine::NineSliceSprite*>(child) && child->getContentSize() == engine::Size(196, 560);
    });
    ASSERT_NE(children.end(), panel);
    const engine::Rect inside = (*panel)->getBoundingBox();
    const engine::Rect button = member<engine::ControlButton>(screen, "m_ArmoryButton")->getBoundingBox();
    for (const char* name : {"m_StoneLeft1", "m_StoneLeft2"}) {
        SCOPED_TRACE(name);
        const engine::Rect stone = member<engine::Sprite>(screen, name)->getBoundingBox();
        EXPECT_GE(stone.getMinY(), inside.getMinY() + kPanelLining) << "clear of the panel's bottom edge";
        EXPECT_GE(stone.getMinX(), inside.getMinX());
        EXPECT_LE(stone.getMaxX(), inside.getMaxX());
        EXPECT_LE(stone.getMaxY(), button.getMinY()) << "under the ranking button";
    }
}

TEST_F(ArenaLayerTest, TheCoolTimeCountsDownInWholeHoursMinutesAndSeconds)
{
    // Times are in milliseconds, and one second is gone before the first check. 3725000 leaves
    // 3724 seconds, which is 1 hour, 2 minutes and 4 seconds, without leading zeros. 86401000
    // leaves exactly 86400 seconds and shows 24 hours, not a day. 1500 leaves 500, less than a
    // whole second, so the label keeps only its prefix and is hidden with the clearing button.
    const struct {
        long long coolTime;
        const char* shown;
        bool visible;
        const char* second;
        bool visibleAfter;
    } cases[] = {
        {1500, "冷却: ", false, "冷却: ", false},
        {3725000, "冷却: 1 : 2 : 4", true, "冷却: 1 : 2 : 3", true},
        {86400000, "冷却: 23 : 59 : 59", true, "冷却: 23 : 59 : 58", true},
        // A day or more still shows, and can be cleared.
        {86401000, "冷却: 24 : 0 : 0", true, "冷却: 23 : 59 : 59", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coolTime);
        ArenaLayer* screen = openArena(index(1, ArenaEnum_ArenaResultType_Success, c.coolTime));
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.shown, labelText(screen, "m_CoolTime"));
        EXPECT_EQ(c.visible, shown(screen, "m_CoolTime"));
        EXPECT_EQ(c.visible, shown(screen, "m_RefreshItem"));
        m_engine.stepSeconds(1.0);
        EXPECT_EQ(c.second, labelText(screen, "m_CoolTime"));
        EXPECT_EQ(c.visibleAfter, shown(screen, "m_RefreshItem"));
        // One second went on opening and one on the step above, hence 2000. The 1500 row is now at
        // -500: the last tick takes a full second and isn't clamped to zero.
        EXPECT_EQ(c.coolTime - 2000, screen->getCoolTimeLeft());
        m_engine.stepSeconds(1.0);
        // A third tick would bring the first row to 1500 - 3000 = -1500. It stays at -500 because
        // the countdown no longer runs once nothing is left, while the longer rows lose their
        // third second.
        EXPECT_EQ(std::max(c.coolTime - 3000, -500LL), screen->getCoolTimeLeft()) << "the countdown stops at zero";
    }
}

TEST_F(ArenaLayerTest, TheAwardCountdownShowsDaysAndTheTimeOfDayAndTheAwardButtonOnlyWithoutOne)
{
    // The first second is gone here as well: 90000000 ms is one day and one hour, so 89999 seconds
    // are left, shown as one day and 00:59:59. Below a day the day part is dropped. Zero means the
    // award is ready, so the button takes the place of the countdown and its caption.
    const struct {
        long long countdown;
        const char* shown;
        bool counting;
    } cases[] = {
        {90000000, "1天  00:59:59", true},
        {3600000, "00:59:59", true},
        {0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countdown);
        ArenaLayer* screen = openArena(index(1, ArenaEnum_ArenaResultType_Success, 0, c.countdown));
        ASSERT_NE(nullptr, screen);
        // Without a countdown the label only has to be hidden; its text isn't fixed by this test.
        if (c.counting) {
            EXPECT_EQ(c.shown, labelText(screen, "m_TimeRemain"));
        }
        EXPECT_EQ(c.counting, shown(screen, "m_TimeRemain"));
        EXPECT_EQ(c.counting, shown(screen, "m_RecieveTips"));
        EXPECT_EQ(!c.counting, shown(screen, "m_RecieveAwards"));
    }
}

TEST_F(ArenaLayerTest, BuyingAChallengeAsksWithTheFeeAndADoubleConfirmSendsOnce)
{
    ArenaLayer* screen = openArena(index(1));
    ASSERT_NE(nullptr, screen);
    tap(member<engine::MenuItemImage>(screen, "m_BuyFightCount"));
    m_engine.stepFrame();
    YesNoBox* box = newestOnRunningScene<YesNoBox>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(YesNoBox::kArenaBuyFightCount, box->getRequestCmd());
    EXPECT_EQ("是否花费20元宝购买一次挑战?", labelText(box, "m_Question"));
    EXPECT_TRUE(nothingSentSince(kArena, 0)) << "the box sends nothing until confirmed";

    ArenaResponse bought = reply(ArenaEnum_ArenaRequestType_BUY_FIGHT_COUNT);
    addOwnRecord(bought)->set_remainfightcount(6);
    replyWith(kArena, bought);
    // The second confirm comes before the reply to the first, so the request guard is what keeps
    // the player from paying twice. The overlay can't do that here, as it isn't shown for this
    // purchase.
    pressAndAwaitReply([&] {
        box->onConfirmPressed(nullptr, 0);
        box->onConfirmPressed(nullptr, 0);
        EXPECT_TRUE(screen->isRequestInFlight());
        EXPECT_FALSE(loadingShown()) << "a challenge is bought without the overlay";
    });
    EXPECT_EQ(ArenaEnum_ArenaRequestType_BUY_FIGHT_COUNT, requestOf<ArenaRequest>(kArena, 0).requesttype());
    EXPECT_TRUE(nothingSentSince(kArena, 1));
    EXPECT_EQ("剩余挑战: 6", labelText(screen, "m_Times"));
    EXPECT_FALSE(screen->isRequestInFlight());
    EXPECT_EQ(nullptr, newestOnRunningScene<YesNoBox>());

    // Called directly, without the box, to reach the reply handling alone. Too little currency
    // ends in a message box here, and the count must stay at the 6 set by the earlier purchase.
    replyWith(kArena, refusal(ArenaEnum_ArenaRequestType_BUY_FIGHT_COUNT, ArenaEnum_ArenaResultType_ShenBi_limit, "元宝不足"));
    pressAndAwaitReply([&] { screen->sendBuyFightCountRequest(); });
    EXPECT_EQ("元宝不足", messageBoxText());
    EXPECT_EQ("剩余挑战: 6", labelText(screen, "m_Times"));
}

TEST_F(ArenaLayerTest, AGuardedRequestOutSendsOnceThoughATouchEndsOnTheScreenMeanwhile)
{
    struct Case {
        const char* what;
        ArenaEnum_ArenaRequestType type;
    };
    const Case cases[] = {
        {"a bought challenge", ArenaEnum_ArenaRequestType_BUY_FIGHT_COUNT},
        {"the rank award", ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScriptedReply held;
        held.body = testsupport::okReply(kArena, testsupport::contentOf(refusal(c.type, ArenaEnum_ArenaResultType_Fail, "稍后再试")));
        // A held reply keeps the request out for as long as the test needs, which leaves room for
        // a touch and a second press in between.
        held.held = true;
        server().setResponder([held](const testsupport::GameRequest&) { return held; });
        // No opponents, so the tap below can't send a challenge, and no award countdown, so the
        // award button is there to be pressed.
        ArenaLayer* screen = openArena(index(0, ArenaEnum_ArenaResultType_Success, 0, 0));
        ASSERT_NE(nullptr, screen);
        const std::size_t before = requestsOf(kArena);
        const auto press = [&] {
            if (c.type == ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD) {
                tap(member<engine::ControlButton>(screen, "m_RecieveAwards"));
            } else {
                screen->sendBuyFightCountRequest();
            }
        };
        press();
        EXPECT_EQ(c.type, requestOf<ArenaRequest>(kArena, before).requesttype());
        // The touch ends on the screen itself. If ending a touch released the guard, the second
        // press would send the same purchase or award request again.
        testsupport::TouchInjector::tap(engine::Point(360.0f, 150.0f));
        EXPECT_TRUE(screen->isRequestInFlight()) << "the guard lasts until the reply";
        press();
        EXPECT_TRUE(nothingSentSince(kArena, before + 1));
        server().releaseHeldReplies();
        // Both conditions are awaited because the award puts up the overlay as well as the guard,
        // and the next case must start with neither.
        ASSERT_TRUE(stepUntil([&] { return !screen->isRequestInFlight() && !loadingShown(); }));
        // Clears what the refusal put on top of the screen, so that it can't cover the next case's
        // button.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

TEST_F(ArenaLayerTest, ClearingTheCoolTimeAsksItsFeeAndBuysAtOnceWhenItIsFree)
{
    ArenaLayer* screen = openArena(index(1));
    ASSERT_NE(nullptr, screen);
    ArenaResponse free = reply(ArenaEnum_ArenaRequestType_GET_CLEARCOOLTIME_COST);
    free.set_costfee(0);
    // One press leads to two requests of different types, so a single fixed reply would not do:
    // the fee question and the purchase each need their own answer.
    answerByType({{ArenaEnum_ArenaRequestType_GET_CLEARCOOLTIME_COST, free},
                  {ArenaEnum_ArenaRequestType_BUY_COOL_TIME, reply(ArenaEnum_ArenaRequestType_BUY_COOL_TIME)}});
    tap(member<engine::MenuItemImage>(screen, "m_RefreshItem"));
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(ArenaEnum_ArenaRequestType_GET_CLEARCOOLTIME_COST, requestOf<ArenaRequest>(kArena, 0).requesttype());
    EXPECT_EQ(ArenaEnum_ArenaRequestType_BUY_COOL_TIME, requestOf<ArenaRequest>(kArena, 1).requesttype());
    EXPECT_EQ(nullptr, newestOnRunningScene<YesNoBox>()) << "a free clearing asks nothing";
    ASSERT_TRUE(stepUntil([&] { return !toasts(screen).empty() && !loadingShown(); }));
    EXPECT_EQ("冷却时间已清除", toasts(screen).back());
    EXPECT_FALSE(shown(screen, "m_CoolTime"));
    EXPECT_FALSE(shown(screen, "m_RefreshItem"));
    // The value itself isn't fixed, only that two more seconds leave it alone. A hidden label
    // alone wouldn't show that the countdown had stopped.
    const long long left = screen->getCoolTimeLeft();
    m_engine.stepSeconds(2.0);
    EXPECT_EQ(left, screen->getCoolTimeLeft()) << "the cool time no longer counts";
}

TEST_F(ArenaLayerTest, AClearingThatCostsAsksWithTheFeeInShenbiAndBuysOnTheNextFrameOnceConfirmed)
{
    ArenaLayer* screen = openArena(index(1));
    ASSERT_NE(nullptr, screen);
    ArenaResponse fee = reply(ArenaEnum_ArenaRequestType_GET_CLEARCOOLTIME_COST);
    fee.set_costfee(12);
    answerByType({{ArenaEnum_ArenaRequestType_GET_CLEARCOOLTIME_COST, fee},
                  {ArenaEnum_ArenaRequestType_BUY_COOL_TIME,
                   refusal(ArenaEnum_ArenaRequestType_BUY_COOL_TIME, ArenaEnum_ArenaResultType_ShenBi_limit, "元宝不足")}});
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(screen, "m_RefreshItem")); });
    YesNoBox* box = newestOnRunningScene<YesNoBox>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(YesNoBox::kArenaBuyCoolTime, box->getRequestCmd());
    EXPECT_EQ("清除冷却时间需要花费12元宝", labelText(box, "m_Question"));
    // Only the fee question, number 0, has gone out. A fee above zero needs the player's consent
    // before the purchase.
    EXPECT_TRUE(nothingSentSince(kArena, 1));
    box->onConfirmPressed(nullptr, 0);
    // The count is read before a frame is stepped, so it still covers the fee question alone. A
    // purchase sent straight from the confirm would make it 2.
    EXPECT_EQ(1u, requestsOf(kArena)) << "the purchase goes on the next frame";
    EXPECT_EQ(ArenaEnum_ArenaRequestType_BUY_COOL_TIME, requestOf<ArenaRequest>(kArena, 1).requesttype());
    ASSERT_TRUE(stepUntil([&] { return !toasts(screen).empty() && !loadingShown(); }));
    // The same result that opens a message box when a challenge is bought ends in a toast here, so
    // the two request types can't share one way of showing it.
    EXPECT_EQ("元宝不足", toasts(screen).back());
    EXPECT_TRUE(shown(screen, "m_RefreshItem"));
}

TEST_F(ArenaLayerTest, TakingTheAwardToastsTheServersWordsHidesTheButtonAndAsksTheIndexOnTheNextFrame)
{
    ArenaLayer* screen = openArena(index(1, ArenaEnum_ArenaResultType_Success, 0, 0));
    ASSERT_NE(nullptr, screen);
    ArenaResponse taken = reply(ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD);
    taken.set_failreason("领取成功");
    // The index in the second reply carries a fresh countdown of one day. The screen opened with a
    // countdown of 0, so a positive time later can only come from that reply.
    answerByType({{ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD, taken},
                  {ArenaEnum_ArenaRequestType_INDEX, index(1, ArenaEnum_ArenaResultType_Success, 0, 86400000)}});
    tap(member<engine::ControlButton>(screen, "m_RecieveAwards"));
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD, requestOf<ArenaRequest>(kArena, 0).requesttype());
    ASSERT_TRUE(stepUntil([&] { return !toasts(screen).empty(); }));
    EXPECT_EQ("领取成功", toasts(screen).back());
    // Checked before the index reply is awaited: the award reply itself hides the button, so the
    // award can't be asked for again while the new index is on its way.
    EXPECT_FALSE(shown(screen, "m_RecieveAwards"));
    EXPECT_EQ(ArenaEnum_ArenaRequestType_INDEX, requestOf<ArenaRequest>(kArena, 1).requesttype());
    ASSERT_TRUE(stepUntil([&] { return screen->getAwardTimeLeft() > 0 && !screen->isRequestInFlight(); }));
    EXPECT_TRUE(shown(screen, "m_TimeRemain")) << "the index restarts the award countdown";
    // One day less the first second is 86399 seconds, 23:59:59, with no day part in front. Only
    // the eight characters of the time are compared.
    EXPECT_EQ("23:59:59", labelText(screen, "m_TimeRemain").substr(0, 8));
}

TEST_F(ArenaLayerTest, TheRankingButtonAsksPageOneOnceAndItsPageOpensTheList)
{
    ArenaLayer* screen = openArena(index(1));
    ASSERT_NE(nullptr, screen);
    // An old ranking of four and a scroll offset of 55 are put in place first, so that the resets
    // checked below have something to reset.
    ASSERT_TRUE(GameDataManager::shareManager()->decodeArenaRankData(testsupport::contentOf(rankPage("old", 4))));
    arena().rankListOffset = 55.0f;
    testsupport::ScriptedReply held;
    held.body = testsupport::okReply(kArena, testsupport::contentOf(rankPage("a", 10)));
    held.held = true;
    server().setResponder([held](const testsupport::GameRequest&) { return held; });
    auto* ranking = member<engine::ControlButton>(screen, "m_ArmoryButton");
    tap(ranking);
    // The old list is emptied when the page is asked for, not when it arrives; the reply is still
    // held at this point.
    EXPECT_EQ(0, arena().getRankUserListSize()) << "page 1 starts the ranking afresh";
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(screen->isRequestInFlight());
    tap(ranking);
    const ArenaRequest sent = requestOf<ArenaRequest>(kArena, 0);
    EXPECT_EQ(ArenaEnum_ArenaRequestType_RANK, sent.requesttype());
    EXPECT_EQ(1, sent.pageno());
    EXPECT_TRUE(nothingSentSince(kArena, 1)) << "a second press while the page is out sends nothing";
    server().releaseHeldReplies();
    ArenaSubLayer* list = awaitContent<ArenaSubLayer>();
    ASSERT_NE(nullptr, list);
    // Ten and not fourteen: the new page isn't appended to the old ranking.
    EXPECT_EQ(10, arena().getRankUserListSize());
    EXPECT_FLOAT_EQ(0.0f, arena().rankListOffset);
}

TEST_F(ArenaLayerTest, ARefusedFirstPageKeepsTheArena)
{
    ArenaLayer* screen = openArena(index(1));
    ASSERT_NE(nullptr, screen);
    replyWith(kArena, refusal(ArenaEnum_ArenaRequestType_RANK, ArenaEnum_ArenaResultType_Fail, "排行榜维护中"));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(screen, "m_ArmoryButton")); });
    // A change of screen could still come a frame after the reply, so one more frame passes before
    // the arena is checked.
    m_engine.stepFrame();
    EXPECT_EQ(screen, mainSceneContent<ArenaLayer>());
    EXPECT_EQ(nullptr, mainSceneContent<ArenaSubLayer>());
    EXPECT_EQ("排行榜维护中", messageBoxText());
    EXPECT_FALSE(screen->isRequestInFlight());
}

TEST_F(ArenaLayerTest, RepliesForAnotherCommandAndTransportErrorsChangeNothingButTheGuardAndTheCoolTime)
{
    ArenaLayer* screen = openArena(index(1));
    ASSERT_NE(nullptr, screen);
    ArenaResponse bought = reply(ArenaEnum_ArenaRequestType_BUY_FIGHT_COUNT);
    addOwnRecord(bought)->set_remainfightcount(9);
    // The reply would set the count to 9 if it were read, but it is marked as belonging to another
    // command. The label must stay at 5, while the guard must still be lifted or no further
    // purchase could be sent.
    replyWithBytes(kArena, otherCommand(bought));
    pressAndAwaitReply([&] { screen->sendBuyFightCountRequest(); });
    EXPECT_EQ("剩余挑战: 5", labelText(screen, "m_Times"));
    EXPECT_FALSE(screen->isRequestInFlight());

    m_engine.stepSeconds(3.0);
    // One second on opening and the three just stepped make 4000.
    EXPECT_EQ(3725000 - 4000, screen->getCoolTimeLeft());
    replyWithBytes(kArena, serverError(kArena));
    pressAndAwaitReply([&] { screen->sendBuyFightCountRequest(); });
    // The restart begins from the 3725000 of the index and loses its first second at once, as on
    // opening, so the three seconds waited in between come back.
    EXPECT_EQ(3725000 - 1000, screen->getCoolTimeLeft()) << "an error restarts the cool time from the arena data";
    EXPECT_FALSE(screen->isRequestInFlight());
    // The wording of the error isn't fixed, only that the player is told something.
    EXPECT_NE("(no box)", messageBoxText());
}

TEST_F(ArenaLayerTest, ReturnGoesToTheEntryCardAndLeavingReleasesTheListsTheIndexFilled)
{
    ArenaLayer* screen = openArena(index(2));
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(2, arena().getArenaUserListSize());
    tap(member<engine::MenuItemImage>(screen, "m_ReturnMenuItem"));
    ArenaMainScene* card = awaitContent<ArenaMainScene>();
    ASSERT_NE(nullptr, card);
    // The lists live in the shared arena data and would outlast the screen, so it has to empty
    // them on leaving. The next visit fills them from a new index.
    EXPECT_EQ(0, arena().getArenaUserListSize());
    EXPECT_EQ(0u, arena().awardList->count());
    EXPECT_TRUE(nothingSentSince(kArena, 0));
}

TEST_F(ArenaLayerTest, TheArenaGuideShowsItsBubbleThenAHoleOverTheLastOpponentAndEndsAtStepSeven)
{
    // Step 4 shows the bubble and stays. Step 5 puts the hole over the last opponent and moves on
    // to 6. With no opponent to point at, step 5 ends the guide, just as step 7 does, and an ended
    // guide hands over to the next pending type, 12, at step 0.
    const struct {
        const char* name;
        int opponents;
        int step;
        int stepAfter;
        int typeAfter;
        bool bubble;
        bool mask;
    } cases[] = {
        {"bubble", 3, 4, 4, 7, true, false},
        {"hole", 3, 5, 6, 7, false, true},
        {"no opponent", 0, 5, 0, 12, false, false},
        {"end", 3, 7, 0, 12, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The player record outlives each screen and the guide changes it, so type, step and
        // pending list are set anew for every case.
        player().guideType = 7;
        player().guideStep = c.step;
        player().pendingGuideTypes[0] = 12;
        player().pendingGuideTypes[1] = -1;
        ArenaLayer* screen = openArena(index(c.opponents));
        ASSERT_NE(nullptr, screen);
        m_engine.stepFrames(2);
        EXPECT_EQ(c.stepAfter, player().guideStep);
        EXPECT_EQ(c.typeAfter, player().guideType);
        EXPECT_EQ(c.bubble, newestOnRunningScene<TipsGuide>() != nullptr);
        auto* mask = dynamic_cast<ActionGuide*>(ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
        EXPECT_EQ(c.mask, mask != nullptr);
        // With or without a mask, the guide must not leave the arena deaf to touches.
        EXPECT_TRUE(screen->isTouchEnabled());
        // A bubble or mask left over from this case would be found by the next one, whose
        // expectations may be the opposite.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

} // namespace arenalayertest
} // namespace
