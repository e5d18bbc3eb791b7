/*
 * Fills the task description panel from a decoded record and carries out what its buttons start:
 * travelling to a map, taking the task or drawing its award. One handler serves the four state
 * buttons and chooses by the record, so the button pressed does not matter. Each request notes its
 * kind in pending, or sets listRefreshMark for a list refresh, before it is sent; the single reply
 * entry uses these to pick the handler. A drawn award leads on to a list refresh, which updates
 * the screens behind and then removes the panel. The layout must be loaded before a record is
 * shown, since loading fills the award groups.
 */
#include "Scene/Task/TaskDesc.h"

#include "AppShell/DataInfoFile.h"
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
#include "Net/HttpHandleEvent.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/PlayerGuideUtil.h"
#include "Scene/Task/TaskCopyRoad.h"
#include "Scene/Task/TaskSceneManager.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"
#include "TaskService.pb.h"

namespace {

constexpr float kDetailsWidth = 234.0f;
constexpr float kConditionWidth = 400.0f;
// The monster picture is fitted into this box of 130 by 180 with its proportions kept.
constexpr float kMonsterWidth = 130.0f;
constexpr float kMonsterHeight = 180.0f;
// Inclusive: a player of level 19 still gets the hint, one of level 20 does not.
constexpr int kLastHintLevel = 19;
constexpr const char* kMapLoading = "Loading......";

// The text-table key of the type line, by TaskTypeBuf; null past the five kinds.
const char* typeKeyOf(TaskEnum_TaskTypeBuf type)
{
    switch (type) {
    case TaskEnum_TaskTypeBuf_STORY_TASK: return "TaskDesc_Story_Tips";
    case TaskEnum_TaskTypeBuf_BRANCH_TASKS: return "TaskDesc_Branch_Tips";
    case TaskEnum_TaskTypeBuf_DAILY_TASKS: return "TaskDesc_Daily_Tips";
    case TaskEnum_TaskTypeBuf_ACTIVITY_TASKS: return "TaskDesc_Activity_Tips";
    case TaskEnum_TaskTypeBuf_OTHER_TASKS: return "TaskDesc_Other_Tips";
    default: return nullptr;
    }
}

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

CopyDataManager* copyData()
{
    return GameDataManager::shareManager()->getCopyDataManager();
}

} // namespace

TaskDesc* TaskDesc::create()
{
    return engine::createAutoreleased<TaskDesc>();
}

bool TaskDesc::init()
{
    if (!SubLayer::init()) return false;
    taskData = GameDataManager::shareManager()->getTaskDataManager();
    // The rest of the class uses taskData unchecked, so a panel without it must not come into
    // being.
    return taskData != nullptr;
}

