/*
 * Drives the raid setup screen the way a player would and checks that the edit box, the slider,
 * the maximum button, the labels and the outgoing map request agree on one raid count. Each test
 * fills the shared player and copy data first, because the screen is opened through the scene
 * manager and receives nothing directly from the test. Input then goes through taps, a dialog
 * answer or a slider value, and a tap on begin turns the count into a request. Replies are queued
 * before that tap, and the tests step frames until a toast or the progress screen appears.
 */
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/Copy/CopyMode.h"
#include "Scene/Copy/CopyModeResult.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/UI/CUIEditBox.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/JavaVm.h"
#include "support/RecordingActivity.h"
#include "support/RecordingTextInput.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"

#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Label.h"

#include "MapService.pb.h"
#include "request.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using copytest::copyData;
using copytest::mapReply;
using testsupport::RecordingTextInput;

constexpr int kMapService = RequestEnum_Command_MapService;
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

class CopyModeTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override
    {
        // The environment pointer has to be filled before the activity starts, since that call
        // uses it. A fatal failure in either step keeps the test body from running.
        testsupport::javaVm(SCENE_COPY_MODE_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
    }

    // The setup of checkpoint "cp3" for a player of the stamina, one fight costing `needPower`.
    CopyMode* showSetup(int stamina, int needPower)
    {
        // Stamina, cost and ids are in place before the scene is shown, so the screen is built
        // from them. With 47 and 5 the largest affordable count is 47 / 5 = 9.
        GameDataManager::shareManager()->getPlayerInfo()->power = stamina;
        copyData().setNeedPower(needPower);
        copyData().setMapId("cp3");
        copyData().setNodeMapId("node-3");
        CopySceneManager::shareManager()->showCopyModeScene();
        CopyMode* screen = nullptr;
        // Waits for the content to be running, not just present, so that taps reach a live screen.
        // The result of the wait is dropped: if no screen appears the pointer stays null, which
        // callers must assert.
        stepUntil([&] { return (screen = mainSceneContent<CopyMode>()) != nullptr && screen->isRunning(); });
        return screen;
    }

public:
    // The player taps the count box and confirms the text in the host's dialog.
    void type(CopyMode* screen, const std::string& text)
    {
        tap(screen->getCountEditBox());
        RecordingTextInput::answer(m_env, text);
        // The answer reaches the box during the next frame, so checks made before this step would
        // still see the old text.
        m_engine.stepFrame();
    }
    // Public, like type(), because the case table's lambdas call it through a CopyModeTest
    // reference, and a test class derived from the fixture may not reach protected members that
    // way.
    void pressMax(CopyMode* screen) { tap(member<engine::ControlButton>(screen, "m_OnMaxButton")); }

protected:

    static engine::Label* label(CopyMode* screen, const char* name) { return member<engine::Label>(screen, name); }

    // Taps begin: the count its request carries, or -1 when it sends none. A request that
    // `sends` is waited for with the long bound; else a short while without one means none.
    int countSentByBegin(CopyMode* screen, bool sends = true)
    {
        // Counting earlier requests first lets the lookup below find the request caused by this
        // tap, even when the test has already sent others.
        const std::size_t before = requestsOf(kMapService);
        tap(member<engine::ControlButton>(screen, "m_OnBeginButton"));
        // If a request goes out although none was expected, the code falls through and returns its
        // real count, so the caller's comparison fails showing that number rather than a bare
        // mismatch.
        if (!sends && nothingSentSince(kMapService, before)) return -1;
        // The begin's own request: an accepted one is followed by a poll.
        return requestOf<MapRequest>(kMapService, before).onhookcount();
    }

    JNIEnv* m_env = nullptr;
};

