#pragma once

#if GAME_DEVELOPER_TOOLS

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class BattleScene;

namespace engine {
class ControlButton;
}

// The battle debug overlay: one next button over the battle playback, put there by the
// navigator's addBattleDebugLayer (which nothing calls); the button is given no action. It keeps
// the battle scene it lies on without owning it: it is that scene's child, so it goes with it.
// Developer builds only. Main thread only.
class BattleDebugLayer : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Layer/BattleDebugLayer.ccbi";
    static constexpr const char* kLayoutClass = "BattleDebugLayer";
    static constexpr int kZOrder = 90;

    static BattleDebugLayer* create();

    BattleScene* getBattleScene() const { return m_battleScene; }
    void setBattleScene(BattleScene* scene) { m_battleScene = scene; }

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    BattleDebugLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    BattleScene* m_battleScene = nullptr;
    engine::Retained<engine::ControlButton> m_DebugButton;
};

// Reads the battle debug overlay with a fresh loader registered under its class name.
class BattleDebugLayerLoader : public engine::CustomNodeLoader<BattleDebugLayer, engine::LayerLoader> {
public:
    static BattleDebugLayerLoader* loader();
    // The overlay; null when the file does not read as one.
    static BattleDebugLayer* load();
};

#endif
