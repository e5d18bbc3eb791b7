#pragma once

#include "engine/scene/Node.h"

class TaskDailyDescPart;
class TaskDailyItem;

// The content of one row of the daily list: the explanation part or a task row, each made on
// first need and then only shown or hidden, so a reused row switches without reloading. Made
// by the daily list; main thread only.
class TaskSwitchItem : public engine::Node {
public:
    static TaskSwitchItem* create();

    // Row 0 shows the explanation, any other row task rowIndex - 1.
    void switchTaskDailyItem(int rowIndex, bool showItem);
    void createTaskDailyItem();
    void createTaskDailyDescPart();
    TaskDailyItem* getTaskDailyItem() const { return item; }
    TaskDailyDescPart* getTaskDailyDescPart() const { return descPart; }

protected:
    TaskSwitchItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Children of this node.
    TaskDailyItem* item = nullptr;
    TaskDailyDescPart* descPart = nullptr;
};