// Copies the record into whatever views the layout supplied; a missing label or button is skipped.
// It also stores redirectCommand and mapParameter, which onGotoDoItButton reads later, so it has
// to run before the player can press anything.
void TaskDesc::updateTaskDescMessage(const TaskDescData* record)
{
    if (!record) return;
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    // The release at the end depends on this result, so it is made only after a load that returned
    // true. A return added in between would have to release as well.
    const bool loaded = texts->loadChineseInfoData();
    if (m_TaskType) {
        const char* key = typeKeyOf(record->taskType);
        // The line joins the kind's own text with a common ending; an unknown kind leaves it empty
        // rather than showing the ending alone.
        const std::string line =
            key ? texts->copyChineseNameAtKey(key) + texts->copyChineseNameAtKey("TaskDesc_Task_Tips") : "";
        m_TaskType->setString(line.c_str());
    }
    if (m_TaskDetails) {
        m_TaskDetails->setDimensions(engine::Size(kDetailsWidth, 0.0f));
        m_TaskDetails->setString(record->description.c_str());
    }
    if (m_TaskName) m_TaskName->setString(record->name.c_str());
    if (m_TaskProgress) {
        const std::string progress = "(" + ToolsUtil::intToString(record->completeProgress) + "/" +
                                     ToolsUtil::intToString(record->totalProgress) + ")";
        m_TaskProgress->setString(progress.c_str());
    }
    if (m_TaskDesc) {
        m_TaskDesc->setDimensions(engine::Size(kConditionWidth, 0.0f));
        m_TaskDesc->setString(record->conditionDetails.c_str());
    }
    showMonster(record->monsterSpriteId);
    // Everything is hidden first, because a record with fewer awards than the one before would
    // otherwise leave old pictures standing.
    for (const TaskViewUtil::Group* group :
         {&goodsPictures, &goodsBackgrounds, &goodsCounts, &attributePictures, &attributeAmounts}) {
        TaskViewUtil::hideAll(*group);
    }
    // A reward's place in the award list is its slot, whichever group shows it.
    for (int slot = 0; slot < static_cast<int>(record->awards->count()); ++slot) {
        // With a goods award first and an attribute second, goods slot 0 and attribute slot 1 are
        // shown, while goods slot 1 and attribute slot 0 stay hidden. The cast is unchecked: the
        // award list must hold TaskGoodsData.
        const auto* goods = static_cast<TaskGoodsData*>(record->awards->objectAtIndex(static_cast<std::size_t>(slot)));
        if (goods->goodsType == StoreEnum_GoodsTypeBuf_ATTRIBUTE) {
            TaskViewUtil::showPicture(attributePictures, slot, goods->spriteId);
            // An attribute amount reads as a gain, so 5 is shown as +5; a goods count of 5 is
            // shown as plain 5.
            TaskViewUtil::showText(attributeAmounts, slot, "+" + ToolsUtil::intToString(goods->count));
        } else {
            TaskViewUtil::showPicture(goodsPictures, slot, goods->spriteId);
            TaskViewUtil::show(goodsBackgrounds, slot);
            TaskViewUtil::showText(goodsCounts, slot, ToolsUtil::intToString(goods->count));
        }
    }
    redirectCommand = record->taskCommand;
    if (redirectCommand == TaskEnum_SceneTypeBuf_NORMAL_COPY || redirectCommand == TaskEnum_SceneTypeBuf_ELITE_COPY) {
        if (m_OnGotoDoItButton) m_OnGotoDoItButton->setVisible(true);
        // Other commands leave mapParameter as it was. That does no harm, since the button handler
        // tests redirectCommand before it uses the parameter.
        mapParameter = redirectCommand == TaskEnum_SceneTypeBuf_NORMAL_COPY ? record->normalCopyId : record->eliteCopyId;
    }
    // Comes after the redirect block because it hides the four state buttons before showing one,
    // so the record's state has the last word.
    changeButton(record->state);
    if (loaded) texts->releaseChineseInfoData();
}

// Shows the monster picture scaled to its box, or hides it for id 0. The size is read after the
// new frame is set, so that the scale belongs to this picture and not to the one before.
void TaskDesc::showMonster(int spriteId)
{
    if (!m_TaskMonster) return;
    if (spriteId == 0) {
        m_TaskMonster->setVisible(false);
        return;
    }
    m_TaskMonster->setDisplayFrame(ToolsUtil::createSpriteFromPng(spriteId)->displayFrame());
    const engine::Size& size = m_TaskMonster->getContentSize();
    // Keeps a picture without width or height out of the divisions below; its scale is then left
    // alone.
    if (size.width > 0.0f && size.height > 0.0f) {
        // The side that exceeds its limit more sets the scale. For 260 by 180 the ratios are 2 and
        // 1, so the width decides: 130 / 260 = 0.5 gives 130 by 90. A picture smaller than the box
        // is enlarged: 65 by 90 gets scale 2.
        const bool wide = size.width / kMonsterWidth > size.height / kMonsterHeight;
        m_TaskMonster->setScale(wide ? kMonsterWidth / size.width : kMonsterHeight / size.height);
    }
    m_TaskMonster->setVisible(true);
}

// Hides the four state buttons and then shows the one for the state, so at most one is visible. A
// state outside the four cases leaves them hidden. The close button is not touched.
void TaskDesc::changeButton(TaskEnum_TaskStateTypeBuf state)
{
    for (engine::ControlButton* button :
         {m_OnGotoDoItButton.get(), m_OnGetAwardButton.get(), m_OnNotLevelButton.get(), m_OnGetTaskButton.get()}) {
        if (button) button->setVisible(false);
    }
    engine::ControlButton* shown = nullptr;
    switch (state) {
    case TaskEnum_TaskStateTypeBuf_START_TASK: shown = m_OnGetTaskButton; break;
    case TaskEnum_TaskStateTypeBuf_UNDERWAY: shown = m_OnGotoDoItButton; break;
    case TaskEnum_TaskStateTypeBuf_DRAW_AWARD: shown = m_OnGetAwardButton; break;
    case TaskEnum_TaskStateTypeBuf_NOT_ENOUGH_LEVEL: shown = m_OnNotLevelButton; break;
    default: break;
    }
    if (shown) shown->setVisible(true);
}

