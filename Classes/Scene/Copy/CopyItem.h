#pragma once

#include "engine/base/Array.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <array>

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// One checkpoint node of a dungeon map: name, picture, background (the tap area) and up to three
// stars. Filled by the map screen that lays it out. Main thread only.
class CopyItem : public engine::Layer, public engine::LayoutBound, public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/FuBenPart_01";
    static constexpr const char* kLayoutClass = "CopyItem";

    static CopyItem* create();

    // Every star and star background hidden.
    void hideStar();
    // Stars 1 to n shown, for n of at most three, and all three backgrounds whatever n.
    void showStar(int n);

    // Stage: the star lists go with the node.
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The star lists, then every star hidden.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::Retained<engine::Label> m_CopyName;
    engine::Retained<engine::Sprite> m_HeroImage;
    engine::Retained<engine::Sprite> m_CopyBG;
    engine::Retained<engine::Sprite> m_CopyNameBG;
    std::array<engine::Retained<engine::Sprite>, 3> m_Star;
    std::array<engine::Retained<engine::Sprite>, 3> m_StarBG;
    engine::Retained<engine::NineSliceSprite> m_BackContent;

protected:
    CopyItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Array> m_Stars;
    engine::Retained<engine::Array> m_StarBackgrounds;
};

class CopyItemLoader : public engine::CustomNodeLoader<CopyItem, engine::LayerLoader> {
public:
    static CopyItemLoader* loader();
    // The node; null when the file does not read as one.
    static CopyItem* load();
};
