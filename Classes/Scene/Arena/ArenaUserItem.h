#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Menu;
class MenuItemImage;
} // namespace engine

// One arena opponent as he stands on his stone: his figure 200 points high, his name, level and
// rank. The arena screen fills and places it; it takes no touch, for it never enters the stage
// itself (nor do its children). Main thread only.
class ArenaUserItem : public engine::Layer, public engine::LayoutBound, public engine::LayoutMemberAssigner {
public:
    static constexpr const char* kLayoutPath = "Part/JingJiChangPart";
    static constexpr const char* kLayoutClass = "ArenaUserItem";

    static ArenaUserItem* create();

    // Fills the card from opponent `index` of the arena data; an index without one leaves it as
    // laid out.
    void updateArenaUserItemAtIndex(int index);

    // The figure, whose size is the opponent's hit area.
    engine::MenuItemImage* getImage() const { return m_Image; }

    // Neither starts nor stops the children: the figure never takes a touch.
    void onEnter() override {}
    void onExit() override {}

    const engine::LayoutBindingTable& layoutBindings() const override;
    // "Level", "The" and "Rank": the texts around the level and the rank.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    ArenaUserItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    std::string m_LevelPrefix;
    std::string m_RankPrefix;
    std::string m_RankSuffix;
    engine::Retained<engine::Menu> m_ImageMenu;
    engine::Retained<engine::MenuItemImage> m_Image;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Rank;
};

class ArenaUserItemNodeLoader : public engine::CustomNodeLoader<ArenaUserItem, engine::LayerLoader> {
public:
    static ArenaUserItemNodeLoader* loader();
    // The card; null when the file does not read as one.
    static ArenaUserItem* load();
};
