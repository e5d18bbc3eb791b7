/*
 * Drives the pop-up that announces a completed task, from the server tip that raises it to the
 * effect of its buttons. Most cases start from tipArrives, which opens the task screen, puts a tip
 * in the header of a list reply and triggers that reply by switching the task type; the guide case
 * hands a tip record straight to the navigator instead. A reply has to be set before the request
 * it answers, and the engine is then stepped until the effect shows, because answers take frames
 * to arrive.
 */
#include "TaskFixture.h"

#include "Data/GameAOPTips.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/Task/TaskCompleteTips.h"
#include "Scene/Task/TaskDesc.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"

#include "responseheader.pb.h"

#include <gtest/gtest.h>

namespace {

using tasktest::addTask;
using tasktest::listReply;
using tasktest::refusal;
using tasktest::taskReply;

class TaskCompleteTipsTest : public TaskFixture {
protected:
    // The task screen, whose next type switch is answered with a header carrying the tip.
    TaskCompleteTips* tipArrives(int star, int goods, const char* taskId = "t5")
    {
        EXPECT_NE(nullptr, openTaskScreen(listReply(2)));
        ResponseHeader header = testsupport::replyHeader(kTaskService);
        ResponseHeader_AOPTips* tip = header.add_aoptips();
        tip->set_type(ResponseHeader_AOPTips_TipsType_TASK_COMPLETED);
        tip->set_name("Slay wolves");
        tip->set_taskid(taskId);
        tip->set_star(star);
        // Counts run 10, 11, 12 and so on, so a case can tell by its number which award landed in
        // which slot.
        for (int i = 0; i < goods; ++i) {
            ResponseHeader_AOPTips_TipsGood* good = tip->add_tipsgood();
            good->set_count(10 + i);
            good->set_sprinteid(1);
        }
        // The body is an ordinary list of two tasks; the tip travels only in the header, beside a
        // reply that has nothing to do with it.
        const std::string content = testsupport::contentOf(listReply(2));
        replyWithBytes(kTaskService, testsupport::replyBytes(header, &content));
        tap(itemAt<TaskTypeItem>(taskScreen()->getTypeTable(), 2));
        TaskCompleteTips* tips = nullptr;
        // The lambda stores what it finds, so a pop-up that never comes is recorded as a failure
        // and returned as null, which the callers assert on.
        EXPECT_TRUE(stepUntil([&] { return (tips = newestOnRunningScene<TaskCompleteTips>()) != nullptr; }));
        m_engine.stepFrames(2);
        return tips;
    }
};

TEST_F(TaskCompleteTipsTest, ATipShowsTheNameAtMostThreeStarsAndTheFirstTwoAwards)
{
    struct FillCase {
        int star;
        int goods;
        int starsShown;
        int awardsShown;
    };
    // With 2 stars and 3 goods the third good has no slot. With 5 stars and 1 good the stars stop
    // at three and the second award slot stays hidden. Zeros leave everything hidden.
    for (const FillCase& c : {FillCase{2, 3, 2, 2}, FillCase{0, 0, 0, 0}, FillCase{5, 1, 3, 1}}) {
        SCOPED_TRACE(c.star);
        TaskCompleteTips* tips = tipArrives(c.star, c.goods);
        ASSERT_NE(nullptr, tips);
        EXPECT_EQ("Slay wolves", text(tips, "m_TaskName"));
        const char* stars[] = {"m_Star1", "m_Star2", "m_Star3"};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(i < c.starsShown, shown(tips, stars[i])) << stars[i];
        EXPECT_EQ(c.awardsShown > 0, shown(tips, "m_AttributeImage1"));
        EXPECT_EQ(c.awardsShown > 1, shown(tips, "m_AttributeAdd2"));
        if (c.awardsShown > 1) {
            EXPECT_EQ("11", text(tips, "m_AttributeAdd2"));
        }
        // The pop-up has to be gone before the next pass, since tipArrives waits for any pop-up of
        // this type and a leftover one could end that wait early.
        tap(member<engine::Menu>(tips, "m_OnCloseMenu")->getChildren().front());
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<TaskCompleteTips>() == nullptr; }));
        EXPECT_TRUE(taskData().isTaskCompleteTipsEmpty()) << "the record goes with the pop-up";
    }
}

