/*
 * Tests the developer demo from its button to the battles it plays, and the demo layer's own
 * effect, table and download functions. Most tests call openDemo, which replaces the running scene
 * and steps a frame before the layer is looked up. The battle tests queue a reply first, press the
 * button through askForTheLastBattle and then look at which scene the director runs. Failures that
 * leave no visible trace are told apart by their log lines. The last tests stand in for the
 * outside world, with a recording host for the sound pack and a local server for the picture.
 */
#include "DemoFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Data/BattleField.h"
#include "Data/GameDataManager.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Battle/BattleUnit.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Demo/DemoLayer.h"
#include "Scene/Demo/DemoScene.h"
#include "Scene/Demo/DeveloperSettings.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "support/BattleReports.h"
#include "support/EngineHarness.h"
#include "support/GameServer.h"
#include "support/LogCapture.h"
#include "support/PackageRoot.h"
#include "support/TouchInjector.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaLocalRef.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "DebugService.pb.h"
#include "MapService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kDebug = RequestEnum_Command_DebugService;
// Where the demo's button lies.
const engine::Point kDebugButton(240.0f, 180.0f);

class DemoLayerTest : public DemoFixture {
protected:
    // The navigator's switch is followed by one frame, so the layer is looked up on the new scene
    // and not on the one it replaces. Null when no such layer is found.
    DemoLayer* openDemo()
    {
        navigator()->showDemoScene();
        m_engine.stepFrame();
        return newestOnRunningScene<DemoLayer>();
    }
    // The map reply travels as serialized bytes inside the debug reply, so there are two messages
    // to parse. That is why a test can break the inner one while the outer one stays readable.
    static DebugResponse debugReply(const std::vector<Battle>& battles)
    {
        MapResponse map;
        map.mutable_request()->set_requesttype(MapEnum_MapRequestType_NORMALCOPY_FIGHT);
        map.set_resulttype(MapEnum_MapResultType_Success);
        for (const Battle& battle : battles) *map.add_battle() = battle;
        DebugResponse reply;
        reply.set_mapresponse_serialized_content(map.SerializeAsString());
        return reply;
    }
    // Presses the demo's button and steps until its reply was handled.
    void askForTheLastBattle()
    {
        // Taken before the tap, because the count runs on through a test: a test that asks several
        // times must wait for its own request, not see an earlier one.
        const std::size_t before = requestsOf(kDebug);
        testsupport::TouchInjector::tap(kDebugButton);
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kDebug) > before; }));
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
    }
    // Steps frames of game time until the condition holds, for a fight's length at most.
    bool playUntil(const std::function<bool()>& done)
    {
        // At most 120 * 30 = 3600 frames, so a fight that never ends fails the test instead of
        // hanging it.
        for (int frame = 0; frame < 120 * 30; ++frame) {
            if (done()) return true;
            m_engine.stepFrame();
        }
        // Asked once more, since the condition may have come true in the very last frame stepped.
        return done();
    }
    // A node without timelines gives a readable text instead of a crash, so a failed comparison
    // says what was absent.
    static std::string runningTimeline(engine::Node* node)
    {
        engine::LayoutAnimationManager* timelines = node ? BattleUnit::animationsOf(node) : nullptr;
        return timelines ? timelines->getRunningSequenceName() : "(no timelines)";
    }
};

TEST_F(DemoLayerTest, TheButtonPlaysTheTestPlayersLastBattlesAndTheirEndOpensANewDemo)
{
    // Two reports in one reply: the battle field must count 2, and both are played before the demo
    // comes back.
    replyWith(kDebug, debugReply({battletest::playableReport(), battletest::playableReport()}));
    DemoLayer* demo = openDemo();
    ASSERT_NE(nullptr, demo);
    // Kept to show below that the demo after the fight is another object, not this one shown
    // again.
    DemoScene* first = running<DemoScene>();
    ASSERT_NE(nullptr, first);
    ASSERT_NO_FATAL_FAILURE(askForTheLastBattle());
    const DebugRequest sent = lastRequest<DebugRequest>(kDebug);
    EXPECT_EQ(DebugEnum_DebugRequestType_LAST_BATTLE, sent.requesttype());
    EXPECT_EQ(DeveloperSettings::current().testUserId, sent.userid());
    ASSERT_NE(nullptr, running<BattleScene>());
    EXPECT_EQ(2, GameDataManager::shareManager()->getBattleField()->getBattleCount());
    ASSERT_TRUE(playUntil([] { return running<DemoScene>() != nullptr; }));
    EXPECT_NE(first, running<DemoScene>()) << "a new demo scene";
    // Still one request after both battles and the new demo scene: neither the second battle nor
    // the reopening asks the server again.
    EXPECT_EQ(1u, requestsOf(kDebug));
}

