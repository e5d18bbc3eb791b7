/*
 * Drives single rows of the task list from the tap to the result: the tests decode a built list,
 * open the task screen, tap a row's button and check the request that reaches the loopback server.
 * The reply is then stepped through frame by frame, and the outcome is read from the shared task
 * and map data, the row's fields, the toasts and the frame's content. A reply has to be set before
 * the tap or the frames that lead to its request, because the server answers with what was set
 * last. Player level, guide state and the data managers are shared objects, so a test sets what it
 * depends on before the screen opens.
 */
#include "TaskFixture.h"

#include "Data/CopyDataManager.h"
#include "Data/CurrentTask.h"
#include "Data/HeaderData.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/Task/TaskDesc.h"
#include "Scene/Task/TaskViewUtil.h"

#include "support/CopyReplies.h"
#include "support/TouchInjector.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

namespace {

using tasktest::addAward;
using tasktest::addTask;
using tasktest::listReply;
using tasktest::redirect;
using tasktest::refusal;
using tasktest::taskReply;

CopyDataManager& copyData()
{
    return *GameDataManager::shareManager()->getCopyDataManager();
}

// Opens the task screen on a list built by the test and hands back one row of it. Tests assert
// that the row is not null before they use it.
class TaskItemTest : public TaskFixture {
protected:
    // Level 30 is above both limits the tests touch, the minimum level 15 of a task and the 20
    // from which the hand is gone. Tests about levels overwrite it before they open the screen.
    void SetUp() override { player().level = 30; }

