/*
 * Fills one row of the task list from the shared task data and turns a press on its button into a
 * server request. The pressed task's state picks the request, requestKind remembers it, and the
 * reply is routed by that value to one handler. Taking a task marks it underway, redraws the
 * tables and asks for its description; drawing an award first asks for the list again, and
 * refreshAfterAward sends that second reply down its own path. Rows are reused, so
 * updateTaskItemMessage must run before a press means anything, and setTaskScene before any path
 * that refreshes the screen.
 */
#include "Scene/Task/TaskItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/CurrentTask.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Data/TaskDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/PlayerGuide/PlayerGuideUtil.h"
#include "Scene/Task/TaskCopyRoad.h"
#include "Scene/Task/TaskScene.h"
#include "Scene/Task/TaskSceneManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "TaskService.pb.h"

namespace {

// Inclusive: a level 19 player still gets the hand, a level 20 player does not.
constexpr int kLastHintLevel = 19;
// The hand stands a little under the go button's centre.
constexpr float kHandDrop = 13.0f;
constexpr const char* kAwardTakenText = "领取成功";

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

} // namespace

TaskItem* TaskItem::create()
{
    return engine::createAutoreleased<TaskItem>();
}

// The header only forward-declares the enum, so its enumerators are unknown there and the starting
// value has to be set here.
TaskItem::TaskItem() : taskCommand(TaskEnum_SceneTypeBuf_NORMAL_COPY) {}

// Fails without the task data manager, because the other methods use the pointer without testing
// it.
bool TaskItem::init()
{
    if (!engine::Node::init()) return false;
    taskDataManager = GameDataManager::shareManager()->getTaskDataManager();
    return taskDataManager != nullptr;
}

// A node of another type, or null, leaves the earlier screen in place. The pointer is not owned.
// Without a screen the list request is not sent, the tables are not redrawn, and tips fall back to
// the row itself.
void TaskItem::setTaskScene(engine::Node* layer)
{
    if (auto* scene = dynamic_cast<TaskScene*>(layer)) taskScene = scene;
}

// Called again each time the row is given another task, so it has to overwrite or undo what the
// previous task left behind. An index out of range returns early and keeps the old content and
// itemIndex.
void TaskItem::updateTaskItemMessage(int index)
{
    if (index < 0 || index >= taskDataManager->getTaskItemDataSize()) return;
    itemIndex = index;
    const TaskItemData* task = taskDataManager->getTaskItemDataAt(index);
    if (m_GiftContent) m_GiftContent->setString(task->name.c_str());
    TaskViewUtil::showStars(stars, task->star);
    TaskViewUtil::showAttributeAwards(task->awards, attributes, attributeAdds);
    taskCommand = task->taskCommand;
    // For any other command copyId keeps the value of an earlier task. That does no harm in
    // onTaskTypeButton, which tests taskCommand together with copyId before it goes to a map.
    if (taskCommand == TaskEnum_SceneTypeBuf_NORMAL_COPY) {
        copyId = task->normalCopyId;
    } else if (taskCommand == TaskEnum_SceneTypeBuf_ELITE_COPY) {
        copyId = task->eliteCopyId;
    }
    // The stamp is a child added to the row, so a reused row must drop it when its new task is not
    // at the award state.
    if (task->state == TaskEnum_TaskStateTypeBuf_DRAW_AWARD) {
        TaskViewUtil::addCompletedStamp(this, m_OnGoToDoButton);
    } else {
        TaskViewUtil::removeCompletedStamp(this);
    }
    changeButton(task->state);
}