TEST_F(DemoLayerTest, AReplyWithoutAReadableMapReplyOrOfAnotherCommandPlaysNothing)
{
    DebugResponse unreadableMap;
    // The length is passed because the text is raw bytes: two leading bytes and nine characters
    // make 11. The unreadable outer reply below is built the same way, with 2 + 11 = 13.
    unreadableMap.set_mapresponse_serialized_content(std::string("\xff\x01not a map", 11));
    // Each case breaks the reply at a different level: no inner bytes, unreadable inner bytes, an
    // unreadable outer message, or a good message under another command. The last has a null
    // logged text, as no particular failure line is expected for it.
    const struct {
        const char* name;
        std::string reply;
        const char* logged;
    } cases[] = {
        {"an empty map reply", testsupport::okReply(kDebug, DebugResponse().SerializeAsString()),
         "[DemoLayer] battleDebugResponse fail data is empty"},
        {"an unreadable map reply", testsupport::okReply(kDebug, unreadableMap.SerializeAsString()),
         "[DemoLayer] battleDebugResponse fail parse data error"},
        {"an unreadable reply", testsupport::okReply(kDebug, std::string("\xff\x01not a reply", 13)),
         "[DemoLayer] battleDebugResponse fail parse data error"},
        {"another command", testsupport::okReply(RequestEnum_Command_Hero,
                                                 debugReply({battletest::playableReport()}).SerializeAsString()),
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replyWithBytes(kDebug, c.reply);
        DemoLayer* demo = openDemo();
        ASSERT_NE(nullptr, demo);
        // The same pointer must still be running after the reply, which rules out both a battle
        // and a freshly opened demo.
        DemoScene* shown = running<DemoScene>();
        testsupport::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(askForTheLastBattle());
        EXPECT_EQ(shown, running<DemoScene>());
        EXPECT_EQ(nullptr, running<BattleScene>());
        if (c.logged) {
            EXPECT_TRUE(log.mentioned(c.logged));
        }
        EXPECT_FALSE(log.mentioned("[DemoLayer] battleDebugResponse success"));
    }
}

TEST_F(DemoLayerTest, TheDemoReplacesTheRunningSceneAndLogsItsStageChangesAndItsCallBack)
{
    testsupport::LogCapture log;
    DemoLayer* demo = openDemo();
    ASSERT_NE(nullptr, demo);
    EXPECT_NE(scene(), engine::Director::instance().getRunningScene());
    EXPECT_TRUE(log.mentioned("[DemoLayer] onEnter"));
    demo->callBackEvent(demo);
    EXPECT_TRUE(log.mentioned("[DemoLayer] callBackEvent"));
    // Showing a second demo takes the first one off the stage, and that is what brings the onExit
    // line.
    navigator()->showDemoScene();
    m_engine.stepFrame();
    EXPECT_TRUE(log.mentioned("[DemoLayer] onExit"));
}

// A plain TEST with its own harness, because the fixture brings a running scene and this case
// needs the director to have none. The resource root therefore has to be set here, before the demo
// is shown.
TEST(DemoSceneWithoutARunningSceneTest, TheDemoIsRunAsTheFirstScene)
{
    testsupport::EngineHarness engine;
    engine::FileUtils::instance().setResourceRoot(testsupport::packageRoot());
    ASSERT_EQ(nullptr, engine::Director::instance().getRunningScene());
    ScenesManager::shareManage()->showDemoScene();
    engine.stepFrame();
    auto* shown = dynamic_cast<DemoScene*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(nullptr, shown);
    EXPECT_NE(nullptr, dynamic_cast<DemoLayer*>(shown->getFirstChild()));
}

TEST_F(DemoLayerTest, EachAddedEffectStands30PointsRightAndUpOfTheLastAndPlaysItsBurst)
{
    DemoLayer* demo = openDemo();
    ASSERT_NE(nullptr, demo);
    // The layer has children of its own, so the two effects are found at the indexes before and
    // before + 1.
    const std::size_t before = demo->getChildrenCount();
    demo->addEffect();
    demo->addEffect();
    ASSERT_EQ(before + 2, demo->getChildrenCount());
    engine::Node* first = demo->getChildren()[before];
    engine::Node* second = demo->getChildren()[before + 1];
    EXPECT_EQ(engine::Point(10.0f, 10.0f), first->getPosition());
    EXPECT_EQ(engine::Point(40.0f, 40.0f), second->getPosition());
    // The place for the next effect, already moved on: 10 for the first, 40 for the second, 70 for
    // a third.
    EXPECT_EQ(engine::Point(70.0f, 70.0f), demo->getEffectPosition());
    EXPECT_EQ("12_Eff_117", runningTimeline(second));
}

TEST_F(DemoLayerTest, AnAttackEffectIsLoadedOnceAndPlaysItsTimelinesInTurn)
{
    DemoLayer* demo = openDemo();
    ASSERT_NE(nullptr, demo);
    // Playing before loading must be harmless and must not load the effect by itself. The methods
    // ending in 3 work on attack effect index 2.
    demo->playAniEffect_3();
    EXPECT_EQ(nullptr, demo->getAttackEffect(2)) << "nothing plays before it is loaded";
    demo->loadAniEffect_3();
    engine::Node* effect = demo->getAttackEffect(2);
    ASSERT_NE(nullptr, effect);
    // A second load must keep the node from the first; the pointer comparison would fail if it
    // were replaced.
    demo->loadAniEffect_3();
    EXPECT_EQ(effect, demo->getAttackEffect(2));
    EXPECT_EQ(engine::Point(120.0f, 500.0f), effect->getPosition());
    std::vector<std::string> played;
    for (int turn = 0; turn < 4; ++turn) {
        demo->playAniEffect_3();
        played.push_back(runningTimeline(effect));
    }
    // Four turns over three timelines, so the fourth shows the wrap back to the first name.
    EXPECT_EQ((std::vector<std::string>{"FeiXing_01", "FeiXing_02", "05_Eff_105_1", "FeiXing_01"}), played);
}

TEST_F(DemoLayerTest, TheOpeningChainShowsOnePartAtATimeThroughTheStoryTimelinesToItsEnd)
{
    DemoLayer* demo = openDemo();
    ASSERT_NE(nullptr, demo);
    demo->playePianTouEffect();
    // The expected chain, one row per timeline: which part is on the layer, what it plays and how
    // long to step before the next row. Part 1 stays for three timelines in a row, and part 0
    // comes back after it.
    const struct {
        int part;
        const char* timeline;
        double seconds;
    } steps[] = {{2, "Default Timeline", 1.5}, {0, "DuiBai01", 1.5}, {1, "1", 1.0},        {1, "2", 1.0},
                 {1, "3", 1.0},                {0, "DuiBai02", 1.5}, {3, "Default Timeline", 1.5}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.timeline);
        for (int part = 0; part < DemoLayer::kOpeningPartCount; ++part) {
            engine::Node* node = demo->getOpeningPart(part);
            ASSERT_NE(nullptr, node);
            // All parts exist throughout the chain, but just the one whose turn it is hangs on the
            // layer.
            EXPECT_EQ(part == step.part, node->getParent() == demo) << "part " << part;
        }
        EXPECT_EQ(step.timeline, runningTimeline(demo->getOpeningPart(step.part)));
        // The extra 0.1 second carries the clock past the end of the timeline. These extras add up
        // to 0.6 by the seventh row, still less than the shortest step of 1.0, so no row is
        // skipped.
        m_engine.stepSeconds(step.seconds + 0.1);
    }
    // After the last timeline the parts are given up, so the layer returns null for each index.
    for (int part = 0; part < DemoLayer::kOpeningPartCount; ++part) EXPECT_EQ(nullptr, demo->getOpeningPart(part));
    EXPECT_EQ(4, demo->getOpeningStep());
}

