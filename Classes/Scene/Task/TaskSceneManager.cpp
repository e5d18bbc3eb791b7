/*
 * Keeps the one shared navigator and carries the task calls between the screens, the data manager
 * and the scene stack. Building a screen goes through one private helper per kind, which loads the
 * layout, fills it and then hands it to ScenesManager. The pointers to open screens are plain and
 * hold no reference, so they are valid only until the screen clears them through the setters. The
 * forwarding calls test their pointer first and drop the request when it is null.
 */
#include "Scene/Task/TaskSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/TaskDataManager.h"
#include "Net/HttpHandleEvent.h"
#include "Scene/Task/TaskCompleteTips.h"
#include "Scene/Task/TaskDailyScene.h"
#include "Scene/Task/TaskDesc.h"
#include "Scene/Task/TaskScene.h"

namespace {

TaskSceneManager* s_manager = nullptr;

} // namespace

TaskSceneManager* TaskSceneManager::shareManager()
{
    if (!s_manager) s_manager = new TaskSceneManager();
    return s_manager;
}

void TaskSceneManager::deleteTaskSceneManager()
{
    // Clearing the pointer makes a second call harmless and lets shareManager() build a new
    // navigator.
    if (s_manager) s_manager->release();
    s_manager = nullptr;
}

void TaskSceneManager::resetForTests()
{
    // Only the game's navigator hands the tips a task navigator, and it makes one to do so.
    if (!s_manager) return;
    // The tips hold this object by pointer, so they must let go before the delete and get the new
    // one after it.
    HttpHandleEvent::setTaskTipViews(nullptr);
    deleteTaskSceneManager();
    HttpHandleEvent::setTaskTipViews(shareManager());
}

TaskScene* TaskSceneManager::placeTaskScene(const std::string& descTaskId)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    // The caches are emptied before the load, so the new layout's images are not among those
    // dropped. This happens even when the load then fails and the current content stays.
    navigator->cleanUICache();
    TaskScene* scene = TaskSceneLoader::load();
    if (!scene) return nullptr;
    taskScene = scene;
    // An empty id, as showTaskScene() passes, asks for nothing.
    scene->sendTaskDescRequestByTaskID(descTaskId);
    navigator->replaceMainSceneLayer(scene);
    return scene;
}

void TaskSceneManager::showTaskScene()
{
    placeTaskScene("");
}

void TaskSceneManager::showTaskDescSceneByTaskId(const std::string& id)
{
    placeTaskScene(id);
}

// A null id leaves the pop-up's task id as the loader made it, while an empty string would still
// be set.
void TaskSceneManager::openTaskDesc(const std::string* id)
{
    TaskDataManager* data = GameDataManager::shareManager()->getTaskDataManager();
    TaskDesc* desc = TaskDescLoader::load();
    // The name reads the other way round: true while a description is held.
    if (!desc || !data->isTaskDescEmpty()) return;
    desc->updateTaskDescMessage(data->getTaskDescDataAt());
    if (id) desc->setTaskId(*id);
    taskDesc = desc;
    ScenesManager::shareManage()->addSubLayer(desc);
}

void TaskSceneManager::showTaskDesc()
{
    openTaskDesc(nullptr);
}

void TaskSceneManager::showTaskDesc(const std::string& id)
{
    openTaskDesc(&id);
}

void TaskSceneManager::showTaskCompleteTips(GameAOPTips* tip)
{
    TaskDataManager* data = GameDataManager::shareManager()->getTaskDataManager();
    // The decoded tip is stored in the data manager and read back from there below, so decoding
    // has to come first. Unlike isTaskDescEmpty(), the test that follows does mean what its name
    // says.
    data->decodeTaskCompleteTipsData(tip);
    if (data->isTaskCompleteTipsEmpty()) return;
    TaskCompleteTips* tips = TaskCompleteTipsLoader::load();
    if (!tips) return;
    tips->updateTaskCompleteTipsMessage(data->getTaskCompleteTipsDataAt());
    ScenesManager::shareManage()->addSubLayer(tips);
}

void TaskSceneManager::showAnimationByTaskScene()
{
    if (taskScene) taskScene->showGetAwardAnimation();
}

void TaskSceneManager::updateTableToTaskScene()
{
    if (taskScene) taskScene->updateTaskItemTableV();
}

// Position 0 is a valid selection, so the absence of a screen needs a value of its own.
int TaskSceneManager::getTaskSceneSelectTaskType() const
{
    return taskScene ? taskScene->selectedTypeIndex : kNoTaskScene;
}

void TaskSceneManager::sendTaskDescSceneRequest(const std::string& id)
{
    if (taskScene) taskScene->sendTaskDescRequestByTaskID(id);
}

void TaskSceneManager::showTaskScenePopviewTips(const std::string& text)
{
    if (taskScene) taskScene->showPopviewTips(text);
}

void TaskSceneManager::updateTaskDailyTableView()
{
    if (taskDailyScene) taskDailyScene->updateTableView();
}

void TaskSceneManager::sendDescRequestFromDaily(int taskIndex)
{
    if (taskDailyScene) taskDailyScene->scheduleDescRequest(taskIndex);
}