// At most one of the three buttons ends up visible. Overdue and award states hide them all, while
// a state not listed here returns before any button is touched.
void TaskItem::changeButton(TaskEnum_TaskStateTypeBuf state)
{
    bool take = false;
    bool go = false;
    bool notLevel = false;
    switch (state) {
    case TaskEnum_TaskStateTypeBuf_START_TASK: take = true; break;
    case TaskEnum_TaskStateTypeBuf_UNDERWAY: go = true; break;
    case TaskEnum_TaskStateTypeBuf_NOT_ENOUGH_LEVEL: notLevel = true; break;
    case TaskEnum_TaskStateTypeBuf_OVERDUE:
    case TaskEnum_TaskStateTypeBuf_DRAW_AWARD: break;
    default: return;
    }
    if (m_OnGetTaskButton) m_OnGetTaskButton->setVisible(take);
    if (m_OnGoToDoButton) m_OnGoToDoButton->setVisible(go);
    if (m_OnNotLevelButton) m_OnNotLevelButton->setVisible(notLevel);
}

void TaskItem::checkLevelLess20PlayerGuide()
{
    GameDataManager* hub = GameDataManager::shareManager();
    const UserInfo& player = *hub->getPlayerInfo();
    const CurrentTask* task = hub->getHeaderData()->currentTask;
    // A negative guideType means the player is outside the guide; the hint also needs a current
    // task whose state has been set.
    if (player.guideType >= 0 || player.level > kLastHintLevel || !task || task->state == CurrentTask::kUnset) return;
    if (!m_OnGoToDoButton) return;
    // Removing first keeps a repeated call from stacking a second hand on the row.
    removeLess20PlayerGuide();
    // The hand takes the button's x and a lower y: a button at y 100 puts it at 87.
    const engine::Point& place = m_OnGoToDoButton->getPosition();
    engine::Sprite* hand = PlayerGuideUtil::addGuideSpriteAnimation(this, m_OnGoToDoButton, 1,
                                                                    engine::Point(place.x, place.y - kHandDrop));
    if (hand) hand->setTag(kGuideHandTag);
}

void TaskItem::removeLess20PlayerGuide()
{
    removeChildByTag(kGuideHandTag);
}

// Level is tested before state, so a task with minLevel 20 gives a level 19 player the tip
// whatever its state. An underway task then goes to its map if it has a copyId and a normal or
// elite command. What remains is taking the task or drawing its award; other states send nothing.
void TaskItem::onTaskTypeButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (itemIndex < 0 || itemIndex >= taskDataManager->getTaskItemDataSize()) return;
    const TaskItemData* task = taskDataManager->getTaskItemDataAt(itemIndex);
    if (GameDataManager::shareManager()->getPlayerInfo()->level < task->minLevel) {
        showTips(TaskViewUtil::levelTooLowText(task->minLevel));
        return;
    }
    // The map branches come first because the switch below has no case for an underway task. One
    // without a usable dungeon falls to default and the press ends there.
    const bool underway = task->state == TaskEnum_TaskStateTypeBuf_UNDERWAY;
    if (underway && !copyId.empty() && taskCommand == TaskEnum_SceneTypeBuf_NORMAL_COPY) {
        goToMap(kNormalMap, task);
        return;
    }
    if (underway && !copyId.empty() && taskCommand == TaskEnum_SceneTypeBuf_ELITE_COPY) {
        goToMap(kEliteMapList, task);
        return;
    }
    TaskEnum_TaskRequestType type;
    switch (task->state) {
    case TaskEnum_TaskStateTypeBuf_START_TASK:
        requestKind = kTakeTask;
        type = TaskEnum_TaskRequestType_DRAW_TASK;
        break;
    case TaskEnum_TaskStateTypeBuf_DRAW_AWARD:
        requestKind = kTakeAward;
        type = TaskEnum_TaskRequestType_DRAW_TASK_AWARD;
        break;
    default: return;
    }
    ScenesManager::shareManage()->showLoading("");
    // The task is named by its id, so the type argument is the general INDEX_ALL rather than the
    // type selected on the screen.
    connection()->sendTaskRequest(this, type, TaskEnum_TaskTypeBuf_INDEX_ALL, task->id, 0);
}

