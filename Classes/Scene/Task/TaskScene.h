#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUITableView;
class TaskDailyScene;
class TaskDataManager;
class TaskDescData;
enum TaskEnum_TaskTypeBuf : int;

namespace engine {
class Menu;
class NineSliceSprite;
class Sprite;
} // namespace engine

// The task screen, the game main scene's content while tasks are shown: the strip of task
// types over the paged list of tasks (or the daily list in its place), the award animation and
// its guide steps. It asks for type switches, pages and descriptions and keeps the reply slot
// while it waits. Built by TaskSceneManager; main thread only.
class TaskScene : public engine::Layer,
                  public engine::LayoutBound,
                  public CUITableViewDataSource,
                  public CUITableViewDelegate,
                  public HttpDelegate,
                  public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/YouXiRenWu.ccbi";
    static constexpr const char* kLayoutClass = "TaskScene";
    static constexpr int kAwardAnimationTag = 1000;
    static constexpr float kItemCellHeight = 110.0f;
    // Five tabs fill the 460-point strip, so the fifth is not cut at its edge.
    static constexpr float kTypeCellWidth = 92.0f;

    // The awaited reply.
    enum RequestKind : int { kTypeList = 0, kNextPage = 1, kDescription = 2 };

    static TaskScene* create();

    // Doors for the navigator and the rows.
    // Refreshes both tables in place.
    void updateTaskItemTableV();
    // Asks on the next frame for the description of the task; nothing for an empty id.
    void sendTaskDescRequestByTaskID(const std::string& id);
    void sendTaskDescRequest(float dt);
    // The "task completed" animation, then the held description's awards rising one by one.
    void showGetAwardAnimation();
    void showFlowGetAwardForIndex(TaskDescData* record, int index);
    // A toast over the running scene; nothing while none runs.
    void showPopviewTips(const std::string& text);
    CUITableView* getTypeTable() const { return typeTable; }
    CUITableView* getItemTable() const { return itemTable; }
    TaskDailyScene* getDailyScene() const { return dailyScene; }

    // Handlers. Return leads to the hub.
    void onReturnItemPressed(engine::Ref* sender);

    // Tables
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    // A pull past the end of the list asks for the next page.
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies: by the awaited kind; a refusal or a transport error is toasted.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide: the check one frame later with touch off meanwhile.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);
    // Guide steps during which the tables take no touch.
    bool isInPlayerGUideForOneToSix() const;

    // Stage: the tables are built on entering and dropped on leaving, with the lists released.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

    // Read by the rows to refresh the list of the selected type.
    int selectedTypeIndex = 0;

protected:
    TaskScene();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void delayShowAward(float dt);
    void sendTypeRequest(int index);
    void handleTypeListReply(const std::string& content);
    void handlePageReply(const std::string& content);
    void handleDescriptionReply(const std::string& content);
    void showDailyScene();
    void removeDailyScene();
    void refreshTypeCells();
    CUITableView* makeTable(engine::NineSliceSprite* frame, float extraHeight, float shiftX);

    engine::Retained<engine::Sprite> m_ReturnBG;
    engine::Retained<engine::Menu> m_TReturnMenu;
    engine::Retained<engine::NineSliceSprite> m_TaskTypeBG;
    engine::Retained<engine::NineSliceSprite> m_TaskItemBG;
    CUITableView* typeTable = nullptr;
    CUITableView* itemTable = nullptr;
    TaskDataManager* taskDataManager = nullptr;
    TaskDailyScene* dailyScene = nullptr;
    std::string descTaskId;
    int previousTypeIndex = 0;
    int pageNo = 1;
    RequestKind requestKind = kTypeList;
    TaskEnum_TaskTypeBuf selectedTaskType;
    bool busy = false;
};

class TaskSceneLoader : public engine::CustomNodeLoader<TaskScene, engine::LayerLoader> {
public:
    static TaskSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static TaskScene* load();
};
