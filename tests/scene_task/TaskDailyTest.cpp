/*
 * Checks the daily list inside the task screen: how it is filled, what its rows and buttons ask of
 * the server, and how a row changes once the answer is in. openDaily opens the screen, sets a
 * daily reply and taps the daily type, after which the cases work on live rows. Row 0 holds an
 * explanation, so the task at data index 0 sits in row 1 and the one at index 1 in row 2. Where
 * one answer leads to a further request, the second reply is set only after the first request has
 * been seen.
 */
#include "TaskFixture.h"

#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Task/TaskDailyDescPart.h"
#include "Scene/Task/TaskDailyItem.h"
#include "Scene/Task/TaskDailyScene.h"
#include "Scene/Task/TaskDesc.h"
#include "Scene/Task/TaskSwitchItem.h"
#include "Scene/Task/TaskViewUtil.h"

#include "engine/ui/ControlButton.h"

#include "storeService.pb.h"

#include <gtest/gtest.h>

namespace {

using tasktest::addAward;
using tasktest::addTask;
using tasktest::listReply;
using tasktest::refusal;
using tasktest::taskReply;

class TaskDailyTest : public TaskFixture {
protected:
    // The task screen with the daily type chosen on a list of the tasks the builder adds.
    TaskDailyScene* openDaily(const std::function<void(TaskResponse&)>& build)
    {
        EXPECT_NE(nullptr, openTaskScreen(listReply(1)));
        TaskResponse daily = listReply(0);
        // These two numbers reach the header text as 1/5, whatever number of tasks the builder
        // adds.
        daily.set_dailytasktodaycount(1);
        daily.set_dailytaskallcount(5);
        // The builder runs last on a list without tasks, so it alone decides how many rows there
        // are.
        build(daily);
        replyWith(kTaskService, daily);
        tap(itemAt<TaskTypeItem>(taskScreen()->getTypeTable(), 3));
        EXPECT_TRUE(stepUntil([] { return taskScreen()->getDailyScene() != nullptr; }));
        m_engine.stepFrames(2);
        return taskScreen()->getDailyScene();
    }
    static TaskSwitchItem* switcherAt(unsigned int row)
    {
        return itemAt<TaskSwitchItem>(taskScreen()->getDailyScene()->getList(), row);
    }
    // Gives null for the explanation row as well as for a row without a switcher, because the
    // switcher of row 0 holds a description part and no item.
    static TaskDailyItem* dailyRow(unsigned int row)
    {
        TaskSwitchItem* switcher = switcherAt(row);
        return switcher ? switcher->getTaskDailyItem() : nullptr;
    }
    static void addTwo(TaskResponse& daily)
    {
        addTask(daily, "d0");
        addTask(daily, "d1");
    }
};

TEST_F(TaskDailyTest, TheHeaderCountsTheDayAndTheFirstRowExplains)
{
    TaskDailyScene* daily = openDaily(addTwo);
    ASSERT_NE(nullptr, daily);
    engine::Node* header = daily->getChildByTag(TaskDailyScene::kHeaderTag);
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(engine::Size(480, 485), header->getContentSize());
    engine::Label* counts = nullptr;
    // The label is found by its type, and the last one among the children is kept.
    for (engine::Node* child : header->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) counts = label;
    }
    ASSERT_NE(nullptr, counts);
    EXPECT_EQ("今日已完成日常任务：1/5", counts->getString());
    EXPECT_EQ(engine::Point(465, 475), counts->getPosition());
    EXPECT_EQ(engine::Size(480, 435), daily->getList()->getViewSize());
    // The size is asked of the list's owner directly, for index 1, which is a task row and not the
    // explanation.
    EXPECT_EQ(engine::Size(456, 185), daily->tableCellSizeForIndex(daily->getList(), 1));
    // A switcher carries one of its two parts: row 0 has the explanation and no task item, which
    // is why the tasks start at row 1.
    ASSERT_NE(nullptr, switcherAt(0)->getTaskDailyDescPart());
    EXPECT_EQ(nullptr, switcherAt(0)->getTaskDailyItem());
    EXPECT_EQ("Task d0", text(dailyRow(1), "m_TaskName"));
    EXPECT_EQ("Task d1", text(dailyRow(2), "m_TaskName"));