TEST_F(CopyModeTest, TheBoxAndSliderAreBuiltWhereTheScreenPutsThem)
{
    CopyMode* screen = showSetup(47, 5);
    ASSERT_NE(nullptr, screen);
    CUIEditBox* box = screen->getCountEditBox();
    engine::ControlSlider* slider = screen->getCountSlider();
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, slider);
    EXPECT_EQ(engine::Size(120, 49), box->getContentSize());
    EXPECT_EQ(engine::Point(182, 431), box->getPosition());
    EXPECT_EQ(3, box->getMaxLength());
    EXPECT_EQ(engine::Point(96, 373), slider->getPosition());
    EXPECT_EQ(9.0f, slider->getMaximumValue());
    EXPECT_EQ(1.0f, slider->getValue());
    // The slider starts at 1 while the box is empty and the raid count is 0. A begin without
    // further input therefore has no count to send, which BeginningAtOnceSendsNothing relies on.
    EXPECT_EQ("", std::string(box->getText())) << "setting the first value ran no handler";
    EXPECT_EQ(0, screen->getRaidCount());

    tap(box);
    const std::vector<int> asked = RecordingTextInput::lastDialog(m_env).numbers;
    EXPECT_EQ(3, asked.at(0));
    EXPECT_EQ(3, asked.at(3));
    RecordingTextInput::answer(m_env, "");
    m_engine.stepFrame();
}

TEST_F(CopyModeTest, CountsFromTheSliderTheBoxAndTheMaximum)
{
    // One row gives the starting values, the way a count is chosen, and what box, slider, labels
    // and request must show afterwards. A sent value of -1 means that begin must not produce a
    // request.
    struct Case {
        const char* what;
        int stamina;
        int needPower;
        std::function<void(CopyModeTest&, CopyMode*)> choose;
        std::string boxText;
        float sliderValue;
        std::string needTime;
        std::string cost;
        engine::Color3B colour;
        int sent;
    };
    auto typed = [](const std::string& text) {
        // The text is captured by value because the returned function runs later, from the table,
        // when the parameter no longer exists.
        return [text](CopyModeTest& test, CopyMode* screen) { test.type(screen, text); };
    };
    auto maximum = [](CopyModeTest& test, CopyMode* screen) { test.pressMax(screen); };
    auto slid = [](float value) {
        return [value](CopyModeTest&, CopyMode* screen) { screen->getCountSlider()->setValue(value); };
    };
    // The time label shows one minute per raid and the cost is count times needPower, in red with
    // a suffix once it exceeds the stamina. Typing 12 moves box and slider only to their limit of
    // 9, but labels and request keep 12, costing 60 against 47. The long number is cut to "500",
    // hence 2500. A slider at 3.6 keeps its position while the count is truncated to 3, costing
    // 15. Stamina 4 with cost 5, or a cost of 0, gives a maximum of 0.
    const std::vector<Case> cases = {
        {"max", 47, 5, maximum, "9", 9, "9分钟", "45", kGreen, 9},
        {"typed 12", 47, 5, typed("12"), "9", 9, "12分钟", "60（体力不足）", kRed, 12},
        {"letters", 47, 5, typed("ab"), "0", 0, "0分钟", "0", kGreen, -1},
        {"7 and a letter", 47, 5, typed("7x"), "7", 7, "7分钟", "35", kGreen, 7},
        // The host's dialog may hand back more than the box's three characters: the box cuts them.
        {"typed 500000000", 47, 5, typed("500000000"), "9", 9, "500分钟", "2500（体力不足）", kRed, 500},
        {"slider at 3.6", 47, 5, slid(3.6f), "3", 3.6f, "3分钟", "15", kGreen, 3},
        {"stamina below one fight", 4, 5, maximum, "0", 0, "0分钟", "0", kGreen, -1},
        {"a fight without a cost", 47, 0, maximum, "0", 0, "0分钟", "0", kGreen, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CopyMode* screen = showSetup(c.stamina, c.needPower);
        ASSERT_NE(nullptr, screen);
        c.choose(*this, screen);
        EXPECT_EQ(c.boxText, std::string(screen->getCountEditBox()->getText()));
        // Compared as floats because the slider may rest between whole counts, as the 3.6 case
        // shows.
        EXPECT_FLOAT_EQ(c.sliderValue, screen->getCountSlider()->getValue());
        EXPECT_EQ(c.needTime, label(screen, "m_NeedTime")->getString());
        EXPECT_EQ(c.cost, label(screen, "m_NeedPower")->getString());
        EXPECT_EQ(c.colour, label(screen, "m_NeedPower")->getColor());
        // A refusal keeps the screen where it is and prevents the follow-up poll, so lastRequest
        // below still returns the begin's own request. It must be queued before the tap.
        replyWith(kMapService, mapReply(MapEnum_MapRequestType_NORMALCOPY_ONHOOK, MapEnum_MapResultType_Fail));
        EXPECT_EQ(c.sent, countSentByBegin(screen, c.sent > 0));
        if (c.sent > 0) {
            const MapRequest sent = lastRequest<MapRequest>(kMapService);
            EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_ONHOOK, sent.requesttype());
            EXPECT_EQ("cp3", sent.rivalid());
        }
    }
}

