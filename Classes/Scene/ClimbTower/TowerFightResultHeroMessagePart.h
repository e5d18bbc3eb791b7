#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

class ClimbTowerDataManager;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One hero's row of the tower fight result: head, name and the fight's experience, read from the
// dungeon result's row file. Main thread only.
class TowerFightResultHeroMessagePart : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/ZhanDouJieSu_PVE_Part";
    // The row file records the dungeon row's class name; a fresh loader library per read makes it
    // this class here.
    static constexpr const char* kLayoutClass = "CopyResultHeroMessagePart";

    static TowerFightResultHeroMessagePart* create();
    bool init() override;

    // Hero row `index` of the tower data's fight; nothing for an index outside its rows.
    void updateHeroMessagePart(int index);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    TowerFightResultHeroMessagePart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_HeroImage;
    engine::Retained<engine::Label> m_HeroName;
    engine::Retained<engine::Label> m_ExpAdd;
    ClimbTowerDataManager* m_TowerData = nullptr;
};

class TowerFightResultHeroMessagePartLoader
    : public engine::CustomNodeLoader<TowerFightResultHeroMessagePart, engine::NodeLoader> {
public:
    static TowerFightResultHeroMessagePartLoader* loader();
    // The row; null when the file does not read as one.
    static TowerFightResultHeroMessagePart* load();
};
