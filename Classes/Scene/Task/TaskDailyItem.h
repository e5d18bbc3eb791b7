#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Task/TaskViewUtil.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <array>

class TaskDataManager;
enum TaskEnum_TaskRequestType : int;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// One daily task in the daily list: name, stars, attribute awards and its buttons (take,
// complete at once, refresh, draw the award), the last two after a confirm box. It sends its
// own requests, redraws only itself from the replies and keeps the reply slot while it waits.
// Made by a row's switcher; main thread only.
class TaskDailyItem : public engine::Layer,
                      public engine::LayoutBound,
                      public engine::LayoutNodeLoadedListener,
                      public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/RiChangRenWuPart.ccbi";
    static constexpr const char* kLayoutClass = "TaskDailyItem";

    // The request in flight.
    enum PendingRequest : int {
        kTake = 0,
        kCompleteNow = 1,
        kRefresh = 2,
        kReload = 3,
        kDrawAward = 4,
    };

    static TaskDailyItem* create();
    bool init() override;

    // Shows task rowIndex - 1 of the task list; nothing past its end.
    void updateTaskItemMessage(int rowIndex);
    int getTaskIndex() const { return taskIndex; }

    // Handlers: each plays the touch sound. Complete now and refresh ask the confirm box first.
    void onTakeTaskButton(engine::Ref* sender, unsigned int controlEvent);
    void onNowOverButton(engine::Ref* sender, unsigned int controlEvent);
    void onRefreshButton(engine::Ref* sender, unsigned int controlEvent);
    void onGetAwardButton(engine::Ref* sender, unsigned int controlEvent);
    // What the confirm box runs for its codes 24 and 25.
    void sendDailyCompleteRequest();
    void sendDailyRefreshRequest();
    // The list again after a drawn award.
    void sendDailyRequest(float dt);

    // Replies; a refusal is toasted through the navigator and the row keeps its state.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the buttons go ahead of the list; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The star, picture and amount groups.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TaskDailyItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void send(PendingRequest kind, TaskEnum_TaskRequestType type, const std::string& taskId);
    void askToConfirm(const char* questionKey, int code, void (TaskDailyItem::*operation)());
    // Decodes the reply of the pending request; false for a refusal.
    bool decodePending(const std::string& content);
    std::string rowTaskId() const;
    void redraw();

    engine::Retained<engine::Label> m_TaskName;
    std::array<engine::Retained<engine::Sprite>, 3> m_Star;
    std::array<engine::Retained<engine::Sprite>, 2> m_Attribute;
    std::array<engine::Retained<engine::Label>, 2> m_AttributeAdd;
    engine::Retained<engine::ControlButton> m_OnAlreadyTakeButton;
    engine::Retained<engine::ControlButton> m_OnTakeTaskButton;
    engine::Retained<engine::ControlButton> m_OnGetAwardButton;
    engine::Retained<engine::ControlButton> m_OnNowOverButton;
    engine::Retained<engine::ControlButton> m_OnRefreshButton;
    TaskViewUtil::Group stars;
    TaskViewUtil::Group attributes;
    TaskViewUtil::Group attributeAdds;
    TaskDataManager* taskDataManager = nullptr;
    int taskIndex = 0;
    PendingRequest pending = kTake;
};

class TaskDailyItemLoader : public engine::CustomNodeLoader<TaskDailyItem, engine::LayerLoader> {
public:
    static TaskDailyItemLoader* loader();
    // The item; null when the file does not read as one.
    static TaskDailyItem* load();
};