TEST_F(DemoLayerTest, TheRowsAreAThirdOfTheContentHighAndAReusedRowShowsItsNewIndex)
{
    DemoLayer* demo = openDemo();
    ASSERT_NE(nullptr, demo);
    CUITableView* table = CUITableView::create(demo, engine::Size(440.0f, 200.0f));
    ASSERT_NE(nullptr, table);
    demo->addChild(table);
    table->reloadData();
    EXPECT_EQ(10u, demo->numberOfCellsInTableView(table));
    EXPECT_EQ(engine::Size(440.0f, 100.0f), demo->tableCellSizeForIndex(table, 0));
    // Scrolling to the other end of the list makes the table fill its visible rows again, which is
    // where a cell could keep the number of its former row.
    table->setContentOffset(engine::Point(0.0f, 0.0f), false);
    m_engine.stepFrame();
    int shown = 0;
    for (unsigned int index = 0; index < 10; ++index) {
        CUITableViewCell* cell = table->cellAtIndex(index);
        // The table has cells just for rows near the view; the others return null and are skipped.
        if (!cell) continue;
        ++shown;
        ASSERT_GE(cell->getChildrenCount(), 2u);
        auto* label = dynamic_cast<engine::Label*>(cell->getChildren()[1]);
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(std::to_string(index), label->getString());
    }
    // Without this the loop would also pass if the table showed no row at all.
    EXPECT_GT(shown, 0);
}

