/*
 * Gives a developer two buttons over the shared texture cache, one to dump it and one to empty it,
 * and logs when the overlay enters and leaves the stage. Both handlers act on the one cache of the
 * whole program, so emptying it also concerns the scene underneath.
 */
#if GAME_DEVELOPER_TOOLS

#include "Scene/Demo/DebugLayer.h"

#include "AppShell/LayoutLoader.h"

#include "engine/base/Log.h"
#include "engine/ui/TextureCache.h"

DebugLayer* DebugLayer::create()
{
    return engine::createAutoreleased<DebugLayer>();
}

void DebugLayer::onDumpButtonPressed(engine::Ref*, unsigned int)
{
    engine::TextureCache::instance().dumpCachedTextureInfo();
}

void DebugLayer::onCleanAllButtonPressed(engine::Ref*, unsigned int)
{
    engine::TextureCache::instance().removeAllTextures();
}

void DebugLayer::onEnter()
{
    engine::log("[DebugLayer] onEnter");
    engine::Layer::onEnter();
}

void DebugLayer::onExit()
{
    engine::log("[DebugLayer] onExit");
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& DebugLayer::layoutBindings() const
{
    using T = DebugLayer;
    // The names must equal the control names in the layout, or a press finds no handler. The table
    // is built once, on first use.
    static const auto table = engine::LayoutBindings<T>()
                                  .control("onDumpButtonPressed", &T::onDumpButtonPressed)
                                  .control("onCleanAllButtonPressed", &T::onCleanAllButtonPressed);
    return table;
}

DebugLayerLoader* DebugLayerLoader::loader()
{
    return engine::createAutoreleased<DebugLayerLoader>();
}

DebugLayer* DebugLayerLoader::load()
{
    return LayoutLoader::load<DebugLayer>(loader());
}

#endif
