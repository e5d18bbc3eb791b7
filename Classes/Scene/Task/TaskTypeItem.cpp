/*
 * Fills a type cell from the entry that the task data manager holds at the given index. The loader
 * creates the cell and binds its layout members, and init() fetches the manager that every update
 * reads. An update can be repeated on the same cell, because it sets the visibility of the badge
 * and caption each time.
 */
#include "Scene/Task/TaskTypeItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/TaskDataManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "TaskService.pb.h"

TaskTypeItem* TaskTypeItem::create()
{
    return engine::createAutoreleased<TaskTypeItem>();
}

bool TaskTypeItem::init()
{
    if (!engine::Node::init()) return false;
    taskDataManager = GameDataManager::shareManager()->getTaskDataManager();
    return taskDataManager != nullptr;
}

void TaskTypeItem::updateTaskTypeItemMessage(int index, bool selected)
{
    // An index out of range leaves the cell showing what it had before.
    if (index < 0 || index >= taskDataManager->getTaskDataSize()) return;
    const TaskTypeData* entry = taskDataManager->getTaskDataAt(index);
    if (m_Image) {
        const std::string& icon = selected ? entry->highlightImagePath : entry->imagePath;
        // Only the frame of the temporary sprite is taken, so the bound sprite keeps its place in
        // the layout.
        m_Image->setDisplayFrame(ToolsUtil::createSpriteFromPath(icon)->displayFrame());
    }
    if (m_AllCaption) m_AllCaption->setVisible(entry->taskType == TaskEnum_TaskTypeBuf_INDEX_ALL);
    // A count of 3 writes "3" and shows the badge; a count of 0 hides it with its old text still
    // inside.
    const bool badge = entry->count >= 1;
    if (m_Count) {
        if (badge) m_Count->setString(ToolsUtil::intToString(entry->count).c_str());
        m_Count->setVisible(badge);
    }
    if (m_CountBG) m_CountBG->setVisible(badge);
}

const engine::LayoutBindingTable& TaskTypeItem::layoutBindings() const
{
    // Built once and shared by all cells, as it holds member pointers and not objects. The strings
    // are the names the layout is matched by.
    static const auto table = engine::LayoutBindings<TaskTypeItem>()
                                  .member("m_Image", &TaskTypeItem::m_Image)
                                  .member("m_CountBG", &TaskTypeItem::m_CountBG)
                                  .member("m_Count", &TaskTypeItem::m_Count)
                                  .member("m_AllCaption", &TaskTypeItem::m_AllCaption);
    return table;
}

TaskTypeItemLoader* TaskTypeItemLoader::loader()
{
    return engine::createAutoreleased<TaskTypeItemLoader>();
}

TaskTypeItem* TaskTypeItemLoader::load()
{
    return LayoutLoader::load<TaskTypeItem>(loader());
}
