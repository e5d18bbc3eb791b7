/*
 * Opens the raid progress screen over prepared raid states and checks its countdown, result list,
 * buttons and requests. A test first decodes a reply into the shared copy data, then opens the
 * screen and steps the engine, so timers and network answers advance only as the test drives them.
 * Scripted replies are stored by service command, and a later one takes over from the one before,
 * so each must be in place before the tap or tick that asks for it. The helpers read the screen's
 * labels and visibility by member name, and the request log shows what it sent.
 */
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Copy/CopyMode.h"
#include "Scene/Copy/CopyModeResult.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/UI/CUITableView.h"

#include "support/ChildrenOf.h"
#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/Contrast.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"

#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include "MapService.pb.h"
#include "request.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
namespace copymoderesulttest {

using copytest::copyData;
using copytest::mapReply;
using copytest::raidResultReply;
using copytest::raidRunningReply;
using testsupport::contentOf;

// Replies are registered and logged requests are filtered by this command, so one scripted reply
// answers map requests of different types.
constexpr int kMapService = RequestEnum_Command_MapService;

// Members are looked up by string, so renaming one on the screen breaks these tests at run time
// and not at compile time.
class CopyModeResultTest : public testsupport::ScreenFixture {
protected:
    // The progress screen over the raid state the reply gives, for a player of the VIP level.
    CopyModeResult* showProgress(const MapResponse& state, int vipLevel)
    {
        // The raid state and the VIP level go into the shared managers before the scene is opened,
        // so the screen finds both when it enters.
        EXPECT_TRUE(copyData().decodeGetCopyMapOnHook(contentOf(state)));
        GameDataManager::shareManager()->getPlayerInfo()->vipLevel = vipLevel;
        CopySceneManager::shareManager()->showCopyModeResultScene();
        CopyModeResult* screen = nullptr;
        // The lambda stores the screen as it looks for it, and isRunning() holds the wait until
        // the screen has entered the stage. If no such screen appears, the pointer stays null,
        // which is why callers assert on it before use.
        stepUntil([&] { return (screen = mainSceneContent<CopyModeResult>()) != nullptr && screen->isRunning(); });
        return screen;
    }

    static std::string text(engine::Ref* screen, const char* name)
    {
        return member<engine::Label>(screen, name)->getString();
    }

    static bool visible(engine::Ref* screen, const char* name)
    {
        return member<engine::Node>(screen, name)->isVisible();
    }

    // Gives 0 both for a missing table and for a table that has no rows yet. Where the difference
    // matters, a test checks getResultTable() as well.
    static unsigned int cells(CopyModeResult* screen)
    {
        return screen->getResultTable() ? screen->numberOfCellsInTableView(screen->getResultTable()) : 0u;
    }

    // The texts of a result node, in child order.
    static std::vector<std::string> lines(engine::Node* node)
    {
        std::vector<std::string> texts;
        for (engine::Label* line : testsupport::childrenOf<engine::Label>(node)) texts.push_back(line->getString());
        return texts;
    }

    // Steps until the server received a request of the type; false when none came.
    bool receives(MapEnum_MapRequestType type)
    {
        // Only the newest map request is compared, so waits for several types must follow the
        // order of sending: a type already overtaken by another map request no longer matches.
        return stepUntil([&] { return lastTypeReceived() == type; });
    }