TEST_F(TaskCompleteTipsTest, TheAwardButtonOpensTheTaskScreenWithItsListsOnTheCompletedTask)
{
    TaskCompleteTips* tips = tipArrives(1, 1, "t1");
    ASSERT_NE(nullptr, tips);
    // Kept because a non-null screen alone proves nothing: the old one also satisfies that until
    // the new one replaces it.
    TaskScene* before = taskScreen();
    replyWith(kTaskService, listReply(3));
    const TaskRequest sent = sentAfter([&] { tap(member<engine::ControlButton>(tips, "m_OnGetAwardButton")); });
    EXPECT_EQ(TaskEnum_TaskRequestType_TASK, sent.requesttype());
    EXPECT_EQ(TaskEnum_TaskTypeBuf_INDEX_ALL, sent.tasktype());
    EXPECT_EQ(1, sent.pageno());
    EXPECT_EQ("", sent.taskid());
    // The list request has already gone out here, so this reply is meant for the description
    // request that follows it.
    TaskResponse detail = taskReply(TaskEnum_TaskRequestType_TASK_DETAIL);
    addTask(detail, "t1", TaskEnum_TaskStateTypeBuf_DRAW_AWARD);
    replyWith(kTaskService, detail);
    ASSERT_TRUE(stepUntil([&] { return taskScreen() && taskScreen() != before; }));
    EXPECT_EQ(nullptr, newestOnRunningScene<TaskCompleteTips>());
    EXPECT_EQ(6u, cellCount(taskScreen()->getTypeTable())) << "the lists survive the old screen's leave";
    EXPECT_EQ(3u, cellCount(taskScreen()->getItemTable()));
    TaskDesc* desc = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (desc = newestOnRunningScene<TaskDesc>()) != nullptr; }));
    // The button works in two steps: the whole list is asked for first with an empty id, and the
    // tip's task id is sent only with the description request.
    EXPECT_EQ("t1", lastRequest<TaskRequest>(kTaskService).taskid());
    EXPECT_EQ("t1", desc->getTaskId());
    EXPECT_FALSE(taskData().isComeFormTaskComplite);
    // The old screen leaves while the new one is already in use, and its leaving must not clear or
    // replace the navigator's entry.
    EXPECT_EQ(TaskSceneManager::shareManager()->getTaskScene(), taskScreen());
}

TEST_F(TaskCompleteTipsTest, ARefusalIsToastedAndThePopUpStays)
{
    TaskCompleteTips* tips = tipArrives(1, 1);
    ASSERT_NE(nullptr, tips);
    replyWith(kTaskService, refusal(TaskEnum_TaskRequestType_TASK, "try later"));
    sentAfter([&] { tap(member<engine::ControlButton>(tips, "m_OnGetAwardButton")); });
    ASSERT_TRUE(stepUntil([] { return toastShown("try later"); }));
    // Comparing the pointer also catches a pop-up that was closed and opened anew.
    EXPECT_EQ(tips, newestOnRunningScene<TaskCompleteTips>());
}

TEST_F(TaskCompleteTipsTest, ARenewedNavigatorIsTheOneTheTipsReach)
{
    // The scenes manager is obtained before the navigator is reset, so the case covers a navigator
    // replaced within the scenes manager's lifetime.
    ScenesManager::shareManage();
    TaskSceneManager::resetForTests();
    TaskCompleteTips* tips = tipArrives(1, 1);
    ASSERT_NE(nullptr, tips);
    EXPECT_EQ("Slay wolves", text(tips, "m_TaskName"));
}

TEST_F(TaskCompleteTipsTest, GuideStepsOfThePopUp)
{
    // Steps 15 and 33 get a mask and move on by one, 46 and 50 get a mask but stay, and 20 gets
    // neither.
    for (const auto& [step, after, masked] :
         std::vector<std::tuple<int, int, bool>>{{15, 16, true}, {33, 34, true}, {46, 46, true}, {50, 50, true}, {20, 20, false}}) {
        SCOPED_TRACE(step);
        // The guide type is set to 0 only once the task screen is open, so the step checked below
        // starts from the pop-up alone.
        player().guideType = -1;
        openTaskScreen(listReply(1));
        player().guideType = 0;
        player().guideStep = step;
        GameAOPTips* tip = GameAOPTips::create();
        tip->name = "guided";
        TaskSceneManager::shareManager()->showTaskCompleteTips(tip);
        m_engine.stepFrames(2);
        EXPECT_EQ(after, player().guideStep);
        EXPECT_EQ(masked, ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag) != nullptr);
        // A mask left behind would be found by its tag in the next pass and spoil the unmasked
        // case.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

} // namespace
