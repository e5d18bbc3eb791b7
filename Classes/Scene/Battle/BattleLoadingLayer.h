#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <cstdint>

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// Covers the battle while it is prepared: a tip suited to the player's level (a unit's picture,
// name and description, drawn through the engine's random source) and the progress bar with its
// percentage, which the battle scene advances. Main thread only.
class BattleLoadingLayer : public engine::Layer,
                           public engine::LayoutBound,
                           public engine::LayoutMemberAssigner,
                           public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhanDouLoading.ccbi";
    static constexpr const char* kLayoutClass = "BattleLoadingLayer";
    static constexpr const char* kTipsFile = "Data/LoadingTips.plist";

    static BattleLoadingLayer* create();
    // The highest tip level a player of the level sees.
    static int tipLevelLimit(int playerLevel) { return playerLevel > 30 ? 60 : 30; }

    // Shows p % and a bar of maxLength x p / 100 points (truncated).
    void updatePercent(int percent);

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    // Picks the tip and empties the bar.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BattleLoadingLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showTip();
    void showTipPicture(const std::string& key);
    void setBarWidth(float width);

    engine::Retained<engine::Sprite> m_UnitImage;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Desc;
    engine::Retained<engine::Label> m_Percent;
    engine::Retained<engine::NineSliceSprite> m_ProgessBar;
    engine::Retained<engine::NineSliceSprite> m_ProgressBG;
    std::int32_t m_MaxLength = 0;
};

// Reads the loading layer with a fresh loader registered under the class name its file records.
class BattleLoadingLayerLoader : public engine::CustomNodeLoader<BattleLoadingLayer, engine::LayerLoader> {
public:
    static BattleLoadingLayerLoader* loader();
    // The layer; null when the file does not read as one.
    static BattleLoadingLayer* load();
};