    // Walks the whole log and lets the last parsable map request win. The result is -1 when there
    // is none, and requests of other services are passed over.
    int lastTypeReceived()
    {
        int type = -1;
        for (const testsupport::GameRequest& request : server().requests()) {
            MapRequest sent;
            if (request.command() == kMapService && sent.ParseFromString(request.content())) type = sent.requesttype();
        }
        return type;
    }
};

TEST_F(CopyModeResultTest, TheCountdownTakesASecondATickAndShowsMinutesUpAndTheHoursLeft)
{
    struct Case {
        std::int64_t endTime;
        std::int64_t afterTick;
        std::string cycle;
        std::string tips1;
    };
    // Times are milliseconds left, and one tick takes 1000. 125000 becomes 124000, which is 124 s
    // or 00:02:04, and its 2.07 minutes round up to 3. Exactly 60000 stays at 1 minute, and 25
    // hours give 1500 minutes with an hour field that does not wrap at 24.
    const Case cases[] = {
        {125000, 124000, "3", "00:02:04"},
        {61000, 60000, "1", "00:01:00"},
        {25LL * 3600 * 1000 + 1000, 25LL * 3600 * 1000, "1500", "25:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endTime);
        CopyModeResult* screen = showProgress(raidRunningReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, c.endTime), 1);
        ASSERT_NE(nullptr, screen);
        // The begin button is still up when the screen opens, even over a running raid; the first
        // tick is what swaps it for the finish button.
        EXPECT_TRUE(visible(screen, "m_OnBeginButton"));
        m_engine.stepSeconds(1.0);
        EXPECT_EQ(c.afterTick, copyData().getEndTime());
        EXPECT_EQ(c.cycle, text(screen, "m_Cycle"));
        EXPECT_EQ(c.tips1, text(screen, "m_Tips1"));
        EXPECT_FALSE(visible(screen, "m_OnBeginButton"));
        EXPECT_TRUE(visible(screen, "m_OnOverButton"));
        EXPECT_EQ(nullptr, screen->getResultTable());
    }
}

TEST_F(CopyModeResultTest, TheTickThatReachesZeroShowsTheTimeZeroAndPollsWithoutTheOverlay)
{
    // Set before the screen opens, since the poll goes out within the tick that reaches zero and
    // needs its answer ready.
    replyWith(kMapService, raidResultReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 2, 2));
    // With 500 ms left, a full tick of 1000 would go below zero, so this also checks that the
    // remaining time stops at 0 and does not turn negative.
    CopyModeResult* screen = showProgress(raidRunningReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 500), 1);
    ASSERT_NE(nullptr, screen);
    // Counted once the screen is up, so the number doubles as the index of the next map request,
    // which has to be the poll.
    const std::size_t before = requestsOf(kMapService);
    m_engine.stepSeconds(1.0);
    EXPECT_EQ("0", text(screen, "m_Cycle"));
    EXPECT_EQ("00:00:00", text(screen, "m_Tips1"));
    EXPECT_TRUE(visible(screen, "m_OnBeginButton"));
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    const MapRequest poll = requestOf<MapRequest>(kMapService, before);
    EXPECT_EQ(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, poll.requesttype());
    EXPECT_TRUE(poll.has_mapnodeid());
    EXPECT_EQ("", poll.mapnodeid());
    // Two fights and the total make three rows.
    ASSERT_TRUE(stepUntil([&] { return cells(screen) == 3; }));
    // Three more seconds would bring three more polls if the timer kept running at zero.
    m_engine.stepSeconds(3.0);
    EXPECT_EQ(before + 1, requestsOf(kMapService)) << "the countdown stopped at zero";
}

TEST_F(CopyModeResultTest, ResultsShowAtOnceUpToVipTwoAndOneASecondAbove)
{
    CopyModeResult* screen = showProgress(raidResultReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 3, 5), 1);
    ASSERT_NE(nullptr, screen);
    ASSERT_NE(nullptr, screen->getResultTable());
    EXPECT_EQ(4u, cells(screen));
    EXPECT_EQ(engine::Size(240, 140), screen->tableCellSizeForIndex(screen->getResultTable(), 3));
    EXPECT_FALSE(visible(screen, "m_Tips1"));
    EXPECT_FALSE(visible(screen, "m_Tips2"));

    const std::vector<std::string> second = lines(screen->createResultNode(1));
    // One title, two lines for each of the five heroes (name, then experience), one line of
    // attributes and one of items: 1 + 5 * 2 + 1 + 1 = 13. That puts experience at the even
    // indices 2 to 10.
    ASSERT_EQ(13u, second.size());
    EXPECT_EQ("第2次扫荡", second[0]);
    EXPECT_EQ("Hero0", second[1]);
    EXPECT_EQ("经验+20", second[2]);
    EXPECT_EQ("经验+20", second[10]) << "every hero shows the entry's own gain";
    EXPECT_EQ("属性 点券+2", second[11]);
    EXPECT_EQ("获得物品：    Herb*2", second[12]);
    // Rows 0 to 2 are the fights, titled from 1 upwards, so row 3 is the total.
    EXPECT_EQ("扫荡总计", lines(screen->createResultNode(3))[0]);

    screen = showProgress(raidResultReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 3, 5), 3);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(0u, cells(screen));
    // The expected counts are 1, 2, 3, 4 and 4. The fifth second shows that the reveal stops at
    // three fights plus the total and does not run past the end of the list.
    for (unsigned int second = 1; second <= 5; ++second) {
        m_engine.stepSeconds(1.0);
        EXPECT_EQ(std::min(second, 4u), cells(screen)) << second << " s";
    }
    EXPECT_EQ(4, screen->getRevealCount());
}