TEST_F(CopyModeTest, BeginningAtOnceSendsNothing)
{
    CopyMode* screen = showSetup(47, 5);
    ASSERT_NE(nullptr, screen);
    // Passing false uses the short wait; with the default the helper would wait for a request that
    // never comes.
    EXPECT_EQ(-1, countSentByBegin(screen, false));
}

TEST_F(CopyModeTest, AnAcceptedBeginGrowsTheTargetsProgressThenPollsAndHandsOverToTheProgress)
{
    struct Case {
        std::string target;
        int count;
        int progress;
        bool cleared;
    };
    // The raid runs on "cp3" and progress starts at 2. Three raids bring it to 5 and the target id
    // is expected empty; two raids bring it to 4 and the id stays. For "cp9" the raided checkpoint
    // is not the target, so progress remains 2.
    const Case cases[] = {{"cp3", 3, 5, true}, {"cp3", 2, 4, false}, {"cp9", 3, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target + " " + std::to_string(c.count));
        copyData().setCheckPointId(c.target, 2, 6);
        CopyMode* screen = showSetup(47, 5);
        ASSERT_NE(nullptr, screen);
        type(screen, std::to_string(c.count));
        // One accepted reply answers the begin and the poll.
        replyWith(kMapService, copytest::raidRunningReply(MapEnum_MapRequestType_NORMALCOPY_ONHOOK, 90000));
        EXPECT_EQ(c.count, countSentByBegin(screen));
        ASSERT_TRUE(stepUntil([&] { return mainSceneContent<CopyModeResult>() != nullptr; }));
        // The last request is the poll, whereas countSentByBegin looked at the first one after the
        // tap. The poll is checked only once the progress screen is up, when it must already have
        // gone out.
        EXPECT_EQ(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, lastRequest<MapRequest>(kMapService).requesttype());
        EXPECT_EQ(c.cleared ? std::string() : c.target, copyData().getCheckPointId());
        // The progress value is compared only while a target remains, so the 5 in the cleared row
        // documents the sum and is not checked.
        if (!c.cleared) {
            EXPECT_EQ(c.progress, copyData().getCompleteProgress());
        }
    }
}

TEST_F(CopyModeTest, ARefusedBeginOrATransportErrorToastsAndTheScreenStays)
{
    CopyMode* screen = showSetup(47, 5);
    ASSERT_NE(nullptr, screen);
    type(screen, "4");
    MapResponse refused = mapReply(MapEnum_MapRequestType_NORMALCOPY_ONHOOK, MapEnum_MapResultType_Fail);
    refused.set_failreason("No stamina");
    replyWith(kMapService, refused);
    EXPECT_EQ(4, countSentByBegin(screen));
    // The toast shows the server's reason unchanged.
    ASSERT_TRUE(stepUntil([&] { return testsupport::toastsOver(screen) == std::vector<std::string>{"No stamina"}; }));
    // Empty bytes stand for a transport error instead of a refusal. The second begin sends 4 again
    // because the refusal did not reset the count.
    replyWithBytes(kMapService, "");
    EXPECT_EQ(4, countSentByBegin(screen));
    // The first toast is still listed, so the new one is recognised by the size of 2 and read from
    // the back.
    ASSERT_TRUE(stepUntil([&] { return testsupport::toastsOver(screen).size() == 2; }));
    EXPECT_EQ("返回数据为空", testsupport::toastsOver(screen).back());
    EXPECT_EQ(screen, mainSceneContent<CopyMode>());
    EXPECT_EQ(4, screen->getRaidCount());
}

} // namespace
