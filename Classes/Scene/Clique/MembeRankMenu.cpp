/*
 * Creates and loads a header strip with an empty binding table, so no node of the layout file is
 * tied to a member.
 */
#include "Scene/Clique/MembeRankMenu.h"

#include "AppShell/LayoutLoader.h"

MembeRankMenu* MembeRankMenu::create()
{
    return engine::createAutoreleased<MembeRankMenu>();
}

const engine::LayoutBindingTable& MembeRankMenu::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<MembeRankMenu>();
    return table;
}

MembeRankMenuLoader* MembeRankMenuLoader::loader()
{
    return engine::createAutoreleased<MembeRankMenuLoader>();
}

MembeRankMenu* MembeRankMenuLoader::load()
{
    return LayoutLoader::load<MembeRankMenu>(loader());
}
