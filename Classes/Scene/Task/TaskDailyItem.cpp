/*
 * Draws one daily task as a list row and runs its actions. The row keeps only an index into the
 * shared task list, set by updateTaskItemMessage, and reads the task anew for each request and
 * redraw. Every request goes through send, which notes its kind in pending; the reply is decoded
 * and acted on by that kind. Completing at once and refreshing pass through a yes/no box first.
 * Drawing an award takes two requests, the draw and then a reload of the list.
 */
#include "Scene/Task/TaskDailyItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/TaskDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Task/TaskSceneManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "TaskService.pb.h"

namespace {

// Every request of a daily row is for the daily list's first page.
constexpr int kDailyPage = 1;

} // namespace

TaskDailyItem* TaskDailyItem::create()
{
    return engine::createAutoreleased<TaskDailyItem>();
}

// Fails without the task store, which the other methods use unchecked.
bool TaskDailyItem::init()
{
    if (!engine::Layer::init()) return false;
    taskDataManager = GameDataManager::shareManager()->getTaskDataManager();
    return taskDataManager != nullptr;
}

// Rows count from 1 here, tasks from 0: row 1 shows task 0. With five tasks, rows 1 to 5 are
// taken; row 0 gives -1 and row 6 gives 5, and both return with the row and its index unchanged.
void TaskDailyItem::updateTaskItemMessage(int rowIndex)
{
    const int index = rowIndex - 1;
    if (index < 0 || index >= taskDataManager->getTaskItemDataSize()) return;
    taskIndex = index;
    const TaskItemData* task = taskDataManager->getTaskItemDataAt(index);
    if (m_TaskName) m_TaskName->setString(task->name.c_str());
    TaskViewUtil::showStars(stars, task->star);
    TaskViewUtil::showAttributeAwards(task->awards, attributes, attributeAdds);
    // Rows are drawn again in place, so the old stamp goes first; otherwise a second draw would
    // add another, or a new task would keep it.
    TaskViewUtil::removeCompletedStamp(this);
    const bool underway = task->state == TaskEnum_TaskStateTypeBuf_UNDERWAY;
    const bool drawn = task->state == TaskEnum_TaskStateTypeBuf_DRAW_AWARD;
    if (m_OnAlreadyTakeButton) m_OnAlreadyTakeButton->setVisible(underway);
    // Underway shows the already-taken button, a drawn award shows the stamp and neither button,
    // and every other state offers the take button.
    if (m_OnTakeTaskButton) m_OnTakeTaskButton->setVisible(!underway && !drawn);
    if (m_OnGetAwardButton) m_OnGetAwardButton->setVisible(false);
    if (drawn) TaskViewUtil::addCompletedStamp(this, m_OnTakeTaskButton);
}

void TaskDailyItem::onTakeTaskButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    send(kTake, TaskEnum_TaskRequestType_DRAW_TASK, rowTaskId());
    engine::log("TaskDailyItem [onTakeTaskButton]");
}

void TaskDailyItem::onNowOverButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    askToConfirm("TaskDaily_Complete_Task_Tips", YesNoBox::kTaskDailyComplete, &TaskDailyItem::sendDailyCompleteRequest);
    engine::log("TaskDailyItem [onNowOverButton]");
}

void TaskDailyItem::onRefreshButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    askToConfirm("TaskDaily_Refresh_Task_Tips", YesNoBox::kTaskDailyRefresh, &TaskDailyItem::sendDailyRefreshRequest);
    engine::log("TaskDailyItem [onRefreshButton]");
}

void TaskDailyItem::onGetAwardButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    send(kDrawAward, TaskEnum_TaskRequestType_DRAW_TASK_AWARD, rowTaskId());
    engine::log("TaskDailyItem [onGetAwardButton]");
}

// Nothing is sent here: the box gets the row and the method to call. That method takes no
// arguments, so each confirmed action has its own small sender. If the box does not load, the tap
// has no effect.
void TaskDailyItem::askToConfirm(const char* questionKey, int code, void (TaskDailyItem::*operation)())
{
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    box->setQuestion(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(questionKey));
    box->setRequestCmd(static_cast<YesNoBox::YesNoBoxEnum>(code));
    // The box keeps this row alive while it is open.
    box->setAskingObject(this, engine::callFuncSelector(operation));
    ScenesManager::shareManage()->addSubLayer(box);
}

// The task id is read when the answer comes, not when the box opens, so it belongs to the task the
// row holds at that moment.
void TaskDailyItem::sendDailyCompleteRequest()
{
    send(kCompleteNow, TaskEnum_TaskRequestType_COMPLETE_NOW, rowTaskId());
}

void TaskDailyItem::sendDailyRefreshRequest()
{
    send(kRefresh, TaskEnum_TaskRequestType_REFLESH_TASK, rowTaskId());
}

// The second half of drawing an award, run by the scheduler. The empty id asks for the whole list.
void TaskDailyItem::sendDailyRequest(float)
{
    send(kReload, TaskEnum_TaskRequestType_TASK, "");
}

// There is one pending slot per row, and a new send overwrites it; the next reply is then decoded
// as the newer kind. It is set before the request so that it is right whenever the reply comes.
void TaskDailyItem::send(PendingRequest kind, TaskEnum_TaskRequestType type, const std::string& taskId)
{
    pending = kind;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendTaskRequest(this, type, TaskEnum_TaskTypeBuf_DAILY_TASKS, taskId,
                                                               kDailyPage);
}

