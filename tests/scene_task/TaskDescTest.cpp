/*
 * Tests the task description panel: what it shows for a record, which button each task state
 * offers, and what those buttons send or change. openDesc decodes a detail reply straight into the
 * shared task data and has the navigator show the panel, so a case begins without a description
 * request of its own. From there a tap goes to the task or map service, and the answer is checked
 * in the data manager, the panel and the task screen beneath it. The player's level and guide step
 * are shared state that changes what the buttons do, so cases set them before they open or tap.
 */
#include "TaskFixture.h"

#include "Data/CopyDataManager.h"
#include "Data/GameAOPTips.h"
#include "Data/HeaderData.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/Task/TaskDesc.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

namespace {

using tasktest::addAward;
using tasktest::addTask;
using tasktest::listReply;
using tasktest::redirect;
using tasktest::taskReply;

class TaskDescTest : public TaskFixture {
protected:
    // Level 30 is above the minimum of 20 used in the level case, so the toast there appears only
    // once that case lowers the level to 12.
    void SetUp() override { player().level = 30; }

    // The task screen on tasks t0 .. t2, then the description of the task the builder makes.
    // A guide step of 0 or more starts guide type 0 there once the task screen runs.
    TaskDesc* openDesc(const std::function<void(TaskCfgBuf&)>& build, const char* id = "t0", int guideStep = -1)
    {
        EXPECT_NE(nullptr, openTaskScreen(listReply(3)));
        // Set after the task screen has opened and before the panel does, so the panel is the
        // first of the two to meet this step.
        if (guideStep >= 0) {
            player().guideType = 0;
            player().guideStep = guideStep;
        }
        TaskResponse detail = taskReply(TaskEnum_TaskRequestType_TASK_DETAIL);
        TaskCfgBuf* task = addTask(detail, id);
        build(*task);
        // The panel is filled from the decoded record, so decoding has to come before
        // showTaskDesc.
        EXPECT_TRUE(taskData().decodeTaskDescData(testsupport::contentOf(detail)));
        TaskSceneManager::shareManager()->showTaskDesc();
        m_engine.stepFrames(2);
        return newestOnRunningScene<TaskDesc>();
    }
    static engine::ControlButton* button(TaskDesc* desc, const char* name)
    {
        return member<engine::ControlButton>(desc, name);
    }
    std::size_t requestsNow() { return server().requestCount(); }
};

TEST_F(TaskDescTest, ThePanelShowsTheTaskWithEachRewardInTheSlotOfItsPlace)
{
    TaskDesc* desc = openDesc([](TaskCfgBuf& task) {
        task.set_tasktype(TaskEnum_TaskTypeBuf_BRANCH_TASKS);
        task.set_description("Long text");
        task.set_conditiondetails("Beat three");
        task.set_completeprogress(2);
        task.set_totalprogress(5);
        // Five tools take places 0 to 4 with counts 1 to 5. The panel has four goods slots, so
        // slot n shows count n and the fifth tool is left out; the attribute that follows sits at
        // place 5.
        for (int i = 0; i < 5; ++i) addAward(task, StoreEnum_GoodsTypeBuf_TOOL, i + 1, 1);
        addAward(task, StoreEnum_GoodsTypeBuf_ATTRIBUTE, 7, 2);
    });
    ASSERT_NE(nullptr, desc);
    EXPECT_EQ("支线任务", text(desc, "m_TaskType"));
    EXPECT_EQ("Task t0", text(desc, "m_TaskName"));
    EXPECT_EQ("(2/5)", text(desc, "m_TaskProgress"));
    EXPECT_EQ(234.0f, member<engine::Label>(desc, "m_TaskDetails")->getDimensions().width);
    EXPECT_EQ(400.0f, member<engine::Label>(desc, "m_TaskDesc")->getDimensions().width);
    // The builder sets no monster, so the record keeps 0, which stands for no picture.
    EXPECT_FALSE(shown(desc, "m_TaskMonster")) << "monster 0 is hidden";
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string n = std::to_string(slot);
        EXPECT_TRUE(shown(desc, ("m_GetGoods" + n).c_str()));
        EXPECT_TRUE(shown(desc, ("m_GetGoodsBG" + n).c_str()));
        EXPECT_EQ(n, text(desc, ("m_GetGoodsCount" + n).c_str()));
    }
    for (const char* attribute : {"m_Attribute1", "m_Attribute2", "m_Attribute3"}) {
        EXPECT_FALSE(shown(desc, attribute)) << "an attribute at place 5 has no slot";
    }

