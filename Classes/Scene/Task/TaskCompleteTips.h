#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/Task/TaskViewUtil.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

#include <array>

class TaskDescData;

// The pop-up that tells of a completed task over whatever screen runs: its name, stars and
// first two awards, a close button and the way to the task screen to draw the award, with its
// guide steps. It keeps the reply slot while it waits. Opened by TaskSceneManager from a
// TASK_COMPLETED tip; main thread only.
class TaskCompleteTips : public SubLayer,
                         public engine::LayoutBound,
                         public engine::LayoutNodeLoadedListener,
                         public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/RenWuPart.ccbi";
    static constexpr const char* kLayoutClass = "TaskCompleteTips";

    static TaskCompleteTips* create();

    // Content: the name, at most three stars and the first two awards.
    void updateTaskCompleteTipsMessage(const TaskDescData* record);

    // Handlers: close removes the pop-up (freed at the end of the frame); get award asks for the
    // task lists, whose reply opens the task screen on the task and closes every pop-up.
    void onCLoseMenu(engine::Ref* sender);
    void onGetAwardButton(engine::Ref* sender, unsigned int controlEvent);

    // Replies; a refusal or a transport error is toasted and the pop-up stays.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide of the level-1 guide: the check one frame later with touch off meanwhile.
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);

    // Stage
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The star, picture and count groups.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TaskCompleteTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_TaskName;
    std::array<engine::Retained<engine::Sprite>, 3> m_Star;
    std::array<engine::Retained<engine::Sprite>, 2> m_AttributeImage;
    std::array<engine::Retained<engine::Label>, 2> m_AttributeAdd;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnGetAwardButton;
    TaskViewUtil::Group starSprites;
    TaskViewUtil::Group awardImages;
    TaskViewUtil::Group awardCounts;
};

class TaskCompleteTipsLoader : public engine::CustomNodeLoader<TaskCompleteTips, engine::LayerLoader> {
public:
    static TaskCompleteTipsLoader* loader();
    // The pop-up; null when the file does not read as one.
    static TaskCompleteTips* load();
};
