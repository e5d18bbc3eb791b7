#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

class CopyDataManager;
class CopyHeroIndex;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One hero's row of the fight result: head picture, name and the fight's experience. Main thread only.
class CopyResultHeroMessagePart : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/ZhanDouJieSu_PVE_Part";
    static constexpr const char* kLayoutClass = "CopyResultHeroMessagePart";

    static CopyResultHeroMessagePart* create();
    bool init() override;

    // Hero `index` of the held fight result; a missing hero leaves the row as the layout made it.
    void updateHeroMessagePart(int index);

    const engine::LayoutBindingTable& layoutBindings() const override;

    engine::Retained<engine::Sprite> m_HeroImage;
    engine::Retained<engine::Label> m_HeroName;
    engine::Retained<engine::Label> m_ExpAdd;

protected:
    CopyResultHeroMessagePart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    CopyDataManager* m_CopyData = nullptr;
};

// A fight result's hero row filled: the hero's name and head, and "+" with the fight's experience,
// the same on every row. Missing widgets are skipped.
void showHeroExpRow(const CopyHeroIndex& hero, int expAdd, engine::Sprite* image, engine::Label* name,
                    engine::Label* exp);

class CopyResultHeroMessagePartLoader : public engine::CustomNodeLoader<CopyResultHeroMessagePart, engine::NodeLoader> {
public:
    static CopyResultHeroMessagePartLoader* loader();
    static CopyResultHeroMessagePart* load();
};
