/*
 * Switches a daily row between its two contents, loading each the first time it is asked for and
 * keeping it as a hidden child afterwards.
 */
#include "Scene/Task/TaskSwitchItem.h"

#include "Scene/Task/TaskDailyDescPart.h"
#include "Scene/Task/TaskDailyItem.h"
#include "Scene/Task/TaskDailyScene.h"

namespace {

const engine::Point kItemPlace(10.0f, 0.0f);
constexpr float kPartLeft = 10.0f;

} // namespace

TaskSwitchItem* TaskSwitchItem::create()
{
    return engine::createAutoreleased<TaskSwitchItem>();
}

// The choice rests on showItem alone; rowIndex is passed on unchanged and is not read for the
// explanation. The task row is refilled on every call, since the same node may serve another
// index. A failed load leaves its pointer null, so the next call tries again.
void TaskSwitchItem::switchTaskDailyItem(int rowIndex, bool showItem)
{
    if (showItem) {
        if (descPart) descPart->setVisible(false);
        if (!item) createTaskDailyItem();
        if (!item) return;
        item->setVisible(true);
        item->updateTaskItemMessage(rowIndex);
        return;
    }
    if (item) item->setVisible(false);
    if (descPart) {
        descPart->setVisible(true);
    } else {
        createTaskDailyDescPart();
    }
}

void TaskSwitchItem::createTaskDailyItem()
{
    item = TaskDailyItemLoader::load();
    if (!item) return;
    item->setPosition(kItemPlace);
    addChild(item);
}

void TaskSwitchItem::createTaskDailyDescPart()
{
    descPart = TaskDailyDescPartLoader::load();
    if (!descPart) return;
    descPart->setAnchorPoint(engine::Point(0.0f, 1.0f));
    // The taller the part's background, the lower it is placed; one as tall as the row gives y =
    // 0.
    descPart->setPosition(
        engine::Point(kPartLeft, TaskDailyScene::kRowHeight - descPart->getContentBGSize().height));
    addChild(descPart);
}
