#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Task/TaskViewUtil.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>

class TaskDataManager;
class TaskItemData;
class TaskScene;
enum TaskEnum_SceneTypeBuf : int;
enum TaskEnum_TaskStateTypeBuf : int;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// One row of the task screen's list: the task's name, stars and attribute awards, and the one
// button its state allows (take, go to its dungeon, level too low), or the completed stamp. It
// sends its own requests and keeps the reply slot while it waits. Made by the task screen's
// list and reused for other rows; main thread only.
class TaskItem : public engine::Node,
                 public engine::LayoutBound,
                 public engine::LayoutNodeLoadedListener,
                 public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/YouXiRenWuPart_02.ccbi";
    static constexpr const char* kLayoutClass = "TaskItem";
    static constexpr int kGuideHandTag = 99;

    // The awaited reply.
    enum RequestKind : int { kNormalMap = 0, kEliteMapList = 1, kTakeTask = 2, kTakeAward = 3 };

    static TaskItem* create();
    bool init() override;

    // Content
    void setTaskScene(engine::Node* layer);
    // Shows task `index` of the list; nothing for an index past it.
    void updateTaskItemMessage(int index);
    void changeButton(TaskEnum_TaskStateTypeBuf state);
    // The bouncing hand on the go button for a low-level player outside the guide.
    void checkLevelLess20PlayerGuide();
    void removeLess20PlayerGuide();

    // Every button: the action the task's state and redirect allow. A map reply replaces the
    // content layer, and with it the task screen and this row.
    void onTaskTypeButton(engine::Ref* sender, unsigned int controlEvent);
    // The list of the selected type again from page 1, after an award.
    void sendTaskListRequest(float dt);

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the buttons go ahead of the list; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The star, picture and amount groups.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TaskItem();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void handleAwardRefresh(ResponseHeader& header, const std::string& content);
    void handleNormalMap(const std::string& content);
    void handleEliteMapList(const std::string& content);
    void handleTakeTask(const std::string& content);
    void handleTakeAward(const std::string& content);
    void showTips(const std::string& text);
    // Goes to the task's dungeon, aiming at its checkpoint.
    void goToMap(RequestKind kind, const TaskItemData* task);

    std::array<engine::Retained<engine::Sprite>, 3> m_Star;
    std::array<engine::Retained<engine::Sprite>, 2> m_Attribute;
    engine::Retained<engine::Label> m_GiftContent;
    engine::Retained<engine::Label> m_Coup;
    engine::Retained<engine::Label> m_Exp;
    std::array<engine::Retained<engine::Label>, 2> m_AttributeAdd;
    engine::Retained<engine::ControlButton> m_OnGetTaskButton;
    engine::Retained<engine::ControlButton> m_OnGoToDoButton;
    engine::Retained<engine::ControlButton> m_OnNotLevelButton;
    TaskViewUtil::Group stars;
    TaskViewUtil::Group attributes;
    TaskViewUtil::Group attributeAdds;
    TaskDataManager* taskDataManager = nullptr;
    TaskScene* taskScene = nullptr;
    std::string copyId;
    int itemIndex = 0;
    TaskEnum_SceneTypeBuf taskCommand;
    RequestKind requestKind = kNormalMap;
    bool refreshAfterAward = false;
};

class TaskItemLoader : public engine::CustomNodeLoader<TaskItem> {
public:
    static TaskItemLoader* loader();
    // The row; null when the file does not read as one.
    static TaskItem* load();
};