    // The open panel is refilled from a record built by hand, so anything left over from the first
    // fill would show up here.
    desc->updateTaskDescMessage([] {
        TaskDescData* record = TaskDescData::create();
        record->taskType = static_cast<TaskEnum_TaskTypeBuf>(7);
        record->monsterSpriteId = 1;
        // Place decides the slot and type decides the kind: the attribute comes third, so it goes
        // to m_Attribute3 and not m_Attribute1, and the third goods slot, filled a moment ago,
        // must be hidden again.
        for (auto type : {StoreEnum_GoodsTypeBuf_TOOL, StoreEnum_GoodsTypeBuf_TOOL, StoreEnum_GoodsTypeBuf_ATTRIBUTE}) {
            TaskGoodsData* goods = TaskGoodsData::create();
            goods->goodsType = type;
            goods->count = 9;
            record->awards->addObject(goods);
        }
        return record;
    }());
    EXPECT_EQ("", text(desc, "m_TaskType")) << "a type outside the five kinds leaves the line empty";
    EXPECT_TRUE(shown(desc, "m_Attribute3"));
    EXPECT_EQ("+9", text(desc, "m_AttributeAdd3"));
    EXPECT_FALSE(shown(desc, "m_Attribute1"));
    EXPECT_FALSE(shown(desc, "m_GetGoods3"));
    auto* monster = member<engine::Sprite>(desc, "m_TaskMonster");
    EXPECT_TRUE(monster->isVisible());
    const engine::Size& size = monster->getContentSize();
    // The side that exceeds its limit by the larger factor sets the scale, so the picture keeps
    // its proportions within 130 by 180. A 260 by 180 picture gives factors 2 and 1, so the scale
    // is 130 / 260 = 0.5 and it is drawn 130 by 90.
    const float fit = size.width / 130.0f > size.height / 180.0f ? 130.0f / size.width : 180.0f / size.height;
    EXPECT_FLOAT_EQ(fit, monster->getScale());
}

TEST_F(TaskDescTest, TheNavigatorKnowsTheOpenPanelUntilItLeavesTheStage)
{
    EXPECT_EQ(nullptr, TaskSceneManager::shareManager()->getTaskDesc());
    TaskDesc* first = openDesc([](TaskCfgBuf&) {});
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, TaskSceneManager::shareManager()->getTaskDesc());

    // The panel goes with all other sub-layers here, without its own close button, and the
    // navigator still has to forget it. A pointer kept past this would lead to a panel that is no
    // longer shown.
    ScenesManager::shareManage()->removeAllSubLayer();
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, TaskSceneManager::shareManager()->getTaskDesc());
}

TEST_F(TaskDescTest, EachStateShowsItsOneActionButton)
{
    struct StateCase {
        TaskEnum_TaskStateTypeBuf state;
        const char* shownButton;
    };
    const StateCase cases[] = {
        {TaskEnum_TaskStateTypeBuf_START_TASK, "m_OnGetTaskButton"},
        {TaskEnum_TaskStateTypeBuf_OVERDUE, nullptr},
        {TaskEnum_TaskStateTypeBuf_UNDERWAY, "m_OnGotoDoItButton"},
        {TaskEnum_TaskStateTypeBuf_DRAW_AWARD, "m_OnGetAwardButton"},
        {TaskEnum_TaskStateTypeBuf_NOT_ENOUGH_LEVEL, "m_OnNotLevelButton"},
    };
    // One panel passes through all the states, so each change must also hide the button of the
    // state before it.
    TaskDesc* desc = openDesc([](TaskCfgBuf&) {});
    ASSERT_NE(nullptr, desc);
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.state);
        desc->changeButton(c.state);
        for (const char* name : {"m_OnGetTaskButton", "m_OnGotoDoItButton", "m_OnGetAwardButton", "m_OnNotLevelButton"}) {
            // A null name makes the expected value false for each button, which is how the overdue
            // state demands that none is shown.
            EXPECT_EQ(c.shownButton && std::string(c.shownButton) == name, shown(desc, name)) << name;
        }
    }
}

