/*
 * Opens the task list with three tasks in different states, then shows the description, the
 * completion pop-up and last the daily list, all drawn off screen. After each change the engine
 * runs for half a second, the frame is read back, written out under the screen's name and checked
 * for more than 300 lit samples, so a screen that draws next to nothing fails. The steps share one
 * running scene and depend on their order.
 */
#include "ScreenshotCheck.h"
#include "TaskFixture.h"

#include "support/OffscreenDrawing.h"

#include "Data/GameAOPTips.h"

#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using tasktest::addAward;
using tasktest::addTask;
using tasktest::listReply;
using tasktest::taskReply;

class TaskScreensScreenshotTest : public TaskFixture {
protected:
    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(TaskScreensScreenshotTest, TheListTheDescriptionTheDailyListAndTheCompletionPopUpDraw)
{
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    player().level = 30;
    TaskResponse list = listReply(0);
    TaskCfgBuf* first = addTask(list, "t0", TaskEnum_TaskStateTypeBuf_UNDERWAY);
    first->set_star(2);
    addAward(*first, StoreEnum_GoodsTypeBuf_ATTRIBUTE, 50, 1);
    addTask(list, "t1", TaskEnum_TaskStateTypeBuf_DRAW_AWARD);
    addTask(list, "t2", TaskEnum_TaskStateTypeBuf_START_TASK);
    ASSERT_NE(nullptr, openTaskScreen(list));

    struct Screen {
        const char* name;
        std::function<void()> show;
    };
    // The entries run in this order on the same scene: the first captures the list already opened
    // above, the second asks for the description while that list is open, and the third clears the
    // sub layers before its pop-up.
    const Screen screens[] = {
        {"TaskScene", [] {}},
        {"TaskDesc",
         [] {
             TaskResponse detail = taskReply(TaskEnum_TaskRequestType_TASK_DETAIL);
             TaskCfgBuf* task = addTask(detail, "t0", TaskEnum_TaskStateTypeBuf_UNDERWAY);
             task->set_description("Clear the first map");
             task->set_conditiondetails("Win three fights");
             task->set_totalprogress(3);
             addAward(*task, StoreEnum_GoodsTypeBuf_TOOL, 2, 1);
             // The reply is decoded straight into the task data, so the details are there when
             // showTaskDesc runs.
             taskData().decodeTaskDescData(testsupport::contentOf(detail));
             TaskSceneManager::shareManager()->showTaskDesc();
         }},
        {"TaskCompleteTips",
         [] {
             ScenesManager::shareManage()->removeAllSubLayer();
             GameAOPTips* tip = GameAOPTips::create();
             tip->name = "Task t2";
             tip->star = 3;
             TaskSceneManager::shareManager()->showTaskCompleteTips(tip);
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.show();
        m_engine.stepSeconds(0.5);
        const engine::FramePixels frame = m_drawing.readFrame();
        EXPECT_TRUE(writeScreenshot(frame, screen.name));
        EXPECT_GT(litSamples(frame), 300);
    }

    ScenesManager::shareManage()->removeAllSubLayer();
    // The reply is put in place before the tap that leads to the daily scene. That scene may need
    // several steps to appear, hence the bounded wait instead of a capture straight away.
    replyWith(kTaskService, list);
    tap(itemAt<TaskTypeItem>(taskScreen()->getTypeTable(), 3));
    ASSERT_TRUE(stepUntil([] { return taskScreen()->getDailyScene() != nullptr; }));
    m_engine.stepSeconds(0.5);
    const engine::FramePixels daily = m_drawing.readFrame();
    EXPECT_TRUE(writeScreenshot(daily, "TaskDailyScene"));
    EXPECT_GT(litSamples(daily), 300);
}

} // namespace
