#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class InheritanceInfo;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// The party card of the inheritance screen: the giver's or the receiver's name, level, career
// and head, or an empty look with a tip while there is no hero. The receiver card's head is what
// the player touches to pick a receiver, so it stays visible on the empty card. Copies what it
// is given and takes no touches. Main thread only.
class InheritancerInfo : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoBan_06.ccbi";
    static constexpr const char* kLayoutClass = "InheritancerInfo";
    static constexpr const char* kEmptyHead = "Texture/NEW/UI_0020.png";

    static InheritancerInfo* create();

    // Content: the hero (nothing for null), or the empty card.
    void setMessage(InheritanceInfo* info);
    void cleanMessage();
    engine::Sprite* getHeadSprite() const { return m_Head; }

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    InheritancerInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showHeroWidgets(bool shown);

    engine::Retained<engine::Label> m_Tips;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Profession;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Sprite> m_Head;
    engine::Retained<engine::Sprite> m_NameBG;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
};

// Reads a party card with a fresh loader registered under its class name.
class InheritancerInfoNodeLoader : public engine::CustomNodeLoader<InheritancerInfo, engine::LayerLoader> {
public:
    static InheritancerInfoNodeLoader* loader();
    // The card; null when the file does not read as one.
    static InheritancerInfo* load();
};