// requestKind is set before sending because the reply is matched against it. The aim at the
// checkpoint is also made before the request, so it is in place by the time a reply handler opens
// the map.
void TaskItem::goToMap(RequestKind kind, const TaskItemData* task)
{
    requestKind = kind;
    ScenesManager::shareManage()->showLoading("");
    TaskCopyRoad::aimAtCheckPoint(task->eventCode, task->completeProgress, task->totalProgress);
    if (kind == kNormalMap) {
        // The normal request names the dungeon; the elite one below asks for the whole list, and
        // copyId is used only when that list arrives.
        connection()->sendCopyMapNormalIndexRequest(this, MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, copyId, "", 0);
    } else {
        connection()->sendCopyMapNormalRequest(this, MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
    }
}

// Runs from the scheduler after handleTakeAward. It needs the screen to know which type is
// selected, and an index past the type list sends nothing.
void TaskItem::sendTaskListRequest(float)
{
    if (!taskScene || taskScene->selectedTypeIndex >= taskDataManager->getTaskDataSize()) return;
    refreshAfterAward = true;
    ScenesManager::shareManage()->showLoading("");
    connection()->sendTaskRequest(this, TaskEnum_TaskRequestType_TASK,
                                  taskDataManager->getTaskDataAt(taskScene->selectedTypeIndex)->taskType, "", 1);
}

void TaskItem::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Tested before requestKind, which still says kTakeAward from the request that led to this
    // refresh.
    if (refreshAfterAward) {
        handleAwardRefresh(header, content);
        return;
    }
    const RequestEnum_Command expected =
        requestKind == kNormalMap || requestKind == kEliteMapList ? RequestEnum_Command_MapService
                                                                  : RequestEnum_Command_TaskService;
    // The elite list too: a late reply of another request must not be read as the map list.
    if (!connection()->checkCommandForHeader(expected, header)) return;
    switch (requestKind) {
    case kNormalMap: handleNormalMap(content); break;
    case kEliteMapList: handleEliteMapList(content); break;
    case kTakeTask: handleTakeTask(content); break;
    case kTakeAward: handleTakeAward(content); break;
    }
}

// The flag is cleared before the checks, so a refresh reply that fails them does not pull the next
// reply in here as well.
void TaskItem::handleAwardRefresh(ResponseHeader& header, const std::string& content)
{
    refreshAfterAward = false;
    if (!connection()->checkCommandForHeader(RequestEnum_Command_TaskService, header)) return;
    if (!taskDataManager->decodeTaskItemListData(content) || !taskScene) return;
    // A local copy of the pointer serves the calls after the table update, which may hand this row
    // to another task or let it go.
    TaskScene* screen = taskScene;
    screen->updateTaskItemTableV();
    ScenesManager::shareManage()->removeAllSubLayer();
    PopTipsView::showPopMessage(screen, kAwardTakenText);
}

void TaskItem::handleNormalMap(const std::string& content)
{
    CopyDataManager* copyData = GameDataManager::shareManager()->getCopyDataManager();
    if (!copyData->decodeGetCopyMapNormalIndex(content)) {
        // The map reply's own reason, whatever an earlier task reply said.
        showTips(copyData->getErrorMessage());
        return;
    }
    // The dungeon hub replaces the task screen, and this row with it.
    CopySceneManager::shareManager()->showCopyScene();
}

// copyId was fixed when the row was filled; it picks the one map to open from the list just
// decoded.
void TaskItem::handleEliteMapList(const std::string& content)
{
    CopyDataManager* copyData = GameDataManager::shareManager()->getCopyDataManager();
    if (!copyData->decodeGetCopyMapEliteList(content)) {
        PopTipsView::showPopMessage(this, copyData->getErrorMessage());
        return;
    }
    TaskCopyRoad::openEliteMapOf(copyId);
}

