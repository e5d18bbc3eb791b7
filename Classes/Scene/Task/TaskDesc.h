#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/Task/TaskViewUtil.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

class TaskDataManager;
class TaskDescData;
enum TaskEnum_TaskRequestType : int;
enum TaskEnum_TaskStateTypeBuf : int;

// The description pop-up of one task: its type, name, text, condition, progress, monster and
// rewards, and the one action its state allows (take it, go to its dungeon, draw its award, or
// the level it needs), with its guide steps. It sends its own requests and keeps the reply slot
// while it waits. Opened by TaskSceneManager; main thread only.
class TaskDesc : public SubLayer,
                 public engine::LayoutBound,
                 public engine::LayoutNodeLoadedListener,
                 public HttpDelegate,
                 public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/YouXiRenWuPart_01.ccbi";
    static constexpr const char* kLayoutClass = "TaskDesc";
    // No redirect read yet.
    static constexpr int kNoRedirect = 40;

    // What the last action button sent.
    enum PendingRequest : int {
        kNone = -1,
        kNormalMap = 0,
        kEliteMapList = 1,
        kLastMap = 2,
        kTakeTask = 3,
        kTakeAward = 4,
    };

    static TaskDesc* create();
    bool init() override;

    // Content: fills the panel from the record; nothing for null.
    void updateTaskDescMessage(const TaskDescData* record);
    void setTaskId(const std::string& id) { taskId = id; }
    const std::string& getTaskId() const { return taskId; }
    void changeButton(TaskEnum_TaskStateTypeBuf state);
    void changeButtonSchdule(float dt);

    // Handlers. The action of the four action buttons; a map reply replaces the content layer,
    // and with it this panel. Close and return close every pop-up (this is freed at the end of
    // the frame).
    void onGotoDoItButton(engine::Ref* sender, unsigned int controlEvent);
    void onCloseButton(engine::Ref* sender, unsigned int controlEvent);
    void onReturnMenu(engine::Ref* sender);
    // The list again after a drawn award: the daily list when the daily list opened the panel.
    void sendTaskListRequest(float dt);

    // Replies; a successful refresh after an award closes the panel.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);
    void checkLevelLess20PlayerGuide();
    // After a drawn award, the guide steps that wait for it move on.
    void checkPlayerOnClick();
    PendingRequest getPendingRequest() const { return pending; }

    // Stage
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The goods and attribute groups.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TaskDesc() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void send(PendingRequest kind, TaskEnum_TaskRequestType type);
    void goToMap(PendingRequest kind, const TaskDescData* record);
    void handleListRefresh(ResponseHeader& header, const std::string& content);
    void handleNormalMap(const std::string& content);
    void handleEliteMapList(const std::string& content);
    void handleTakeTask(const std::string& content);
    void handleTakeAward(const std::string& content);
    void showGetTaskSuccessMessage();
    void showTips(const std::string& text);
    void showMonster(int spriteId);

    engine::Retained<engine::Sprite> m_TaskMonster;
    std::array<engine::Retained<engine::Sprite>, 4> m_GetGoodsBG;
    std::array<engine::Retained<engine::Sprite>, 4> m_GetGoods;
    std::array<engine::Retained<engine::Label>, 4> m_GetGoodsCount;
    std::array<engine::Retained<engine::Sprite>, 3> m_Attribute;
    std::array<engine::Retained<engine::Label>, 3> m_AttributeAdd;
    engine::Retained<engine::Label> m_TaskType;
    engine::Retained<engine::Label> m_TaskName;
    engine::Retained<engine::Label> m_TaskDetails;
    engine::Retained<engine::Label> m_TaskDesc;
    engine::Retained<engine::Label> m_TaskProgress;
    engine::Retained<engine::Menu> m_OnReturnMenu;
    engine::Retained<engine::ControlButton> m_OnGotoDoItButton;
    engine::Retained<engine::ControlButton> m_OnGetAwardButton;
    engine::Retained<engine::ControlButton> m_OnNotLevelButton;
    engine::Retained<engine::ControlButton> m_OnGetTaskButton;
    engine::Retained<engine::ControlButton> m_OnCloseButton;
    TaskViewUtil::Group goodsPictures;
    TaskViewUtil::Group goodsBackgrounds;
    TaskViewUtil::Group goodsCounts;
    TaskViewUtil::Group attributePictures;
    TaskViewUtil::Group attributeAmounts;
    TaskDataManager* taskData = nullptr;
    int redirectCommand = kNoRedirect;
    std::string mapParameter;
    std::string taskId;
    PendingRequest pending = kNone;
    bool guideGoMark = false;
    bool listRefreshMark = false;
};

class TaskDescLoader : public engine::CustomNodeLoader<TaskDesc, engine::LayerLoader> {
public:
    static TaskDescLoader* loader();
    // The panel; null when the file does not read as one.
    static TaskDesc* load();
};