// Has the signature the scheduler needs; handleTakeTask schedules it once the task has been taken.
void TaskDesc::changeButtonSchdule(float)
{
    changeButton(TaskEnum_TaskStateTypeBuf_UNDERWAY);
}

// Shared by the go, award, level and take buttons through the binding table. The checks run in
// order: guide step, valid selection, player level, then the record's state. An underway task
// without a map parameter, or with a command other than the two dungeon ones, matches no branch
// and sends nothing.
void TaskDesc::onGotoDoItButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Set by guide step 13. It bypasses the record altogether, including the level check, and asks
    // for the last map.
    if (guideGoMark) {
        pending = kLastMap;
        ScenesManager::shareManage()->showLoading(kMapLoading);
        connection()->sendCopyMapNormalRequest(this, MapEnum_MapRequestType_NORMALCOPY_LAST_MAP_INDEX);
        return;
    }
    if (taskData->selectedItemIndex >= taskData->getTaskItemDataSize()) return;
    const TaskDescData* record = taskData->getTaskDescDataAt();
    // The level is checked before the state, so a player below it gets the tip whatever the state
    // says. The minimum itself is enough: level 10 passes a minLevel of 10.
    if (GameDataManager::shareManager()->getPlayerInfo()->level < record->minLevel) {
        showTips(TaskViewUtil::levelTooLowText(record->minLevel));
        return;
    }
    const bool underway = record->state == TaskEnum_TaskStateTypeBuf_UNDERWAY;
    if (underway && !mapParameter.empty() && redirectCommand == TaskEnum_SceneTypeBuf_NORMAL_COPY) {
        goToMap(kNormalMap, record);
    } else if (underway && !mapParameter.empty() && redirectCommand == TaskEnum_SceneTypeBuf_ELITE_COPY) {
        goToMap(kEliteMapList, record);
    } else if (record->state == TaskEnum_TaskStateTypeBuf_START_TASK) {
        send(kTakeTask, TaskEnum_TaskRequestType_DRAW_TASK);
    } else if (record->state == TaskEnum_TaskStateTypeBuf_DRAW_AWARD) {
        send(kTakeAward, TaskEnum_TaskRequestType_DRAW_TASK_AWARD);
    }
}

// Starts the journey to the task's map. The check point is aimed at before the request goes out,
// because the reply handlers go straight on to opening the map. The record must not be null.
void TaskDesc::goToMap(PendingRequest kind, const TaskDescData* record)
{
    pending = kind;
    ScenesManager::shareManage()->showLoading(kMapLoading);
    TaskCopyRoad::aimAtCheckPoint(record->eventCode, record->completeProgress, record->totalProgress);
    if (kind == kNormalMap) {
        // The normal request names its map. The elite one below asks for the whole list, so
        // mapParameter has to last until handleEliteMapList picks the map from it.
        connection()->sendCopyMapNormalIndexRequest(this, MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, mapParameter, "", 0);
    } else {
        connection()->sendCopyMapNormalRequest(this, MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
    }
}

void TaskDesc::send(PendingRequest kind, TaskEnum_TaskRequestType type)
{
    // Noted before sending, as the reply is routed by it. It keeps its value after the reply until
    // another request overwrites it.
    pending = kind;
    ScenesManager::shareManage()->showLoading("");
    connection()->sendTaskRequest(this, type, TaskEnum_TaskTypeBuf_INDEX_ALL, taskData->getTaskDescDataAt()->id, 0);
}

void TaskDesc::onCloseButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->removeAllSubLayer();
}

// Does the same as the close button, but with the callback signature of a menu item.
void TaskDesc::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->removeAllSubLayer();
}

// Asks for the task list again so the screens behind the panel can be renewed. Its reply is taken
// by handleListRefresh because of the mark set here.
void TaskDesc::sendTaskListRequest(float)
{
    const int selected = TaskSceneManager::shareManager()->getTaskSceneSelectTaskType();
    // The selected index must name an existing type: index 2 needs at least 3 entries. Otherwise
    // nothing is sent.
    if (taskData->getTaskDataSize() < selected + 1) return;
    const TaskTypeData* type = taskData->getTaskDataAt(selected);
    listRefreshMark = true;
    ScenesManager::shareManage()->showLoading("");
    // While the daily list is the one showing, its type is requested whatever type is selected on
    // the task screen; TaskDailyScene sets this when a description reply arrives.
    const TaskEnum_TaskTypeBuf listed = taskData->getRequestSceneType() == TaskDataManager::kDailyList
                                            ? TaskEnum_TaskTypeBuf_DAILY_TASKS
                                            : type->taskType;
    connection()->sendTaskRequest(this, TaskEnum_TaskRequestType_TASK, listed, "", 1);
}