    const std::size_t before = server().requestCount();
    // The touch handler is called directly with the cell of row 0. The request count was taken
    // just before, so a request sent within the next five frames would show as a difference.
    daily->tableCellTouched(daily->getList(), daily->getList()->cellAtIndex(0));
    m_engine.stepFrames(5);
    EXPECT_EQ(before, server().requestCount()) << "the explanation row asks for nothing";
}

TEST_F(TaskDailyTest, WithoutDailyTasksTheListHasNoRowsAtAll)
{
    TaskDailyScene* daily = openDaily([](TaskResponse&) {});
    ASSERT_NE(nullptr, daily);
    // The explanation row comes only together with tasks: an empty list has 0 rows, not 1.
    EXPECT_EQ(0u, cellCount(daily->getList()));
}

TEST_F(TaskDailyTest, TouchingARowOpensItsDescriptionAndAnAwardThereRefreshesTheDailyList)
{
    TaskDailyScene* daily = openDaily(addTwo);
    ASSERT_NE(nullptr, daily);
    TaskResponse detail = taskReply(TaskEnum_TaskRequestType_TASK_DETAIL);
    // The state has to be the award one, since the description's award button is tapped further
    // down.
    addTask(detail, "d1", TaskEnum_TaskStateTypeBuf_DRAW_AWARD);
    replyWith(kTaskService, detail);
    const TaskRequest sent = sentAfter([&] { tap(member<engine::Label>(dailyRow(2), "m_TaskName")); });
    EXPECT_EQ(TaskEnum_TaskRequestType_TASK_DETAIL, sent.requesttype());
    EXPECT_EQ(TaskEnum_TaskTypeBuf_DAILY_TASKS, sent.tasktype());
    EXPECT_EQ("d1", sent.taskid());
    // A description request carries page 0, while taking, completing and reloading in the other
    // cases carry page 1.
    EXPECT_EQ(0, sent.pageno());
    TaskDesc* desc = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (desc = newestOnRunningScene<TaskDesc>()) != nullptr; }));
    EXPECT_EQ("d1", desc->getTaskId());
    m_engine.stepFrames(2);

    replyWith(kTaskService, taskReply(TaskEnum_TaskRequestType_DRAW_TASK_AWARD));
    sentAfter([&] { tap(member<engine::ControlButton>(desc, "m_OnGetAwardButton")); });
    // Set after the award request has gone out, so that it answers the list request the award
    // leads to. Its single task gives the two cells counted below: the explanation and one row.
    replyWith(kTaskService, listReply(1));
    ASSERT_TRUE(stepUntil([&] { return lastRequestIs(TaskEnum_TaskRequestType_TASK); }));
    EXPECT_EQ(TaskEnum_TaskTypeBuf_DAILY_TASKS, lastRequest<TaskRequest>(kTaskService).tasktype());
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<TaskDesc>() == nullptr; }));
    EXPECT_EQ(2u, cellCount(daily->getList())) << "the daily list shows the refreshed tasks";
}

TEST_F(TaskDailyTest, ARowShowsItsStarsAttributesAndStateAndOneStampWhenDrawn)
{
    TaskDailyScene* daily = openDaily([](TaskResponse& list) {
        TaskCfgBuf* task = addTask(list, "d0", TaskEnum_TaskStateTypeBuf_UNDERWAY);
        task->set_star(5);
        // The second award is a tool, so the second attribute slot stays hidden; the attribute at
        // the third place does not move up to fill it.
        addAward(*task, StoreEnum_GoodsTypeBuf_ATTRIBUTE, 12, 1);
        addAward(*task, StoreEnum_GoodsTypeBuf_TOOL, 1, 1);
        addAward(*task, StoreEnum_GoodsTypeBuf_ATTRIBUTE, 30, 1);
        addTask(list, "d1", TaskEnum_TaskStateTypeBuf_DRAW_AWARD);
    });
    ASSERT_NE(nullptr, daily);
    TaskDailyItem* row = dailyRow(1);
    // Five stars on the task still light just the three star nodes the row has.
    for (const char* star : {"m_Star1", "m_Star2", "m_Star3"}) EXPECT_TRUE(shown(row, star));
    EXPECT_EQ("+12", text(row, "m_AttributeAdd1"));
    EXPECT_FALSE(shown(row, "m_Attribute2"));
    EXPECT_TRUE(shown(row, "m_OnAlreadyTakeButton"));
    EXPECT_FALSE(shown(row, "m_OnTakeTaskButton"));

    TaskDailyItem* drawn = dailyRow(2);
    // Filling the row again must not add a second stamp on top of the one from the first fill. The
    // argument 2 is the table row, which shows the task at data index 1.
    drawn->updateTaskItemMessage(2);
    int stamps = 0;
    // The comparison adds 1 for a child with the stamp tag and 0 for others, so the sum is the
    // number of stamps.
    for (engine::Node* child : drawn->getChildren()) stamps += child->getTag() == TaskViewUtil::kCompletedStampTag;
    EXPECT_EQ(1, stamps);
    EXPECT_EQ(315.0f, drawn->getChildByTag(TaskViewUtil::kCompletedStampTag)->getRotation());
    // In this state the stamp takes the place of the buttons, the award button included.
    EXPECT_FALSE(shown(drawn, "m_OnTakeTaskButton"));
    EXPECT_FALSE(shown(drawn, "m_OnAlreadyTakeButton"));
    EXPECT_FALSE(shown(drawn, "m_OnGetAwardButton"));
}