    // The screen on one list of the tasks the builder adds.
    TaskItem* openWith(const std::function<void(TaskResponse&)>& build, unsigned int row = 0)
    {
        // The list starts without tasks, so the order in which the builder adds them is the row
        // index: the first added task is row 0.
        TaskResponse list = listReply(0);
        build(list);
        // A gtest ASSERT needs a function returning void, so this helper can only record the
        // failure.
        EXPECT_NE(nullptr, openTaskScreen(list));
        return rowAt(row);
    }
    static engine::ControlButton* button(TaskItem* row, const char* name)
    {
        return member<engine::ControlButton>(row, name);
    }
};

TEST_F(TaskItemTest, TheRowShowsItsStarsAttributeAwardsAndTheButtonOfItsState)
{
    // Row 0 gets stars and awards while row 1 gets neither, so pointing the same row at task 1
    // later shows whether the old content is cleared.
    TaskItem* row = openWith([](TaskResponse& list) {
        TaskCfgBuf* five = addTask(list, "five", TaskEnum_TaskStateTypeBuf_START_TASK);
        five->set_star(5);
        addAward(*five, StoreEnum_GoodsTypeBuf_TOOL, 2, 1);
        addAward(*five, StoreEnum_GoodsTypeBuf_ATTRIBUTE, 40, 2);
        addAward(*five, StoreEnum_GoodsTypeBuf_ATTRIBUTE, 9, 3);
        addTask(list, "none", TaskEnum_TaskStateTypeBuf_OVERDUE);
    });
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("Task five", text(row, "m_GiftContent"));
    // A star value of 5 lights all three of these sprites.
    for (const char* star : {"m_Star1", "m_Star2", "m_Star3"}) EXPECT_TRUE(shown(row, star)) << star;
    EXPECT_FALSE(shown(row, "m_Attribute1")) << "goods of another type leave their slot hidden";
    EXPECT_FALSE(shown(row, "m_AttributeAdd1"));
    // Slots follow the position of the award, not a count of the attribute awards: the tool comes
    // first and leaves slot 1 dark, so the attribute award of 40 appears in slot 2 as "+40".
    EXPECT_TRUE(shown(row, "m_Attribute2"));
    EXPECT_EQ("+40", text(row, "m_AttributeAdd2"));

    // The buttons expected for one state. At most one of them is visible, and an overdue or drawn
    // task shows none of the three.
    struct StateCase {
        TaskEnum_TaskStateTypeBuf state;
        bool take, go, notLevel;
    };
    const StateCase states[] = {
        {TaskEnum_TaskStateTypeBuf_START_TASK, true, false, false},
        {TaskEnum_TaskStateTypeBuf_OVERDUE, false, false, false},
        {TaskEnum_TaskStateTypeBuf_UNDERWAY, false, true, false},
        {TaskEnum_TaskStateTypeBuf_DRAW_AWARD, false, false, false},
        {TaskEnum_TaskStateTypeBuf_NOT_ENOUGH_LEVEL, false, false, true},
    };
    for (const StateCase& c : states) {
        SCOPED_TRACE(c.state);
        // The state is changed in the held data of task 1, then the view that was opened for task
        // 0 is redrawn with index 1. One row object therefore passes through all five states, and
        // a button left over from the previous state would fail the next case.
        taskData().changeTaskItemStatueByIndex(c.state, 1);
        row->updateTaskItemMessage(1);
        EXPECT_EQ(c.take, shown(row, "m_OnGetTaskButton"));
        EXPECT_EQ(c.go, shown(row, "m_OnGoToDoButton"));
        EXPECT_EQ(c.notLevel, shown(row, "m_OnNotLevelButton"));
        // Task 1 has no stars, so those lit for task 0 must have gone dark.
        for (const char* star : {"m_Star1", "m_Star2", "m_Star3"}) EXPECT_FALSE(shown(row, star));
    }
}

TEST_F(TaskItemTest, ADrawnTaskCarriesOneTiltedStampThatGoesWhenTheRowShowsAnotherTask)
{
    TaskItem* row = openWith([](TaskResponse& list) {
        addTask(list, "drawn", TaskEnum_TaskStateTypeBuf_DRAW_AWARD);
        addTask(list, "fresh", TaskEnum_TaskStateTypeBuf_START_TASK);
    });
    ASSERT_NE(nullptr, row);
    // Opening the screen has already drawn this row once, so this is a second draw of the same
    // finished task.
    row->updateTaskItemMessage(0);
    int stamps = 0;
    // Each comparison adds 0 or 1, which counts the children that carry the stamp's tag. A lookup
    // by tag would find one stamp and miss a duplicate.
    for (engine::Node* child : row->getChildren()) stamps += child->getTag() == TaskViewUtil::kCompletedStampTag;
    EXPECT_EQ(1, stamps) << "redrawing does not stack a second stamp";
    engine::Node* stamp = row->getChildByTag(TaskViewUtil::kCompletedStampTag);
    ASSERT_NE(nullptr, stamp);
    EXPECT_EQ(315.0f, stamp->getRotation());
    // The stamp takes the place of the go button, which is hidden in this state.
    EXPECT_EQ(button(row, "m_OnGoToDoButton")->getPosition(), stamp->getPosition());
    // The same row now shows task 1, which is not drawn, so the stamp has to leave and the take
    // button has to come back.
    row->updateTaskItemMessage(1);
    EXPECT_EQ(nullptr, row->getChildByTag(TaskViewUtil::kCompletedStampTag));
    EXPECT_TRUE(shown(row, "m_OnGetTaskButton"));
}

TEST_F(TaskItemTest, APlayerBelowTheTasksLevelGetsTheLevelToastAndNothingIsSent)
{
    // Level 10 against the task's minimum of 15 is refused by the client itself; the number in the
    // toast is the task's minimum, not the player's level.
    player().level = 10;
    TaskItem* row = openWith([](TaskResponse& list) { addTask(list, "high")->set_minlevel(15); });
    ASSERT_NE(nullptr, row);
    // Counted after the screen is open, so that just the traffic caused by the tap can change the
    // number.
    const std::size_t before = server().requestCount();
    tap(button(row, "m_OnGetTaskButton"));
    // A request that must not happen cannot be waited for, so a few frames give it the chance to
    // go out.
    m_engine.stepFrames(5);
    EXPECT_EQ(before, server().requestCount());
    EXPECT_TRUE(toastShown("需要达到15级才能领取该任务"));
}

TEST_F(TaskItemTest, TakingATaskPutsItUnderWayAndOpensItsDescriptionWithTheTakenMessageOnce)
{
    // Row 1 is used so that the index and id checked below differ from those of the first row.
    TaskItem* row = openWith([](TaskResponse& list) {
        addTask(list, "t0");
        addTask(list, "t1");
    }, 1);
    ASSERT_NE(nullptr, row);
    replyWith(kTaskService, taskReply(TaskEnum_TaskRequestType_DRAW_TASK));
    TaskRequest sent = sentAfter([&] { tap(button(row, "m_OnGetTaskButton")); });
    EXPECT_EQ(TaskEnum_TaskRequestType_DRAW_TASK, sent.requesttype());
    EXPECT_EQ(TaskEnum_TaskTypeBuf_INDEX_ALL, sent.tasktype());
    EXPECT_EQ("t1", sent.taskid());
    EXPECT_EQ(0, sent.pageno());

    // Set after the take request has reached the server and before more frames run, so the detail
    // request that follows a successful take finds its answer.
    TaskResponse detail = taskReply(TaskEnum_TaskRequestType_TASK_DETAIL);
    addTask(detail, "t1", TaskEnum_TaskStateTypeBuf_UNDERWAY);
    replyWith(kTaskService, detail);
    ASSERT_TRUE(stepUntil([&] { return lastRequestIs(TaskEnum_TaskRequestType_TASK_DETAIL); }));
    // No new list was sent, so the held entry itself has been moved to under way.
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_UNDERWAY, taskData().getTaskItemDataAt(1)->state);
    EXPECT_EQ(1, taskData().selectedItemIndex);
    EXPECT_EQ("t1", lastRequest<TaskRequest>(kTaskService).taskid());
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<TaskDesc>() != nullptr; }));
    // The toast is looked for one frame after the description has appeared.
    m_engine.stepFrame();
    EXPECT_TRUE(toastShown("成功接受任务"));
    // The flag is cleared once the message has been shown, so a description opened later does not
    // repeat it.
    EXPECT_FALSE(taskData().showTakeTaskMessage);
    // The row is looked up again, so the check does not depend on the table having kept the
    // earlier row object.
    EXPECT_TRUE(shown(rowAt(1), "m_OnGoToDoButton"));
}