void TaskDesc::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Closed before the routing, so the paths that return early do not leave the loading view up.
    ScenesManager::shareManage()->dimissLoading();
    // Must come before the look at pending, which after a drawn award still says kTakeAward; the
    // list reply would otherwise be decoded as another award.
    if (listRefreshMark) {
        handleListRefresh(header, content);
        return;
    }
    if (pending == kNone) return;
    // Map requests are answered by the map service and the others by the task service, so the
    // expected command follows from the kind.
    const bool mapReply = pending == kNormalMap || pending == kEliteMapList || pending == kLastMap;
    // The elite list too: a late reply of another request must not be read as the map list.
    if (!connection()->checkCommandForHeader(mapReply ? RequestEnum_Command_MapService : RequestEnum_Command_TaskService,
                                             header)) {
        return;
    }
    switch (pending) {
    case kNormalMap:
    // The guide's last-map reply has the same form as the reply for a named map, so one handler
    // reads both.
    case kLastMap: handleNormalMap(content); break;
    case kEliteMapList: handleEliteMapList(content); break;
    case kTakeTask: handleTakeTask(content); break;
    case kTakeAward: handleTakeAward(content); break;
    case kNone: break;
    }
}

void TaskDesc::handleListRefresh(ResponseHeader& header, const std::string& content)
{
    // Cleared first, so that a refused or unreadable list does not send later replies here as
    // well.
    listRefreshMark = false;
    if (!connection()->checkCommandForHeader(RequestEnum_Command_TaskService, header)) return;
    // One reply holds both the items and the types. If the items cannot be decoded, the types are
    // not tried, and the screens behind are not updated.
    if (!taskData->decodeTaskItemListData(content) || !taskData->decodeTaskTypeListData(content)) {
        showTips(taskData->getErrorMessage());
        return;
    }
    TaskSceneManager* navigator = TaskSceneManager::shareManager();
    navigator->updateTableToTaskScene();
    navigator->updateTaskDailyTableView();
    // This panel is freed at the end of the frame.
    ScenesManager::shareManage()->removeSubLayer(this);
}

void TaskDesc::handleNormalMap(const std::string& content)
{
    if (!copyData()->decodeGetCopyMapNormalIndex(content)) {
        // The map reply's own reason, whatever an earlier task reply said.
        showTips(copyData()->getErrorMessage());
        return;
    }
    // The dungeon hub replaces the content layer and closes this panel.
    CopySceneManager::shareManager()->showCopyScene();
}

void TaskDesc::handleEliteMapList(const std::string& content)
{
    if (!copyData()->decodeGetCopyMapEliteList(content)) {
        showTips(copyData()->getErrorMessage());
        return;
    }
    // The reply lists the elite maps; the parameter stored from the record says which of them to
    // open.
    TaskCopyRoad::openEliteMapOf(mapParameter);
}

// Marks the task as underway in the list data and in the open record, then redraws the list,
// changes the button and tells the player. A failed decode shows its reason and changes neither
// state.
void TaskDesc::handleTakeTask(const std::string& content)
{
    if (!taskData->decodeTaskGetTaskdData(content)) {
        showTips(taskData->getErrorMessage());
        return;
    }
    TaskDescData* record = taskData->getTaskDescDataAt();
    // The taken task by its own id: the daily list opens the panel without a selected index.
    for (int i = 0; i < taskData->getTaskItemDataSize(); ++i) {
        if (taskData->getTaskItemDataAt(i)->id == record->id) {
            taskData->changeTaskItemStatueByIndex(TaskEnum_TaskStateTypeBuf_UNDERWAY, i);
        }
    }
    // The next press reads this record: as underway it leads to the map, while the old state would
    // send the take request a second time.
    record->state = TaskEnum_TaskStateTypeBuf_UNDERWAY;
    TaskSceneManager::shareManager()->updateTableToTaskScene();
    scheduleOnce(engine::scheduleSelector(&TaskDesc::changeButtonSchdule), 0.0f);
    showGetTaskSuccessMessage();
}

