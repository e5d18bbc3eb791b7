/*
 * Gives a list its fixed explanation row and reports the row's frame size, which is read from the
 * bound background.
 */
#include "Scene/Task/TaskDailyDescPart.h"

#include "AppShell/LayoutLoader.h"

#include "engine/ui/NineSliceSprite.h"

TaskDailyDescPart* TaskDailyDescPart::create()
{
    return engine::createAutoreleased<TaskDailyDescPart>();
}

// Measures the background and not the node itself; without a bound background it gives a default
// Size.
engine::Size TaskDailyDescPart::getContentBGSize() const
{
    return m_ContentBG ? m_ContentBG->getContentSize() : engine::Size();
}

const engine::LayoutBindingTable& TaskDailyDescPart::layoutBindings() const
{
    static const auto table =
        engine::LayoutBindings<TaskDailyDescPart>().member("m_ContentBG", &TaskDailyDescPart::m_ContentBG);
    return table;
}

TaskDailyDescPartLoader* TaskDailyDescPartLoader::loader()
{
    return engine::createAutoreleased<TaskDailyDescPartLoader>();
}

TaskDailyDescPart* TaskDailyDescPartLoader::load()
{
    return LayoutLoader::load<TaskDailyDescPart>(loader());
}
