#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
} // namespace engine

// One card kind in the card screen's strip: its pictures and the player's count. Its menu takes
// no touch, so the strip's cell gets it. Main thread only.
class SynthesisCellPart : public engine::Layer, public engine::LayoutBound, public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/HeChengPart_02";
    static constexpr const char* kLayoutClass = "SynthesisCellPart";

    static SynthesisCellPart* create();
    bool init() override;

    // Card kind `index` of the store; nothing for an index outside it.
    void updateData(int index);
    void setHightLight(bool on);

    void onEnter() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    SynthesisCellPart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_CardCount;
    engine::Retained<engine::Menu> m_OnCardMenu;
    engine::Retained<engine::MenuItemImage> m_OnCardMenuItem;
};

class SynthesisCellPartLoader : public engine::CustomNodeLoader<SynthesisCellPart, engine::LayerLoader> {
public:
    static SynthesisCellPartLoader* loader();
    // The part; null when the file does not read as one.
    static SynthesisCellPart* load();
};