TEST_F(TaskItemTest, ADrawnAwardFetchesTheSelectedTypeAgainClosesThePopUpsAndSaysSo)
{
    TaskItem* row = openWith([](TaskResponse& list) { addTask(list, "drawn", TaskEnum_TaskStateTypeBuf_DRAW_AWARD); });
    ASSERT_NE(nullptr, row);
    replyWith(kTaskService, taskReply(TaskEnum_TaskRequestType_DRAW_TASK_AWARD));
    // No button shows for a drawn task; the handler is what each button runs.
    TaskRequest sent = sentAfter([&] { row->onTaskTypeButton(nullptr, 0); });
    EXPECT_EQ(TaskEnum_TaskRequestType_DRAW_TASK_AWARD, sent.requesttype());
    EXPECT_EQ("drawn", sent.taskid());
    // Answers the list request that the row sends by itself after a successful draw.
    replyWith(kTaskService, listReply(2));
    ASSERT_TRUE(stepUntil([&] { return lastRequestIs(TaskEnum_TaskRequestType_TASK); }));
    sent = lastRequest<TaskRequest>(kTaskService);
    EXPECT_EQ(TaskEnum_TaskTypeBuf_INDEX_ALL, sent.tasktype());
    // The list is fetched from its first page, not from a page already reached.
    EXPECT_EQ(1, sent.pageno());
    ASSERT_TRUE(stepUntil([] { return toastShown("领取成功"); }));
    // The held list had one task and the reply has two. Two cells mean the reply replaced the
    // list; appending would have given three.
    EXPECT_EQ(2u, cellCount(taskScreen()->getItemTable()));
    // Checked while the toast is still shown, so a toast does not count as a sub layer.
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
}