TEST_F(CopyModeResultTest, EveryLineOfAResultReadsOnTheResultsFrame)
{
    CopyModeResult* screen = showProgress(raidResultReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 3, 5), 1);
    ASSERT_NE(nullptr, screen);
    // The background colour is sampled from the picture the frame really uses, so swapping the art
    // puts the text colours to the test again.
    const engine::SpriteFrame* picture = member<engine::NineSliceSprite>(screen, "m_ShowMessageBG")->getSpriteFrame();
    ASSERT_TRUE(picture && picture->getTexture());
    const std::optional<engine::Color3B> frame = testsupport::centreColourOf(picture->getTexture()->getPath());
    ASSERT_TRUE(frame.has_value());
    const std::vector<engine::Label*> texts = testsupport::childrenOf<engine::Label>(screen->createResultNode(1));
    ASSERT_EQ(13u, texts.size());
    for (const engine::Label* text : texts) {
        SCOPED_TRACE(text->getString());
        EXPECT_GE(testsupport::contrastBetween(text->getColor(), *frame), testsupport::kLargeTextContrast);
    }
    // Contrast alone would also accept a grey or red title, so the hue is checked separately: more
    // blue than red.
    EXPECT_GT(texts[0]->getColor().b, texts[0]->getColor().r) << "the title stays blue";
}

TEST_F(CopyModeResultTest, WithoutATotalTheLastFightCarriesTheTotalsTitle)
{
    // The last argument leaves the total out of the reply and the one before it gives no heroes.
    // The list then has two rows, not three, and its last fight takes the totals title.
    CopyModeResult* screen =
        showProgress(raidResultReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 2, 0, false), 1);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(2u, cells(screen));
    EXPECT_EQ("第1次扫荡", lines(screen->createResultNode(0))[0]);
    EXPECT_EQ("扫荡总计", lines(screen->createResultNode(1))[0]);
    // Row height depends on the heroes: 80 here with none, against 140 for the five in the test
    // above.
    EXPECT_EQ(engine::Size(240, 80), screen->tableCellSizeForIndex(screen->getResultTable(), 0));
}