// Finishes a drawn award: it moves the guide on, queues the obtained-item tips and schedules the
// list refresh. The panel stays open meanwhile and is removed by handleListRefresh once the new
// list has been decoded.
void TaskDesc::handleTakeAward(const std::string& content)
{
    if (!taskData->decodeTaskGetAwardData(content)) {
        showTips(taskData->getErrorMessage());
        return;
    }
    listRefreshMark = true;
    checkPlayerOnClick();
    engine::Array* tips = GameDataManager::shareManager()->getHeaderData()->tipsList;
    engine::log("insert aoptips count=%d", static_cast<int>(tips->count()));
    HttpHandleEvent::shareManage()->insertTips(ResponseHeader_AOPTips_TipsType_TASK_OBTAIN, false);
    scheduleOnce(engine::scheduleSelector(&TaskDesc::sendTaskListRequest), 0.0f);
}

void TaskDesc::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    showTips(text ? text : "");
}

void TaskDesc::showGetTaskSuccessMessage()
{
    showTips(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Task_Get_Task_Success_Message"));
}

void TaskDesc::showTips(const std::string& text)
{
    PopTipsView::showPopMessage(this, text.c_str());
}

// Holds touches back until the guide check has run, so the player cannot press a button before its
// pointer is placed.
void TaskDesc::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&TaskDesc::checkPlayerGuide), 0.0f);
}

void TaskDesc::checkPlayerGuide(float)
{
    PlayerGuideManager::shareManage()->removeActionGuide();
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    // Guide type 0 gets the numbered steps here, while checkLevelLess20PlayerGuide serves negative
    // types, so one player does not get both.
    if (player.guideType == 0) {
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    // Must be reached on every path, since checkPlayerGuideInTheFuture switched touch off; an
    // early return above would leave the panel without touch.
    setTouchEnabled(true);
}

// Points the guide at the go button for the steps that belong to this panel. Other steps, or a
// layout without that button, give false.
bool TaskDesc::checkPlayerGuideStep(int step)
{
    if (!m_OnGotoDoItButton) return false;
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    switch (step) {
    case 13:
        // Besides the pointer, step 13 changes what the button does: the next press asks for the
        // last map instead of following the record.
        guideGoMark = true;
        guide->newShowActionGuide(m_OnGotoDoItButton, false);
        return true;
    case 17: guide->newShowActionGuide(m_OnGotoDoItButton, false); return true;
    case 31:
    case 35:
    case 44:
    case 48:
    case 52: guide->newShowActionGuide(m_OnGotoDoItButton, true); return true;
    case 46:
    case 50:
        // These two steps need the player's saved step to be the same one. With 46 saved, a call
        // for 46 places the pointer and a call for 50 does not.
        if (GameDataManager::shareManager()->getPlayerInfo()->guideStep == step) {
            guide->newShowActionGuide(m_OnGotoDoItButton, true);
        }
        return false;
    default: return false;
    }
}

// Adds a hint animation to the go button for low-level players with a negative guide type. It also
// needs a current task that can be taken, is underway or has its award waiting; without one
// nothing is added.
void TaskDesc::checkLevelLess20PlayerGuide()
{
    GameDataManager* hub = GameDataManager::shareManager();
    const UserInfo& player = *hub->getPlayerInfo();
    const CurrentTask* task = hub->getHeaderData()->currentTask;
    if (player.guideType >= 0 || player.level > kLastHintLevel || !task || !m_OnGotoDoItButton) return;
    if (task->state == TaskEnum_TaskStateTypeBuf_START_TASK || task->state == TaskEnum_TaskStateTypeBuf_UNDERWAY ||
        task->state == TaskEnum_TaskStateTypeBuf_DRAW_AWARD) {
        PlayerGuideUtil::addGuideSpriteAnimation(this, m_OnGotoDoItButton, 1);
    }
}

// Moves the guide on when the award just drawn completes one of these steps. Players whose guide
// type is not 0 are left alone, as are other steps.
void TaskDesc::checkPlayerOnClick()
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (player.guideType != 0) return;
    switch (player.guideStep) {
    case 17:
    case 35:
    case 46:
    case 50: PlayerGuideManager::updateGuideData(); break;
    default: break;
    }
}

