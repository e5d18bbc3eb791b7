#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class ArenaUser;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One item of the strength comparison: a picture, a name, the power, stunt and spell values and
// a skill text. No reply feeds the comparison, so every item shows the same sample record. The
// comparison panel fills and places it, two to a row. Main thread only.
class StrengthCompareItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/ShiLiDuiBiPart";
    static constexpr const char* kLayoutClass = "StrengthCompareItem";

    static StrengthCompareItem* create();

    // Fills the item from the sample record; the index selects nothing.
    void updateArenaUserAtIndex(int index);
    // A fresh sample record: "DDD", picture 0, power 1200, stunt 980, spell 1300, skill "fdsfdsa".
    static ArenaUser* createTestData();

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    StrengthCompareItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_Sprite;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Label> m_Stunt;
    engine::Retained<engine::Label> m_Spell;
    engine::Retained<engine::Label> m_Skill;
};

class StrengthCompareItemNodeLoader : public engine::CustomNodeLoader<StrengthCompareItem, engine::LayerLoader> {
public:
    static StrengthCompareItemNodeLoader* loader();
    // One item; null when the file does not read as one.
    static StrengthCompareItem* load();
};