TEST_F(TaskDescTest, ButtonsThatLeadNowhereSendNothingAndALowLevelGetsTheLevelToast)
{
    TaskDesc* desc = openDesc([](TaskCfgBuf& task) {
        task.set_state(TaskEnum_TaskStateTypeBuf_UNDERWAY);
        // The redirect points to an arena ranking, which is not a dungeon, so the button has no
        // map to ask for.
        redirect(task, TaskEnum_SceneTypeBuf_ARENA_RANK, {"x"});
    });
    ASSERT_NE(nullptr, desc);
    EXPECT_TRUE(shown(desc, "m_OnGotoDoItButton"));
    // This count serves all three taps below: none of them may send a request.
    std::size_t before = requestsNow();
    tap(button(desc, "m_OnGotoDoItButton"));
    m_engine.stepFrames(5);
    EXPECT_EQ(before, requestsNow()) << "an under-way task without a dungeon goes nowhere";

    // The record is edited in place, because the handler reads the state and the minimum level
    // from it at the moment of the tap. With level 30 against 20 the tap does nothing.
    taskData().getTaskDescDataAt()->state = TaskEnum_TaskStateTypeBuf_NOT_ENOUGH_LEVEL;
    taskData().getTaskDescDataAt()->minLevel = 20;
    desc->changeButton(TaskEnum_TaskStateTypeBuf_NOT_ENOUGH_LEVEL);
    tap(button(desc, "m_OnNotLevelButton"));
    m_engine.stepFrames(5);
    EXPECT_EQ(before, requestsNow()) << "a level already reached does nothing more";

    // 12 is below the minimum of 20, so the same button now answers with a toast that quotes the
    // minimum.
    player().level = 12;
    tap(button(desc, "m_OnNotLevelButton"));
    m_engine.stepFrames(2);
    EXPECT_TRUE(toastShown("需要达到20级才能领取该任务"));
    EXPECT_EQ(before, requestsNow());
}

TEST_F(TaskDescTest, TakingMarksTheTaskOfTheDescriptionsIdAndAHadGetIsASuccess)
{
    // Opened from the daily list: the selected index is 0, the task is the third.
    TaskDesc* desc = openDesc([](TaskCfgBuf& task) { task.set_state(TaskEnum_TaskStateTypeBuf_START_TASK); }, "t2");
    ASSERT_NE(nullptr, desc);
    // The result says the task had been taken before; it is handled like a fresh take, with the
    // same toast and the same state changes.
    replyWith(kTaskService, taskReply(TaskEnum_TaskRequestType_DRAW_TASK, TaskEnum_TaskResultTypeBuf_HAD_GET));
    const TaskRequest sent = sentAfter([&] { tap(button(desc, "m_OnGetTaskButton")); });
    EXPECT_EQ(TaskEnum_TaskRequestType_DRAW_TASK, sent.requesttype());
    EXPECT_EQ(TaskEnum_TaskTypeBuf_INDEX_ALL, sent.tasktype());
    EXPECT_EQ("t2", sent.taskid());
    ASSERT_TRUE(stepUntil([] { return toastShown("成功接受任务"); }));
    m_engine.stepFrame();
    // The task to mark is found by its id: t2 is entry 2, while the selected index still points to
    // entry 0, which must stay untouched.
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_UNDERWAY, taskData().getTaskItemDataAt(2)->state);
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_START_TASK, taskData().getTaskItemDataAt(0)->state);
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_UNDERWAY, taskData().getTaskDescDataAt()->state);
    EXPECT_TRUE(shown(desc, "m_OnGotoDoItButton"));
    EXPECT_FALSE(shown(desc, "m_OnGetTaskButton"));
    // The task screen's row under the panel is updated as well, so it is right once the panel
    // closes.
    EXPECT_TRUE(shown(rowAt(2), "m_OnGoToDoButton"));
}