void TaskDesc::onEnter()
{
    checkPlayerGuideInTheFuture();
    checkLevelLess20PlayerGuide();
    SubLayer::onEnter();
    // A one-time request kept in the task data; it is cleared once shown, so the next opening of
    // the panel does not repeat the message.
    if (taskData->showTakeTaskMessage) {
        showGetTaskSuccessMessage();
        taskData->showTakeTaskMessage = false;
    }
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void TaskDesc::onExit()
{
    // Drops the delayed guide check, button change and list request, which must not run on a panel
    // that has left the stage.
    unscheduleAllSelectors();
    for (TaskViewUtil::Group* group :
         {&goodsPictures, &goodsBackgrounds, &goodsCounts, &attributePictures, &attributeAmounts}) {
        // Filled while the layout loads and not by onEnter, so a panel that has left cannot simply
        // enter again and show awards.
        group->clear();
    }
    TaskSceneManager* navigator = TaskSceneManager::shareManager();
    // The navigator's pointer is cleared only if it still names this panel; another one may have
    // taken its place.
    if (navigator->getTaskDesc() == this) navigator->setTaskDescNULL();
    connection()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

// Puts the buttons one step ahead of the panel itself, so that the panel does not take their
// touches: a panel at -10 gives buttons at -11. Has to follow the panel's own priority, from which
// the value is computed.
void TaskDesc::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int priority = getTouchPriority() - 1;
    if (m_OnReturnMenu) dispatcher.setPriority(priority, m_OnReturnMenu);
    for (engine::ControlButton* button : {m_OnGotoDoItButton.get(), m_OnGetAwardButton.get(), m_OnNotLevelButton.get(),
                                          m_OnGetTaskButton.get(), m_OnCloseButton.get()}) {
        if (button) dispatcher.setPriority(priority, button);
    }
}

// Ties names in the layout file to members and handlers, so the strings must match the file
// exactly. The four state buttons share onGotoDoItButton. The table is static: it is built on the
// first call and shared by later panels.
const engine::LayoutBindingTable& TaskDesc::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<TaskDesc>()
                                  .member("m_TaskMonster", &TaskDesc::m_TaskMonster)
                                  .row("m_GetGoodsBG", &TaskDesc::m_GetGoodsBG, 1)
                                  .row("m_GetGoods", &TaskDesc::m_GetGoods, 1)
                                  .row("m_GetGoodsCount", &TaskDesc::m_GetGoodsCount, 1)
                                  .row("m_Attribute", &TaskDesc::m_Attribute, 1)
                                  .row("m_AttributeAdd", &TaskDesc::m_AttributeAdd, 1)
                                  .member("m_TaskType", &TaskDesc::m_TaskType)
                                  .member("m_TaskName", &TaskDesc::m_TaskName)
                                  .member("m_TaskDetails", &TaskDesc::m_TaskDetails)
                                  .member("m_TaskDesc", &TaskDesc::m_TaskDesc)
                                  .member("m_TaskProgress", &TaskDesc::m_TaskProgress)
                                  .member("m_OnReturnMenu", &TaskDesc::m_OnReturnMenu)
                                  .member("m_OnGotoDoItButton", &TaskDesc::m_OnGotoDoItButton)
                                  .member("m_OnGetAwardButton", &TaskDesc::m_OnGetAwardButton)
                                  .member("m_OnNotLevelButton", &TaskDesc::m_OnNotLevelButton)
                                  .member("m_OnGetTaskButton", &TaskDesc::m_OnGetTaskButton)
                                  .member("m_OnCloseButton", &TaskDesc::m_OnCloseButton)
                                  .control("onGotoDoItButton", &TaskDesc::onGotoDoItButton)
                                  .control("onGetAwardButton", &TaskDesc::onGotoDoItButton)
                                  .control("onNotLevelButton", &TaskDesc::onGotoDoItButton)
                                  .control("onGetTaskButton", &TaskDesc::onGotoDoItButton)
                                  .control("onCloseButton", &TaskDesc::onCloseButton)
                                  .menu("onReturnMenu", &TaskDesc::onReturnMenu);
    return table;
}

// Builds the award groups from the bound members, so it relies on the bindings having been made. A
// record shown before this would find no award slots.
void TaskDesc::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    goodsPictures = TaskViewUtil::groupOf(m_GetGoods);
    goodsBackgrounds = TaskViewUtil::groupOf(m_GetGoodsBG);
    goodsCounts = TaskViewUtil::groupOf(m_GetGoodsCount);
    attributePictures = TaskViewUtil::groupOf(m_Attribute);
    attributeAmounts = TaskViewUtil::groupOf(m_AttributeAdd);
}

TaskDescLoader* TaskDescLoader::loader()
{
    return engine::createAutoreleased<TaskDescLoader>();
}

// The panel comes back with its groups built but without a task; updateTaskDescMessage has to fill
// it.
TaskDesc* TaskDescLoader::load()
{
    return LayoutLoader::load<TaskDesc>(loader());
}