TEST_F(TaskItemTest, GoingToANormalMapAimsAtTheCheckPointAndOpensTheDungeonOrShowsTheMapsReason)
{
    // Two tasks under way: "go" names its map, while "no-params" has the same command without a
    // map id.
    auto underway = [](TaskResponse& list) {
        TaskCfgBuf* task = addTask(list, "go", TaskEnum_TaskStateTypeBuf_UNDERWAY);
        task->set_eventcode("cp3");
        task->set_completeprogress(1);
        task->set_totalprogress(3);
        redirect(*task, TaskEnum_SceneTypeBuf_NORMAL_COPY, {"map-1"});
        addTask(list, "no-params", TaskEnum_TaskStateTypeBuf_UNDERWAY)
            ->mutable_redirectaction()
            ->set_taskcommand(TaskEnum_SceneTypeBuf_NORMAL_COPY);
    };
    TaskItem* row = openWith(underway);
    ASSERT_NE(nullptr, row);
    const std::size_t before = server().requestCount();
    tap(button(rowAt(1), "m_OnGoToDoButton"));
    m_engine.stepFrames(5);
    EXPECT_EQ(before, server().requestCount()) << "a dungeon task without its map sends nothing";

    // An earlier task reply said HAD_GET: the map's own refusal still shows, and the held
    // description keeps its state.
    TaskResponse detail = taskReply(TaskEnum_TaskRequestType_TASK_DETAIL);
    addTask(detail, "go", TaskEnum_TaskStateTypeBuf_START_TASK);
    ASSERT_TRUE(taskData().decodeTaskDescData(testsupport::contentOf(detail)));
    // The refusal makes the decoder return false, but the description decoded just before stays
    // held, as the state check further down confirms.
    ASSERT_FALSE(taskData().decodeTaskDescData(
        testsupport::contentOf(refusal(TaskEnum_TaskRequestType_TASK_DETAIL, "", TaskEnum_TaskResultTypeBuf_HAD_GET))));
    MapResponse refused = copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, MapEnum_MapResultType_Fail);
    refused.set_failreason("map closed");
    replyWith(kMapService, refused);
    // Set to true beforehand, so that finding it false after the tap proves the row reset it.
    copyData().enteredByExperience = true;
    // The wait is for a map request, since the default command would wait for a task request.
    MapRequest sent = sentAfter<MapRequest>([&] { tap(button(row, "m_OnGoToDoButton")); }, kMapService);
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, sent.requesttype());
    EXPECT_EQ("map-1", sent.mapnodeid());
    // The target is taken from the task before the map opens: event code "cp3" becomes the check
    // point, progress 1 the completed part and total 3 the attack number, which is the whole total
    // and not the 2 that remain.
    EXPECT_EQ("cp3", copyData().getCheckPointId());
    EXPECT_EQ(1, copyData().getCompleteProgress());
    EXPECT_EQ(3, copyData().getAttackNumber());
    EXPECT_FALSE(copyData().enteredByExperience);
    ASSERT_TRUE(stepUntil([] { return toastShown("map closed"); }));
    EXPECT_NE(nullptr, taskScreen());
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_START_TASK, taskData().getTaskDescDataAt()->state);

    // The same row is tapped again, now with a map that opens. The dungeon then replaces the task
    // screen as the frame's content, so the row is not used after this.
    MapResponse index = copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
    copytest::addCheckPoint(index, "cp3");
    replyWith(kMapService, index);
    sentAfter<MapRequest>([&] { tap(button(row, "m_OnGoToDoButton")); }, kMapService);
    ASSERT_TRUE(stepUntil([] {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame && dynamic_cast<CopyScene*>(frame->getContentLayer());
    }));
}

TEST_F(TaskItemTest, AnEliteTaskOpensTheFirstMapWhoseIdBeginsWithItsParameterAndIgnoresAnotherReply)
{
    TaskItem* row = openWith([](TaskResponse& list) {
        redirect(*addTask(list, "elite", TaskEnum_TaskStateTypeBuf_UNDERWAY), TaskEnum_SceneTypeBuf_ELITE_COPY, {"e-1"});
    });
    ASSERT_NE(nullptr, row);
    auto eliteList = [](std::initializer_list<const char*> ids) {
        MapResponse reply = copytest::mapReply(MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
        for (const char* id : ids) reply.add_mapbuf()->set_mapid(id);
        return reply;
    };
    // A reply under another command is not the map list.
    replyWithBytes(kMapService, testsupport::okReply(kTaskService, testsupport::contentOf(eliteList({"e-1"}))));
    MapRequest sent = sentAfter<MapRequest>([&] { tap(button(row, "m_OnGoToDoButton")); }, kMapService);
    EXPECT_EQ(MapEnum_MapRequestType_ELITECOPY_MAP_LIST, sent.requesttype());
    // Any reply takes the overlay away: until then the reply is still on its way.
    ASSERT_TRUE(stepUntil([] { return !ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag); }));
    // With the overlay gone the reply has been handled; the extra frames would let a wrongly
    // opened map appear.
    m_engine.stepFrames(10);
    // The ignored reply did hold "e-1", so a size of 0 shows that its content was never decoded.
    EXPECT_EQ(0, copyData().getCopyMapEliteSize());
    EXPECT_NE(nullptr, taskScreen());

    // Neither id begins with "e-1". The list is decoded, as its size of 2 shows, but there is no
    // map to open.
    replyWith(kMapService, eliteList({"x-1", "y-2"}));
    sentAfter<MapRequest>([&] { tap(button(row, "m_OnGoToDoButton")); }, kMapService);
    ASSERT_TRUE(stepUntil([] { return copyData().getCopyMapEliteSize() == 2; }));
    m_engine.stepFrames(3);
    EXPECT_NE(nullptr, taskScreen()) << "no matching map opens nothing";
    EXPECT_TRUE(toasts().empty());

    // "x-1" does not match and "e-10" is the first id that begins with "e-1". Placing it before
    // the exact id tells a prefix match from an equal one.
    replyWith(kMapService, eliteList({"x-1", "e-10", "e-1"}));
    sentAfter<MapRequest>([&] { tap(button(row, "m_OnGoToDoButton")); }, kMapService);
    ASSERT_TRUE(stepUntil([] { return taskScreen() == nullptr; }));
    EXPECT_EQ("e-1", copyData().getEliteMapNodeId()) << "the parameter, not the longer id it matched";
}

