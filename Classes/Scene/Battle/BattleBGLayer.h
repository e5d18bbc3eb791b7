#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"

#include <array>
#include <cstdint>

// The bottom layer of the battle: the background picture of the fight's scene id and the twelve
// places the fighter cards stand on (place 1 of each side from the layout, the others derived by
// the battle scene). Built by the battle scene and the developer battle test; main thread only.
class BattleBGLayer : public engine::Layer, public engine::LayoutMemberAssigner {
public:
    static constexpr const char* kLayoutPath = "Part/BattleBGLayer.ccbi";
    static constexpr const char* kLayoutClass = "BattleBGLayer";
    static constexpr int kPlaceCount = 6;
    using Places = std::array<engine::Rect, kPlaceCount>;

    static BattleBGLayer* create();
    // Places 2-6 of a side from its place 1: two rows of three, the player's second row below the
    // first, the enemy's above.
    static Places derivePlaces(const engine::Rect& first, int offX, int offY, bool isPlayer);

    // Nothing is owned beyond the children.
    void Clear() {}
    void Destroy() {}

    // Stage
    void onEnter() override;
    void onExit() override;

    // Layout: the places, gaps and start point come from custom properties of the layer.
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

    Places m_PlayerPlaces{};
    Places m_EnemyPlaces{};
    std::int32_t m_CardOffX = 0;
    std::int32_t m_CardOffY = 0;
    engine::Point m_StartPoint;

protected:
    BattleBGLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// Reads the background layer and adds the picture of the battle field's scene id.
class BattleBGLayerLoader : public engine::CustomNodeLoader<BattleBGLayer, engine::LayerLoader> {
public:
    static BattleBGLayerLoader* loader();
    // The layer; null when the file does not read as one. A scene id without a background, or a
    // background name that is not a plain package name, leaves the layer without a picture.
    static BattleBGLayer* load();
};