TEST_F(TaskDailyTest, TakingARowAsksForThatRowsOwnDescription)
{
    TaskDailyScene* daily = openDaily(addTwo);
    ASSERT_NE(nullptr, daily);
    // The list's selection is another row.
    replyWith(kTaskService, refusal(TaskEnum_TaskRequestType_TASK_DETAIL, "later"));
    // Touching row 1 selects d0, and the refusal keeps its description from opening. The take
    // below therefore comes from a row that is not the selected one, and a handler relying on the
    // selection would send d0.
    sentAfter([&] { tap(member<engine::Label>(dailyRow(1), "m_TaskName")); });
    ASSERT_TRUE(stepUntil([] { return toastShown("later"); }));

    replyWith(kTaskService, taskReply(TaskEnum_TaskRequestType_DRAW_TASK));
    TaskRequest sent = sentAfter([&] { tap(member<engine::ControlButton>(dailyRow(2), "m_OnTakeTaskButton")); });
    EXPECT_EQ(TaskEnum_TaskRequestType_DRAW_TASK, sent.requesttype());
    EXPECT_EQ(TaskEnum_TaskTypeBuf_DAILY_TASKS, sent.tasktype());
    EXPECT_EQ("d1", sent.taskid());
    EXPECT_EQ(1, sent.pageno());
    // A successful take leads straight to a description request, which must name the same task as
    // the take did.
    ASSERT_TRUE(stepUntil([&] { return lastRequestIs(TaskEnum_TaskRequestType_TASK_DETAIL); }));
    EXPECT_EQ("d1", lastRequest<TaskRequest>(kTaskService).taskid());
    // Data index 1 belongs to table row 2; the record and the visible button have to change
    // together.
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_UNDERWAY, taskData().getTaskItemDataAt(1)->state);
    EXPECT_TRUE(shown(dailyRow(2), "m_OnAlreadyTakeButton"));
}

