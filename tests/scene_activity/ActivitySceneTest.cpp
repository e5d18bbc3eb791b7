/*
 * Drives the meal screen from its two window states through a press of the eat button to the
 * handled reply. The states are written to the shared activity data before the screen opens, and
 * the reply is given to the loopback server before the press. Labels, sizes, toasts and running
 * actions then show whether the screen took over the new states. A successful reply changes the
 * windows; a refusal, a reply of another command or an error must leave them alone.
 */
#include "ActivityFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Data/ActivityData.h"
#include "Scene/Activity/ActivityScene.h"
#include "Scene/Common/TopMenuView.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include "ActivityService.pb.h"

#include <gtest/gtest.h>

namespace {

constexpr int kActivity = RequestEnum_Command_ActivityService;
constexpr auto kNotYet = ActivityEnum_ActivityEatStatus_NOT_THIS_TIME;
constexpr auto kCanEat = ActivityEnum_ActivityEatStatus_CAN_EAT;
constexpr auto kHadEat = ActivityEnum_ActivityEatStatus_HAD_EAT;

class ActivitySceneTest : public ActivityFixture {
protected:
    static ActivityData& meals() { return *GameDataManager::shareManager()->getActivityData(); }
    // The meal as the bar opens it, over the states given.
    ActivityScene* openMeal(int noon, int evening)
    {
        // Set before the scene is shown, and afresh at each call, so that states left by an
        // earlier reply do not reach the next case.
        meals().noon = noon;
        meals().evening = evening;
        ScenesManager::shareManage()->showActivityScene();
        return waitForContent<ActivityScene>();
    }
    static ActivityResponse eatReply(ActivityEnum_ActivityEatStatus noon, ActivityEnum_ActivityEatStatus evening,
                                     ActivityEnum_ActivityResultType result = ActivityEnum_ActivityResultType_SUCCESS,
                                     const std::string& reason = "")
    {
        // The defaults make a successful reply without a reason; an empty reason is left unset and
        // not sent as an empty string.
        ActivityResponse reply;
        reply.mutable_request()->set_requesttype(ActivityEnum_ActivityRequestType_EAT);
        reply.set_result(result);
        reply.mutable_recoverypower()->set_noon(noon);
        reply.mutable_recoverypower()->set_evening(evening);
        if (!reason.empty()) reply.set_reason(reason);
        return reply;
    }
    static engine::ControlButton* eatButton(ActivityScene* meal) { return member<engine::ControlButton>(meal, "m_EnjoyIt"); }
    static std::string text(const char* key)
    {
        // Looks the wording up by key, so the expectations follow the game's text data instead of
        // repeating it.
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }
    // Presses eat and waits until its reply has been read.
    void eat(ActivityScene* meal)
    {
        // The reply must have been given to the server before this call, which waits for the
        // answer and for its handling.
        pressAndAwaitReply([&] { tap(eatButton(meal)); });
        // The flag has to fall after refusals and errors as well, or the button would stay dead
        // for the next press.
        EXPECT_FALSE(meal->isRequestInFlight());
    }
};

TEST_F(ActivitySceneTest, EachWindowShowsItsStateAndAnOpenWindowStandsOutLower)
{
    struct Case {
        int status;
        const char* tips;
        bool open;
    };
    // Only status 1 counts as open. 3 and 4 read the same, so a number past the known states shows
    // the time as over.
    const Case cases[] = {{0, "未到时间", false}, {1, "可以食用", true}, {2, "已经吃过", false}, {3, "已过时间", false}, {4, "已过时间", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The evening stays eaten throughout, so its checks below show that the noon state does
        // not spill over to the other window.
        ActivityScene* meal = openMeal(c.status, kHadEat);
        ASSERT_NE(nullptr, meal);
        EXPECT_EQ(c.tips, labelText(meal, "m_NoonTips"));
        EXPECT_EQ("已经吃过", labelText(meal, "m_AfternoonTips"));
        auto* noon = member<engine::NineSliceSprite>(meal, "m_NoonTime");
        auto* evening = member<engine::NineSliceSprite>(meal, "m_AfternoonTime");
        // An open window grows from 130 x 80 to 160 x 100 and moves down by 10, from y 230 to 220.
        EXPECT_EQ(c.open ? engine::Size(160, 100) : engine::Size(130, 80), noon->getContentSize());
        EXPECT_FLOAT_EQ(c.open ? 220.0f : 230.0f, noon->getPosition().y);
        const char* picture = c.open ? ActivityScene::kOpenWindowFrame : ActivityScene::kWindowFrame;
        // Comparing textures by pointer works because the cache gives the same texture for the
        // same path.
        EXPECT_EQ(engine::TextureCache::instance().addImage(picture), noon->getSpriteFrame()->getTexture());
        EXPECT_EQ(engine::Size(130, 80), evening->getContentSize());
        EXPECT_FLOAT_EQ(230.0f, evening->getPosition().y);
    }
}

TEST_F(ActivitySceneTest, EnteringAddsTheBarAndTheBreathingFruitAndRefusesOtherProperties)
{
    ActivityScene* meal = openMeal(kCanEat, kCanEat);
    ASSERT_NE(nullptr, meal);
    ASSERT_NE(nullptr, meal->getTopMenu());
    EXPECT_EQ(engine::Point(0, 580), meal->getTopMenu()->getPosition());
    EXPECT_EQ(engine::Point(0, 1), meal->getTopMenu()->getAnchorPoint());
    EXPECT_EQ(99, meal->getZOrder());
    // The one running action is the fruit's breathing.
    EXPECT_EQ(1u, member<engine::Sprite>(meal, "m_Fruit")->getNumberOfRunningActions());
    EXPECT_EQ(engine::Size(160, 100), member<engine::NineSliceSprite>(meal, "m_AfternoonTime")->getContentSize());
    // The return value says whether the scene takes the property for its own: "Tips" is turned
    // down, "Not_Yet" is accepted.
    EXPECT_FALSE(meal->assignCustomProperty(meal, "Tips", engine::LayoutPropertyValue::ofString("x")));
    EXPECT_TRUE(meal->assignCustomProperty(meal, "Not_Yet", engine::LayoutPropertyValue::ofString("x")));
}

TEST_F(ActivitySceneTest, TwoPressesSendOneMealWithoutOverlayOrSound)
{
    ActivityScene* meal = openMeal(kCanEat, kNotYet);
    ASSERT_NE(nullptr, meal);
    // Evening is closed in both the opened state and the reply, so only the noon window changes.
    replyWith(kActivity, eatReply(kHadEat, kNotYet));
    tap(eatButton(meal));
    // Comes while the first request is still in flight. No overlay covers the button, so it is the
    // in-flight flag that has to swallow this press.
    tap(eatButton(meal));
    EXPECT_TRUE(meal->isRequestInFlight());
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(ActivityEnum_ActivityRequestType_EAT, requestOf<ActivityRequest>(kActivity, 0).requesttype());
    ASSERT_TRUE(stepUntil([&] { return !meal->isRequestInFlight(); }));
    // The first request is the one already counted; a second meal would raise the total above 1.
    EXPECT_TRUE(nothingSentSince(kActivity, 1));
}

TEST_F(ActivitySceneTest, AMealEatenIsToldAndPlaysItsAnimationOnlyWhileAWindowIsOpen)
{
    // In both rounds the noon meal is eaten; what differs is whether the reply leaves the evening
    // window open.
    for (const bool stillOpen : {true, false}) {
        SCOPED_TRACE(stillOpen);
        ActivityScene* meal = openMeal(kCanEat, kCanEat);
        ASSERT_NE(nullptr, meal);
        // Read before the meal, because in the round without an open window this text must remain.
        const std::string layoutTips = labelText(meal, "m_Tips");
        replyWith(kActivity, eatReply(kHadEat, stillOpen ? kCanEat : kHadEat));
        eat(meal);
        EXPECT_EQ(std::vector<std::string>{text("Activity_Tips")}, toasts(meal));
        EXPECT_EQ(stillOpen, eatButton(meal)->isHighlighted());
        EXPECT_EQ("已经吃过", labelText(meal, "m_NoonTips"));
        EXPECT_EQ(stillOpen ? engine::Size(160, 100) : engine::Size(130, 80),
                  member<engine::NineSliceSprite>(meal, "m_AfternoonTime")->getContentSize());
        // The animation is looked for one frame after the reply was handled.
        m_engine.stepFrame();
        EXPECT_EQ(stillOpen ? 1u : 0u, member<engine::Sprite>(meal, "m_Girl")->getNumberOfRunningActions());
        // The toast appears in both rounds, but the label takes the same text only while a window
        // is open.
        EXPECT_EQ(stillOpen ? text("Activity_Tips") : layoutTips, labelText(meal, "m_Tips"));
        // Rules out that the comparison above passed because both sides were empty.
        EXPECT_TRUE(labelText(meal, "m_Tips") != "");
    }
}

TEST_F(ActivitySceneTest, ARefusalAnotherServiceAndErrorsLeaveTheWindowsAsTheyWere)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> toasts;
    };
    // The refusal and the reply under another command both carry eaten states. Had the screen
    // taken them over, the noon label would no longer say that the meal can be eaten. The reply of
    // another command is also dropped without a toast.
    const Case cases[] = {
        {"refused", testsupport::okReply(kActivity, testsupport::contentOf(eatReply(kHadEat, kHadEat, ActivityEnum_ActivityResultType_FAIL, "今日已吃过"))),
         {"今日已吃过"}},
        {"another service", otherCommand(eatReply(kHadEat, kHadEat)), {}},
        {"server error", serverError(kActivity), {"网络繁忙，请稍后重试"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActivityScene* meal = openMeal(kCanEat, kNotYet);
        ASSERT_NE(nullptr, meal);
        replyWithBytes(kActivity, c.bytes);
        eat(meal);
        // Tells the three cases apart: the server's own reason, silence, or the general network
        // message.
        EXPECT_EQ(c.toasts, toasts(meal));
        EXPECT_EQ("可以食用", labelText(meal, "m_NoonTips"));
        m_engine.stepFrame();
        // Neither a refusal nor an error may start the eating animation.
        EXPECT_EQ(0u, member<engine::Sprite>(meal, "m_Girl")->getNumberOfRunningActions());
    }
}

TEST_F(ActivitySceneTest, AnErrorWithoutTextToastsTheTimeOut)
{
    ActivityScene* meal = openMeal(kCanEat, kNotYet);
    ASSERT_NE(nullptr, meal);
    // Calls the handler directly with no message text, the case in which the screen must fall back
    // to its own time-out wording.
    meal->onExecuteHttpError(0, nullptr);
    EXPECT_EQ(std::vector<std::string>{text("NetWork_TimeOut")}, toasts(meal));
}

} // namespace
