/*
 * Fills a small node with one award's name and count; its labels are bound by name from the layout
 * file.
 */
#include "Scene/Task/TaskAwardItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/TaskItemData.h"

#include "engine/ui/Label.h"

TaskAwardItem* TaskAwardItem::create()
{
    return engine::createAutoreleased<TaskAwardItem>();
}

// Each label is checked on its own, so a layout that binds only one of them still shows that one.
void TaskAwardItem::updateAwardMessage(const TaskGoodsData* goods)
{
    if (!goods) return;
    if (m_GoodsName) m_GoodsName->setString(goods->name.c_str());
    if (m_GoodsCount) m_GoodsCount->setString(ToolsUtil::intToString(goods->count).c_str());
}

const engine::LayoutBindingTable& TaskAwardItem::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<TaskAwardItem>()
                                  .member("m_GoodsName", &TaskAwardItem::m_GoodsName)
                                  .member("m_GoodsCount", &TaskAwardItem::m_GoodsCount);
    return table;
}

TaskAwardItemLoader* TaskAwardItemLoader::loader()
{
    return engine::createAutoreleased<TaskAwardItemLoader>();
}

// The result is autoreleased: a caller that wants to keep it must add it to a parent or retain it.
TaskAwardItem* TaskAwardItemLoader::load()
{
    return LayoutLoader::load<TaskAwardItem>(loader());
}
