#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Layer.h"

class GodHeadData;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One row of the exchange list: an offer's name, its property gain ("Attack+120") and picture.
// Lives in its table cell; main thread only.
class GodHeadExchangeListItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/GodHeadPart_02";
    static constexpr const char* kLayoutClass = "GodHeadExchangeListItem";

    static GodHeadExchangeListItem* create();
    bool init() override;

    // Fills the row from offer `index`; an index without an offer leaves it as it is.
    void updateTitleAtIndex(int index);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    GodHeadExchangeListItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    GodHeadData* m_Data = nullptr;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_PropertyAdded;
    engine::Retained<engine::Sprite> m_Sprite;
};

class GodHeadExchangeListItemNodeLoader
    : public engine::CustomNodeLoader<GodHeadExchangeListItem, engine::LayerLoader> {
public:
    static GodHeadExchangeListItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static GodHeadExchangeListItem* load();
};
