/*
 * Creates the debug overlay from its layout through a loader made anew for each load. The binding
 * table, built once and shared by later calls, ties the layout's m_DebugButton to the member of
 * that name.
 */
#if GAME_DEVELOPER_TOOLS

#include "Scene/Demo/BattleUnitTest/BattleDebugLayer.h"

#include "AppShell/LayoutLoader.h"

#include "engine/ui/ControlButton.h"

BattleDebugLayer* BattleDebugLayer::create()
{
    return engine::createAutoreleased<BattleDebugLayer>();
}

const engine::LayoutBindingTable& BattleDebugLayer::layoutBindings() const
{
    using T = BattleDebugLayer;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_DebugButton", &T::m_DebugButton);
    return table;
}

BattleDebugLayerLoader* BattleDebugLayerLoader::loader()
{
    return engine::createAutoreleased<BattleDebugLayerLoader>();
}

BattleDebugLayer* BattleDebugLayerLoader::load()
{
    return LayoutLoader::load<BattleDebugLayer>(loader());
}

#endif
