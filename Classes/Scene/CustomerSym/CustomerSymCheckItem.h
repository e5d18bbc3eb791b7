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

// One question of the list: its title and the in-progress or processed mark. Main thread only.
class CustomerSymCheckItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/GM_Part.ccbi";
    static constexpr const char* kLayoutClass = "CustomerSymCheckItem";

    static CustomerSymCheckItem* create();

    // Shows the question at the row of the list; nothing for a row outside it.
    void updateMessage(int row);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CustomerSymCheckItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_Flag;
    engine::Retained<engine::Label> m_Title;
};

class CustomerSymCheckItemLoader : public engine::CustomNodeLoader<CustomerSymCheckItem, engine::LayerLoader> {
public:
    static CustomerSymCheckItemLoader* loader();
    // A new row; null when the file does not read as one.
    static CustomerSymCheckItem* load();
};