TEST_F(DemoLayerTest, TheDownloadOfferHandsTheSoundPackToTheHostAndItsEndSetsTheFlag)
{
    DemoLayer* demo = openDemo();
    ASSERT_NE(nullptr, demo);
    // Cleared first, so that the true value at the end can come from the download event alone.
    GameDataManager::shareManager()->getDataInfo()->updateResProperty(DataInfoFile::kFullSoundKey, false);
    demo->showDownloadDialog();
    m_engine.stepFrame();
    YesNoBox* box = newestOnRunningScene<YesNoBox>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(YesNoBox::kSoundPackDownload, box->getRequestCmd());
    // Drops the host calls recorded so far; the last call read after the tap then belongs to the
    // confirmation.
    testsupport::RecordingActivity::takeCalls(m_env);
    tap(member<engine::ControlButton>(box, "m_Confirm"));
    m_engine.stepFrame();
    const std::vector<std::string> calls = testsupport::RecordingActivity::takeCalls(m_env);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("showDownloadView||sound.zip|4", calls.back());

    // Plays the host's part: the end of the download reaches the game through a static Java method
    // taking a byte array and an int, as "([BI)V" spells out. The path and the number 4 repeat
    // what showDownloadView was given.
    engine::JavaLocalRef<jclass> events(m_env, m_env->FindClass("com/mq/zirq/event/MainEventHandler"));
    engine::JavaLocalRef<jbyteArray> path = engine::JavaBridge::newByteArray(m_env, "sound.zip");
    m_env->CallStaticVoidMethod(events.get(), m_env->GetStaticMethodID(events.get(), "nativeDownloadEndEvent", "([BI)V"),
                                path.get(), 4);
    // A Java exception left pending would make most later JNI calls invalid, so it is checked and
    // cleared at once.
    ASSERT_FALSE(engine::JavaBridge::clearPendingException(m_env));
    m_engine.stepFrames(2);
    EXPECT_TRUE(GameDataManager::shareManager()->getDataInfo()->isFullSound());
}

TEST_F(DemoLayerTest, TheTestPictureIsFetchedIntoTheAnnouncementFolderAndItsEndLogged)
{
    testsupport::GameServer images;
    images.setReplyBody("picture bytes");
    // Set before the download starts, so that the picture is asked from the local server.
    DeveloperSettings::current().imageHost = images.url("");
    DemoLayer* demo = openDemo();
    ASSERT_NE(nullptr, demo);
    testsupport::LogCapture log;
    demo->downloadTest();
    // The download ends at no fixed frame, so the test waits for its log line and looks for the
    // file after that.
    ASSERT_TRUE(stepUntil([&] { return log.mentioned("[DemoLayer] onDownloadFinish: announce/1.jpg"); }));
    EXPECT_TRUE(std::filesystem::exists(writableFolder() + "announce/1.jpg"));
}

} // namespace