void TaskItem::handleTakeTask(const std::string& content)
{
    if (!taskDataManager->decodeTaskGetTaskdData(content)) {
        showTips(taskDataManager->getErrorMessage());
        return;
    }
    // The local record is changed first, so the redraw below already shows the go button instead
    // of the take button.
    taskDataManager->changeTaskItemStatueByIndex(TaskEnum_TaskStateTypeBuf_UNDERWAY, itemIndex);
    if (!taskScene) return;
    // The refresh may hand this row another task: what it took is read first.
    const int taken = itemIndex;
    const std::string id = taskDataManager->getTaskItemDataAt(taken)->id;
    taskScene->updateTaskItemTableV();
    // The redraw may leave a shorter list, and the index is about to be stored as the selected
    // one.
    if (taken >= taskDataManager->getTaskItemDataSize()) return;
    TaskSceneManager::shareManager()->sendTaskDescSceneRequest(id);
    taskDataManager->selectedItemIndex = taken;
    taskDataManager->showTakeTaskMessage = true;
}

// The award reply brings no new list, so a refresh follows. It is scheduled with zero delay and so
// leaves from the scheduler, not from inside this reply handler.
void TaskItem::handleTakeAward(const std::string& content)
{
    if (!taskDataManager->decodeTaskGetAwardData(content)) {
        showTips(taskDataManager->getErrorMessage());
        return;
    }
    refreshAfterAward = true;
    scheduleOnce(engine::scheduleSelector(&TaskItem::sendTaskListRequest), 0.0f);
}

// A null text becomes an empty string before it reaches the message view.
void TaskItem::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    PopTipsView::showPopMessage(this, text ? text : "");
}

void TaskItem::showTips(const std::string& text)
{
    // The cast gives both branches one type: TaskScene and TaskItem pointers have no common type
    // that the conditional operator would find alone.
    PopTipsView::showPopMessage(taskScene ? static_cast<engine::Node*>(taskScene) : this, text.c_str());
}

void TaskItem::onEnter()
{
    engine::Node::onEnter();
    TaskViewUtil::liftRowButtons({m_OnGetTaskButton, m_OnGoToDoButton, m_OnNotLevelButton});
}

void TaskItem::onExit()
{
    // Done while the row still exists, so the connector is not left holding a pointer to a row the
    // list has dropped.
    connection()->getHttpConnector()->removeHttpDelegate(this);
    engine::Node::onExit();
}

const engine::LayoutBindingTable& TaskItem::layoutBindings() const
{
    // Built once, on the first call, and shared by all rows. The strings must match the names in
    // the layout file. All three buttons lead to one handler, which decides by the task's state
    // and not by the button pressed.
    static const auto table = engine::LayoutBindings<TaskItem>()
                                  .row("m_Star", &TaskItem::m_Star, 1)
                                  .row("m_Attribute", &TaskItem::m_Attribute, 1)
                                  .member("m_GiftContent", &TaskItem::m_GiftContent)
                                  .member("m_Coup", &TaskItem::m_Coup)
                                  .member("m_Exp", &TaskItem::m_Exp)
                                  .row("m_AttributeAdd", &TaskItem::m_AttributeAdd, 1)
                                  .member("m_OnGetTaskButton", &TaskItem::m_OnGetTaskButton)
                                  .member("m_OnGoToDoButton", &TaskItem::m_OnGoToDoButton)
                                  .member("m_OnNotLevelButton", &TaskItem::m_OnNotLevelButton)
                                  .control("onGoToDoButton", &TaskItem::onTaskTypeButton)
                                  .control("onGetTaskButton", &TaskItem::onTaskTypeButton)
                                  .control("onNotLevelButton", &TaskItem::onTaskTypeButton);
    return table;
}

// The groups are taken from the bound members, so this has to run before updateTaskItemMessage
// draws stars and awards through them.
void TaskItem::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    stars = TaskViewUtil::groupOf(m_Star);
    attributes = TaskViewUtil::groupOf(m_Attribute);
    attributeAdds = TaskViewUtil::groupOf(m_AttributeAdd);
}

TaskItemLoader* TaskItemLoader::loader()
{
    return engine::createAutoreleased<TaskItemLoader>();
}

TaskItem* TaskItemLoader::load()
{
    return LayoutLoader::load<TaskItem>(loader());
}
