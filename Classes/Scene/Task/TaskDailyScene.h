#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/scene/Layer.h"

#include <string>

class TaskDataManager;

// The daily-task list the task screen shows in place of its own list while the daily type is
// chosen: a header with the day's counts over a list whose first row explains and whose other
// rows are the daily tasks. Touching a task row asks for its description. Built in code by the
// task screen; it keeps the reply slot while it waits. Main thread only.
class TaskDailyScene : public engine::Layer,
                       public CUITableViewDataSource,
                       public CUITableViewDelegate,
                       public HttpDelegate {
public:
    static constexpr int kHeaderTag = 10;
    static constexpr float kRowWidth = 456.0f;
    static constexpr float kRowHeight = 185.0f;

    static TaskDailyScene* create();
    bool init() override;

    // Content
    void createTopNode();
    void createDailyTableView();
    // Reloads the rows where the list stood.
    void updateTableView();
    // Asks for the description of the selected row's task; nothing when it names none.
    void sendDescRequest(float dt);
    // Selects the task at the index of the task list and asks for it on the next frame.
    void scheduleDescRequest(int taskIndex);
    CUITableView* getList() const { return list; }

    // Tables: row 0 explains, row i shows task i - 1.
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // The description reply opens the description pop-up on the selected task.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the header and the list are built on the first entry.
    void onEnter() override;
    void onExit() override;

protected:
    TaskDailyScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    TaskDataManager* m_TaskDataManager = nullptr;
    CUITableView* list = nullptr;
    engine::Node* header = nullptr;
    int selectedRow = 0;
    std::string selectedTaskId;
};