// Needs a row that has been given a task, and a list that still holds that index; neither is
// checked here.
std::string TaskDailyItem::rowTaskId() const
{
    return taskDataManager->getTaskItemDataAt(taskIndex)->id;
}

void TaskDailyItem::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_TaskService, header)) {
        return;
    }
    // A failed decode leaves the row as drawn and shows the store's error message.
    if (!decodePending(content)) {
        TaskSceneManager::shareManager()->showTaskScenePopviewTips(taskDataManager->getErrorMessage());
        return;
    }
    switch (pending) {
    case kTake:
        // Changes the stored task first, because redraw reads the state back from the store.
        // Taking task 2 marks it underway, redraws row 3, then asks for the description of task 2.
        taskDataManager->changeTaskItemStatueByIndex(TaskEnum_TaskStateTypeBuf_UNDERWAY, taskIndex);
        redraw();
        // The description of the task this row took, whichever row the list last selected.
        TaskSceneManager::shareManager()->sendDescRequestFromDaily(taskIndex);
        break;
    case kCompleteNow:
        // The award counts as drawn at once, so the redraw puts the stamp on and hides the take
        // button.
        taskDataManager->changeTaskItemStatueByIndex(TaskEnum_TaskStateTypeBuf_DRAW_AWARD, taskIndex);
        redraw();
        break;
    case kRefresh:
    case kReload: redraw(); break;
    // Waits for the scheduler before asking for the list; that send changes pending to kReload, so
    // the next reply ends in a redraw.
    case kDrawAward: scheduleOnce(engine::scheduleSelector(&TaskDailyItem::sendDailyRequest), 0.0f); break;
    }
}

// Each kind has its own decoder in the store. A new kind needs a case both here and in the reply
// switch, or its replies end as errors.
bool TaskDailyItem::decodePending(const std::string& content)
{
    switch (pending) {
    case kTake: return taskDataManager->decodeTaskGetTaskdData(content);
    case kCompleteNow: return taskDataManager->decodeTaskCompleteTask(content);
    case kRefresh: return taskDataManager->decodeTaskRefreshTask(content);
    case kReload: return taskDataManager->decodeTaskItemListData(content);
    case kDrawAward: return taskDataManager->decodeTaskGetAwardData(content);
    }
    return false;
}

// Turns the index back into a row number, 3 into 4. The range check runs again, which matters
// after a reload that may have changed the list's length.
void TaskDailyItem::redraw()
{
    updateTaskItemMessage(taskIndex + 1);
}

void TaskDailyItem::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    // The message hangs on the running scene, not on the row; with no scene running it is skipped.
    if (engine::Scene* running = engine::Director::instance().getRunningScene()) {
        PopTipsView::showPopMessage(running, text ? text : "");
    }
}

void TaskDailyItem::onEnter()
{
    engine::Layer::onEnter();
    TaskViewUtil::liftRowButtons(
        {m_OnAlreadyTakeButton, m_OnTakeTaskButton, m_OnGetAwardButton, m_OnNowOverButton, m_OnRefreshButton});
}

// Gives up the reply slot, so a row that has left the stage is not called back by a late reply.
void TaskDailyItem::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& TaskDailyItem::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<TaskDailyItem>()
                                  .member("m_TaskName", &TaskDailyItem::m_TaskName)
                                  .row("m_Star", &TaskDailyItem::m_Star, 1)
                                  .row("m_Attribute", &TaskDailyItem::m_Attribute, 1)
                                  .row("m_AttributeAdd", &TaskDailyItem::m_AttributeAdd, 1)
                                  .member("m_OnAlreadyTakeButton", &TaskDailyItem::m_OnAlreadyTakeButton)
                                  .member("m_OnTakeTaskButton", &TaskDailyItem::m_OnTakeTaskButton)
                                  .member("m_OnGetAwardButton", &TaskDailyItem::m_OnGetAwardButton)
                                  .member("m_OnNowOverButton", &TaskDailyItem::m_OnNowOverButton)
                                  .member("m_OnRefreshButton", &TaskDailyItem::m_OnRefreshButton)
                                  .control("onTakeTaskButton", &TaskDailyItem::onTakeTaskButton)
                                  .control("onNowOverButton", &TaskDailyItem::onNowOverButton)
                                  .control("onRefreshButton", &TaskDailyItem::onRefreshButton)
                                  .control("onGetAwardButton", &TaskDailyItem::onGetAwardButton);
    return table;
}

// The groups must exist before the first updateTaskItemMessage, which draws stars and awards
// through them.
void TaskDailyItem::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    stars = TaskViewUtil::groupOf(m_Star);
    attributes = TaskViewUtil::groupOf(m_Attribute);
    attributeAdds = TaskViewUtil::groupOf(m_AttributeAdd);
}

TaskDailyItemLoader* TaskDailyItemLoader::loader()
{
    return engine::createAutoreleased<TaskDailyItemLoader>();
}

TaskDailyItem* TaskDailyItemLoader::load()
{
    return LayoutLoader::load<TaskDailyItem>(loader());
}