TEST_F(TaskDescTest, ADrawnAwardQueuesTheAwardTipFirstRefreshesTheListsAndClosesThePanel)
{
    TaskDesc* desc = openDesc([](TaskCfgBuf& task) {
        task.set_state(TaskEnum_TaskStateTypeBuf_DRAW_AWARD);
        addAward(task, StoreEnum_GoodsTypeBuf_TOOL, 3, 1)->set_name("Potion");
    });
    ASSERT_NE(nullptr, desc);
    // This is the shared list of pending tips, so a tip added here competes with the one the award
    // creates.
    engine::Array* tips = GameDataManager::shareManager()->getHeaderData()->tipsList;
    GameAOPTips* waiting = GameAOPTips::create();
    waiting->type = ResponseHeader_AOPTips_TipsType_ROLE_UPGRADE;
    waiting->delay = true;
    tips->addObject(waiting);

    replyWith(kTaskService, taskReply(TaskEnum_TaskRequestType_DRAW_TASK_AWARD));
    TaskRequest sent = sentAfter([&] { tap(button(desc, "m_OnGetAwardButton")); });
    EXPECT_EQ(TaskEnum_TaskRequestType_DRAW_TASK_AWARD, sent.requesttype());
    // Replaces the award answer once the award request is out, so that the list request it leads
    // to gets two tasks instead of the three the screen opened with.
    replyWith(kTaskService, listReply(2));
    ASSERT_TRUE(stepUntil([&] { return lastRequestIs(TaskEnum_TaskRequestType_TASK); }));
    sent = lastRequest<TaskRequest>(kTaskService);
    EXPECT_EQ(TaskEnum_TaskTypeBuf_INDEX_ALL, sent.tasktype()) << "the type selected on the task screen";
    EXPECT_EQ(1, sent.pageno());
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<TaskDesc>() == nullptr; }));
    EXPECT_EQ(2u, cellCount(taskScreen()->getItemTable()));
    ASSERT_TRUE(stepUntil([] { return taskScreen()->getChildByTag(TaskScene::kAwardAnimationTag) != nullptr; }))
        << "the award tip went in ahead of the waiting one and played";
    EXPECT_EQ(1u, tips->count());
    // The earlier tip is the one left over, which shows that the award's tip was put before it and
    // used up first.
    EXPECT_EQ(waiting, tips->objectAtIndex(0));
}

TEST_F(TaskDescTest, AnAwardFromTheDailyListRefreshesTheDailyList)
{
    TaskDesc* desc = openDesc([](TaskCfgBuf& task) { task.set_state(TaskEnum_TaskStateTypeBuf_DRAW_AWARD); });
    ASSERT_NE(nullptr, desc);
    // Set after opening, so the panel behaves as if reached from the daily list. The refresh has
    // to follow this origin and not the type selected on the task screen.
    taskData().setRequestSceneType(TaskDataManager::kDailyList);
    replyWith(kTaskService, taskReply(TaskEnum_TaskRequestType_DRAW_TASK_AWARD));
    sentAfter([&] { tap(button(desc, "m_OnGetAwardButton")); });
    replyWith(kTaskService, listReply(1));
    ASSERT_TRUE(stepUntil([&] { return lastRequestIs(TaskEnum_TaskRequestType_TASK); }));
    EXPECT_EQ(TaskEnum_TaskTypeBuf_DAILY_TASKS, lastRequest<TaskRequest>(kTaskService).tasktype());
}

TEST_F(TaskDescTest, GoingToTheDungeonShowsTheMapsOwnRefusalAndIgnoresAReplyOfAnotherCommand)
{
    TaskDesc* desc = openDesc([](TaskCfgBuf& task) {
        task.set_state(TaskEnum_TaskStateTypeBuf_UNDERWAY);
        task.set_eventcode("cp1");
        // An elite dungeon as the target is what makes the button ask for the elite map list.
        redirect(task, TaskEnum_SceneTypeBuf_ELITE_COPY, {"e-2"});
    });
    ASSERT_NE(nullptr, desc);
    MapResponse list;
    list.mutable_request()->set_requesttype(MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
    list.set_resulttype(MapEnum_MapResultType_Success);
    list.add_mapbuf()->set_mapid("e-2");
    // The body is a valid, successful elite list and only the header names the task service, so
    // the reply can be turned down on its command alone.
    replyWithBytes(kMapService, testsupport::okReply(kTaskService, testsupport::contentOf(list)));
    MapRequest sent = sentAfter<MapRequest>([&] { tap(button(desc, "m_OnGotoDoItButton")); }, kMapService);
    EXPECT_EQ(MapEnum_MapRequestType_ELITECOPY_MAP_LIST, sent.requesttype());
    // Any reply takes the overlay away: until then the reply is still on its way.
    ASSERT_TRUE(stepUntil([] { return !ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag); }));
    // Extra frames after the overlay has gone, so that a reply wrongly taken as the map list would
    // have time to show its effect.
    m_engine.stepFrames(10);
    EXPECT_NE(nullptr, newestOnRunningScene<TaskDesc>()) << "a reply of another command is not the map list";
    EXPECT_EQ(0, GameDataManager::shareManager()->getCopyDataManager()->getCopyMapEliteSize());

    // A refused description fails to decode and must leave the stored record alone. The next tap
    // still finds the elite target in it, and the state is still under way at the end.
    ASSERT_FALSE(taskData().decodeTaskDescData(testsupport::contentOf(
        tasktest::refusal(TaskEnum_TaskRequestType_TASK_DETAIL, "", TaskEnum_TaskResultTypeBuf_HAD_GET))));
    MapResponse refused;
    refused.mutable_request()->set_requesttype(MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
    refused.set_resulttype(MapEnum_MapResultType_Fail);
    // The reason travels in the map response itself, and its text is what the toast shows.
    refused.set_failreason("elite locked");
    replyWith(kMapService, refused);
    sentAfter<MapRequest>([&] { tap(button(desc, "m_OnGotoDoItButton")); }, kMapService);
    ASSERT_TRUE(stepUntil([] { return toastShown("elite locked"); }));
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_UNDERWAY, taskData().getTaskDescDataAt()->state);
}

