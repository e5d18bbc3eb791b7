#pragma once

#if GAME_DEVELOPER_TOOLS

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

// The texture overlay: two buttons that write the texture cache's entries to the log or empty
// the cache. Added over the running scene by the navigator's addDebugLayer; developer builds
// only. Main thread only.
class DebugLayer : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Layer/DebugLayer.ccbi";
    static constexpr const char* kLayoutClass = "DebugLayer";

    static DebugLayer* create();

    // Handlers: one log line per cached texture with its size; every cached texture released.
    void onDumpButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCleanAllButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Stage: a log line each way.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    DebugLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// Reads the texture overlay with a fresh loader registered under its class name.
class DebugLayerLoader : public engine::CustomNodeLoader<DebugLayer, engine::LayerLoader> {
public:
    static DebugLayerLoader* loader();
    // The overlay; null when the file does not read as one.
    static DebugLayer* load();
};

#endif
