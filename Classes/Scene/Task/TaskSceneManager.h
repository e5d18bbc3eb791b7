#pragma once

#include "Net/TipViews.h"

#include "engine/base/Ref.h"

#include <string>

class GameAOPTips;
class TaskDailyScene;
class TaskDesc;
class TaskScene;

// The task navigator: builds the task screen, opens the description and the completion
// pop-up, and lets the task screens reach the open task screen and daily list. It owns none of
// them: each screen forgets itself here when it leaves the stage. It is also the tip player's
// view of the task tips. Created on first use; main thread only.
class TaskSceneManager : public engine::Ref, public TaskTipViews {
public:
    static TaskSceneManager* shareManager();
    // Drops the navigator; the next shareManager() makes a fresh one.
    static void deleteTaskSceneManager();
    // Tests only, between tests: a fresh navigator, which the task tips reach in the old one's
    // place; the tips let go of the old one before it is freed. The game never calls it.
    static void resetForTests();

    // A new task screen as the game main scene's content, after the image caches are emptied;
    // the variant asks, once the screen runs, for the description of the task.
    void showTaskScene();
    void showTaskDescSceneByTaskId(const std::string& id);
    // The description pop-up, filled from the held description; nothing when none is held.
    void showTaskDesc();
    void showTaskDesc(const std::string& id);
    // The open description pop-up; it forgets itself when it leaves the stage.
    void setTaskDescNULL() { taskDesc = nullptr; }
    TaskDesc* getTaskDesc() const { return taskDesc; }

    // Tip views: the completion pop-up of a TASK_COMPLETED tip, and the award animation of the
    // open task screen for TASK_OBTAIN.
    void showTaskCompleteTips(GameAOPTips* tip) override;
    void showAnimationByTaskScene() override;

    // Doors to the open task screen; each does nothing while none is open.
    void updateTableToTaskScene();
    // The selected type position, 999 when no task screen is open.
    int getTaskSceneSelectTaskType() const;
    void sendTaskDescSceneRequest(const std::string& id);
    void showTaskScenePopviewTips(const std::string& text);
    void setTaskSceneNULL() { taskScene = nullptr; }
    TaskScene* getTaskScene() const { return taskScene; }

    // Doors to the open daily list.
    void setTaskDailyScene(TaskDailyScene* scene) { taskDailyScene = scene; }
    void sendTaskDailySceneNULL() { taskDailyScene = nullptr; }
    TaskDailyScene* getTaskDailyScene() const { return taskDailyScene; }
    void updateTaskDailyTableView();
    // The list asks, on the next frame, for the description of the task at the index of the
    // task list: the row that took it names its own task.
    void sendDescRequestFromDaily(int taskIndex);

    static constexpr int kNoTaskScene = 999;

private:
    TaskSceneManager() = default;
    // The screen made the content of the game main scene; null when the file does not read.
    TaskScene* placeTaskScene(const std::string& descTaskId);
    void openTaskDesc(const std::string* id);

    TaskScene* taskScene = nullptr;
    TaskDesc* taskDesc = nullptr;
    TaskDailyScene* taskDailyScene = nullptr;
};