// One guide step as the panel opens: the step before, whether a guide mask is up afterwards, and
// the step then. Equal numbers mean that opening does not move the guide on.
struct DescGuideCase {
    int step;
    bool masked;
    int stepAfter;
};

TEST_F(TaskDescTest, GuideStepsOfThePanelAndTheStepsAnAwardMovesOn)
{
    // Seven of these steps move on by one under a mask, such as 12 to 13. Steps 46 and 50 are
    // masked but wait for the click tested in the second loop, and 45 is neither masked nor moved.
    const DescGuideCase cases[] = {
        {12, true, 13}, {16, true, 17}, {30, true, 31}, {34, true, 35}, {43, true, 44},
        {47, true, 48}, {51, true, 52}, {46, true, 46}, {50, true, 50}, {45, false, 45},
    };
    for (const DescGuideCase& c : cases) {
        SCOPED_TRACE(c.step);
        // The guide is already on when the task screen opens, unlike with the guideStep argument,
        // so the expected step covers the opening of both the screen and the panel.
        player().guideType = 0;
        player().guideStep = c.step;
        TaskDesc* desc = openDesc([](TaskCfgBuf& task) { task.set_state(TaskEnum_TaskStateTypeBuf_DRAW_AWARD); });
        ASSERT_NE(nullptr, desc);
        EXPECT_EQ(c.masked, ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag) != nullptr);
        EXPECT_EQ(c.stepAfter, player().guideStep);
        // The mask and the panel have to go before the next pass, or the unmasked case would find
        // an old mask by its tag.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
    for (const auto& [step, after] : std::vector<std::pair<int, int>>{{17, 18}, {35, 36}, {46, 47}, {50, 51}, {18, 18}}) {
        SCOPED_TRACE(step);
        player().guideType = 0;
        player().guideStep = step;
        TaskDesc* desc = openDesc([](TaskCfgBuf&) {});
        // Set again because opening the panel may have moved the step; checkPlayerOnClick must
        // start from the listed value. From 46 it goes to 47, while 18 stays 18.
        player().guideStep = step;
        desc->checkPlayerOnClick();
        EXPECT_EQ(after, player().guideStep);
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(TaskDescTest, UnderStepThirteensMarkEveryActionButtonOpensTheLastMap)
{
    // The guide starts at 12, and opening the panel moves it to 13, the step this case is about.
    TaskDesc* desc =
        openDesc([](TaskCfgBuf& task) { task.set_state(TaskEnum_TaskStateTypeBuf_START_TASK); }, "t0", 12);
    ASSERT_NE(nullptr, desc);
    ASSERT_EQ(13, player().guideStep);
    // The mask lies over the panel, so it is removed for the tap to reach the button; the step
    // itself stays at 13.
    ScenesManager::shareManage()->removeSubLayerByTag(PlayerGuideManager::kActionGuideTag);
    m_engine.stepFrame();
    // The task is still untaken, so this button would normally send a take request to the task
    // service. At step 13 it asks the map service for the last map instead.
    const MapRequest sent = sentAfter<MapRequest>([&] { tap(button(desc, "m_OnGetTaskButton")); }, kMapService);
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_LAST_MAP_INDEX, sent.requesttype());
    // The panel remembers which request it is waiting on, so that it can tell what the coming
    // answer is for.
    EXPECT_EQ(TaskDesc::kLastMap, desc->getPendingRequest());
}

} // namespace
