#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class HeroPartner;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One hero card of the hub's partner strip: the partner's picture, career frame, career name,
// name and combat power. Made per table cell by the hub centre layer, refreshed when the table
// reuses its cell; touches on it are the hub's. Main thread only.
class MainPartnerItem : public engine::Layer, public engine::LayoutBound {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Part/MainLayerPart.ccbi";
    static constexpr const char* kLayoutClass = "MainPartnerItem";
    // The height every picture is shown at.
    static constexpr float kHeroImageHeight = 300.0f;

    static MainPartnerItem* create();

    // Shows the partner; a null partner changes nothing.
    void updateItemFor(HeroPartner* partner);

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MainPartnerItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_HeroImage;
    engine::Retained<engine::Sprite> m_Site;
    engine::Retained<engine::Label> m_Profession;
    engine::Retained<engine::Label> m_HeroName;
    engine::Retained<engine::Label> m_Power;
};

// Reads a card with a fresh loader registered under its class name.
class MainPartnerItemNodeLoader : public engine::CustomNodeLoader<MainPartnerItem, engine::LayerLoader> {
public:
    static MainPartnerItemNodeLoader* loader();
    // The card; null when the file does not read as one.
    static MainPartnerItem* load();
};