TEST_F(TaskDailyTest, CompleteNowAndRefreshGoThroughTheConfirmBox)
{
    TaskDailyScene* daily = openDaily(addTwo);
    ASSERT_NE(nullptr, daily);
    // This pointer is used to the end of the case, so the checks also show that the same row
    // object is refilled after each answer.
    TaskDailyItem* row = dailyRow(2);
    tap(member<engine::ControlButton>(row, "m_OnNowOverButton"));
    YesNoBox* box = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (box = newestOnRunningScene<YesNoBox>()) != nullptr; }));
    // Both buttons open the same kind of box, and its command is what tells completing from
    // refreshing when the player confirms.
    EXPECT_EQ(YesNoBox::kTaskDailyComplete, box->getRequestCmd());
    EXPECT_EQ("确定花费元宝立即完成该日常任务吗？", text(box, "m_Question"));
    m_engine.stepFrame();
    replyWith(kTaskService, taskReply(TaskEnum_TaskRequestType_COMPLETE_NOW));
    TaskRequest sent = sentAfter([&] { tap(member<engine::ControlButton>(box, "m_Confirm")); });
    EXPECT_EQ(TaskEnum_TaskRequestType_COMPLETE_NOW, sent.requesttype());
    EXPECT_EQ("d1", sent.taskid());
    EXPECT_EQ(1, sent.pageno());
    // The answer carries no new list, so the row and its record are changed locally: the stamp
    // appears and the task at index 1 moves to the award state.
    ASSERT_TRUE(stepUntil([&] { return row->getChildByTag(TaskViewUtil::kCompletedStampTag) != nullptr; }));
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_DRAW_AWARD, taskData().getTaskItemDataAt(1)->state);

    tap(member<engine::ControlButton>(row, "m_OnRefreshButton"));
    ASSERT_TRUE(stepUntil([&] { return (box = newestOnRunningScene<YesNoBox>()) != nullptr; }));
    EXPECT_EQ(YesNoBox::kTaskDailyRefresh, box->getRequestCmd());
    m_engine.stepFrame();
    // A refresh is answered with a whole list, in which d0 keeps its place and n1 stands where d1
    // was.
    TaskResponse refreshed = listReply(0);
    addTask(refreshed, "d0");
    addTask(refreshed, "n1");
    replyWith(kTaskService, refreshed);
    sent = sentAfter([&] { tap(member<engine::ControlButton>(box, "m_Confirm")); });
    EXPECT_EQ(TaskEnum_TaskRequestType_REFLESH_TASK, sent.requesttype());
    // The request names the task being replaced, not the one that comes in its place.
    EXPECT_EQ("d1", sent.taskid());
    ASSERT_TRUE(stepUntil([&] { return text(row, "m_TaskName") == "Task n1"; }));
    // The stamp belonged to d1, so refilling the row with n1 has to take it away; otherwise the
    // new task would look completed.
    EXPECT_EQ(nullptr, row->getChildByTag(TaskViewUtil::kCompletedStampTag));
    EXPECT_EQ("Task d0", text(dailyRow(1), "m_TaskName"));

    tap(member<engine::ControlButton>(row, "m_OnNowOverButton"));
    ASSERT_TRUE(stepUntil([&] { return (box = newestOnRunningScene<YesNoBox>()) != nullptr; }));
    m_engine.stepFrame();
    // Counted after the box has opened, so that only a request caused by the cancel button could
    // raise it.
    const std::size_t before = server().requestCount();
    tap(member<engine::ControlButton>(box, "m_Cancel"));
    m_engine.stepFrames(5);
    EXPECT_EQ(before, server().requestCount()) << "cancel only closes the box";
}

TEST_F(TaskDailyTest, ADrawnAwardReloadsTheDailyListAndARefusalIsToastedOnTheTaskScreen)
{
    TaskDailyScene* daily = openDaily([](TaskResponse& list) {
        addTask(list, "d0", TaskEnum_TaskStateTypeBuf_START_TASK);
    });
    ASSERT_NE(nullptr, daily);
    TaskDailyItem* row = dailyRow(1);
    replyWith(kTaskService, refusal(TaskEnum_TaskRequestType_DRAW_TASK, "full today"));
    sentAfter([&] { tap(member<engine::ControlButton>(row, "m_OnTakeTaskButton")); });
    ASSERT_TRUE(stepUntil([] { return toastShown("full today"); }));
    // A refusal leaves the task untaken, so the button has to remain for another try.
    EXPECT_TRUE(shown(row, "m_OnTakeTaskButton"));

    replyWith(kTaskService, taskReply(TaskEnum_TaskRequestType_DRAW_TASK_AWARD));
    // The handler is called directly because a row in the award state keeps this button hidden and
    // offers nothing to tap.
    sentAfter([&] { row->onGetAwardButton(nullptr, 0); });
    TaskResponse reloaded = listReply(0);
    addTask(reloaded, "again");
    replyWith(kTaskService, reloaded);
    ASSERT_TRUE(stepUntil([&] { return lastRequestIs(TaskEnum_TaskRequestType_TASK); }));
    const TaskRequest sent = lastRequest<TaskRequest>(kTaskService);
    EXPECT_EQ(TaskEnum_TaskTypeBuf_DAILY_TASKS, sent.tasktype());
    // The reload asks for the first page of the daily list as a whole; the drawn task's id is not
    // sent along.
    EXPECT_EQ("", sent.taskid());
    EXPECT_EQ(1, sent.pageno());
    // The row pointer dates from before the reload, so this also shows that the cell was refilled
    // in place.
    ASSERT_TRUE(stepUntil([&] { return text(row, "m_TaskName") == "Task again"; }));
}

} // namespace