TEST_F(TaskItemTest, TheFirstRowOfALowLevelPlayerOutsideTheGuideCarriesTheHand)
{
    // One opening of the screen: the player's level, the guide type, where -1 is outside the
    // guide, and whether row 0 carries the hand.
    struct HandCase {
        int level;
        int guideType;
        bool hand;
    };
    CurrentTask* current = GameDataManager::shareManager()->getHeaderData()->currentTask;
    current->state = TaskEnum_TaskStateTypeBuf_START_TASK;
    // Levels 19 and 20 stand on either side of the limit. Level 5 would qualify by level, but
    // guide type 0 puts the player inside the guide, so there is no hand.
    for (const HandCase& c : {HandCase{19, -1, true}, HandCase{20, -1, false}, HandCase{5, 0, false}}) {
        SCOPED_TRACE(c.level);
        player().level = c.level;
        player().guideType = c.guideType;
        player().guideStep = 0;
        // The player's values are set before this call because the rows are built while the screen
        // opens.
        openWith([](TaskResponse& list) {
            addTask(list, "a");
            addTask(list, "b");
        });
        EXPECT_EQ(c.hand, rowAt(0)->getChildByTag(TaskItem::kGuideHandTag) != nullptr);
        EXPECT_EQ(nullptr, rowAt(1)->getChildByTag(TaskItem::kGuideHandTag));
        // Clears the sub layers so that the next case does not open beneath them.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

// Rows sit at the first pop-up's priority; the newest registration is served first, so a row
// added again under an open description must still lose the touch to it.
TEST_F(TaskItemTest, ARowAddedAgainUnderAnOpenDescriptionDoesNotTakeItsTouches)
{
    TaskItem* row = openWith([](TaskResponse& list) { addTask(list, "t0"); });
    ASSERT_NE(nullptr, row);
    // The description is shown directly from held data, without a request, so the detail has to be
    // decoded first.
    ASSERT_TRUE(taskData().decodeTaskDescData(testsupport::contentOf([] {
        TaskResponse detail = taskReply(TaskEnum_TaskRequestType_TASK_DETAIL);
        addTask(detail, "t0", TaskEnum_TaskStateTypeBuf_OVERDUE);
        return detail;
    }())));
    TaskSceneManager::shareManager()->showTaskDesc();
    m_engine.stepFrames(2);
    ASSERT_NE(nullptr, newestOnRunningScene<TaskDesc>());

    // Keeps a reference while the row has no parent. Without it, removing the row could release
    // the last one and leave addChild with a dead pointer.
    engine::Retained<engine::Node> kept;
    kept = row;
    engine::Node* parent = row->getParent();
    parent->removeChild(row, engine::Cleanup::No);
    parent->addChild(row);
    const std::size_t before = server().requestCount();
    tap(button(row, "m_OnGetTaskButton"));
    m_engine.stepFrames(5);
    // A row that took this tap would have sent a request to take the task, so an unchanged count
    // means the tap did not reach its button.
    EXPECT_EQ(before, server().requestCount());
}

} // namespace