TEST_F(CopyModeResultTest, FinishNowRefusedCancelledAndConfirmed)
{
    CopyModeResult* screen = showProgress(raidRunningReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 600000), 1);
    ASSERT_NE(nullptr, screen);
    // The finish button is hidden until the first tick, so it could not be tapped right after
    // opening.
    m_engine.stepSeconds(1.0);
    auto* over = member<engine::ControlButton>(screen, "m_OnOverButton");

    MapResponse refused = mapReply(MapEnum_MapRequestType_BEFORE_HARVEST_ONHOOK_OVER_IMMEDIATLY, MapEnum_MapResultType_Fail);
    // The reply's result decides how this text is used: with Fail it becomes a toast and no
    // question box opens, while in the accepted reply below the same field holds the box's
    // question.
    refused.set_failreason("Not now");
    replyWith(kMapService, refused);
    tap(over);
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(screen).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"Not now"}, testsupport::toastsOver(screen));
    EXPECT_EQ(nullptr, newestOnRunningScene<YesNoBox>());

    // One accepted reply serves the question, the finish and the poll.
    MapResponse accepted = raidResultReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER_IMMEDIATLY, 1, 2);
    accepted.set_failreason("Finish now for 10 gold?");
    replyWith(kMapService, accepted);
    tap(over);
    YesNoBox* box = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (box = newestOnRunningScene<YesNoBox>()) != nullptr; }));
    EXPECT_EQ(YesNoBox::kCopyResultOver, box->getRequestCmd());
    EXPECT_EQ("Finish now for 10 gold?", member<engine::Label>(box, "m_Question")->getString());
    m_engine.stepFrame();
    std::size_t before = server().requestCount();
    tap(member<engine::ControlButton>(box, "m_Cancel"));
    // A few frames give a wrongly sent request time to reach the server before the counts are
    // compared. Cancelling has to close the box without any traffic.
    m_engine.stepFrames(3);
    EXPECT_EQ(before, server().requestCount());
    EXPECT_EQ(nullptr, newestOnRunningScene<YesNoBox>());

    tap(over);
    ASSERT_TRUE(stepUntil([&] { return (box = newestOnRunningScene<YesNoBox>()) != nullptr; }));
    m_engine.stepFrame();
    tap(member<engine::ControlButton>(box, "m_Confirm"));
    // Confirming sends two requests in turn, the finish itself and then the poll that fetches the
    // results. The waits keep that order because receives() looks at the newest request only.
    ASSERT_TRUE(receives(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER_IMMEDIATLY));
    ASSERT_TRUE(receives(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER));
    EXPECT_EQ(0, copyData().getEndTime());
    EXPECT_EQ("00:00:00", text(screen, "m_Tips1"));
    EXPECT_TRUE(visible(screen, "m_OnBeginButton"));
    EXPECT_FALSE(visible(screen, "m_OnOverButton"));
    // One fight and the total.
    ASSERT_TRUE(stepUntil([&] { return cells(screen) == 2; }));
}

TEST_F(CopyModeResultTest, BeginOpensTheSetupAndReturnTheCheckPointsMap)
{
    // The return button asks for the map of this stored node, so the id is set beforehand and
    // looked for in the request below.
    copyData().setNodeMapId("node-7");
    CopyModeResult* screen = showProgress(raidResultReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 1, 1), 1);
    ASSERT_NE(nullptr, screen);
    MapResponse index = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
    copytest::addCheckPoint(index, "cp0");
    replyWith(kMapService, index);
    auto* returnMenu = member<engine::Menu>(screen, "m_OnReturnMenu");
    tap(returnMenu->getChildren().front());
    ASSERT_TRUE(stepUntil([&] { return mainSceneContent<CopyScene>() != nullptr; }));
    EXPECT_EQ("node-7", lastRequest<MapRequest>(kMapService).mapnodeid());

    // Returning has replaced the screen with the hub, so the old pointer must not be used again
    // and a new screen is opened for the begin button.
    screen = showProgress(raidResultReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 1, 1), 1);
    ASSERT_NE(nullptr, screen);
    tap(member<engine::ControlButton>(screen, "m_OnBeginButton"));
    EXPECT_TRUE(stepUntil([&] { return mainSceneContent<CopyMode>() != nullptr; }));
}

// The test supplies raw bytes and no failreason here, so the expected text is not one that a reply
// of its own carried, unlike the refusal above.
TEST_F(CopyModeResultTest, ATransportErrorToastsItsText)
{
    CopyModeResult* screen = showProgress(raidRunningReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 600000), 1);
    ASSERT_NE(nullptr, screen);
    m_engine.stepSeconds(1.0);
    replyWithBytes(kMapService, "");
    tap(member<engine::ControlButton>(screen, "m_OnOverButton"));
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(screen).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"返回数据为空"}, testsupport::toastsOver(screen));
}

} // namespace copymoderesulttest
} // namespace
