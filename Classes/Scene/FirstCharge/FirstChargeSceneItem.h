#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One cell of the first-recharge strip: an award's picture and name. Main thread only.
class FirstChargeSceneItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/ShouChongLiBaoPart.ccbi";
    static constexpr const char* kLayoutClass = "FirstChargeSceneItem";

    static FirstChargeSceneItem* create();

    // Award `index`'s picture and name; an index past the awards leaves the cell as it is.
    void updateMessage(int index);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    FirstChargeSceneItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Name;
};

// Reads one cell with a fresh loader registered under its class name.
class FirstChargeSceneItemLoader : public engine::CustomNodeLoader<FirstChargeSceneItem, engine::LayerLoader> {
public:
    static FirstChargeSceneItemLoader* loader();
    // The cell; null when the file does not read as one.
    static FirstChargeSceneItem* load();
};
