#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class EquipmentData;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// One row of the equipment list: the item's picture, its name in the quality colour, who wears
// it, its enhance level and two stat lines. Lives in its table cell; main thread only.
class EquipmentListItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/ZhuangBeiPart_01";
    static constexpr const char* kLayoutClass = "EquipmentListItem";

    static EquipmentListItem* create();
    bool init() override;

    // Fills the row from record `index` of the equipment list; an index without a record leaves
    // it as it is.
    void updateTitleAtIndex(int index);

    // The row's own button only logs: a touch on the row opens the item.
    void onEnhancePressed(engine::Ref* sender, unsigned int controlEvent);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    EquipmentListItem() = default;
    template <class T, class... Args> friend T* engine::createAutoreleased(Args&&... args);

private:
    EquipmentData* m_Data = nullptr;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_WearerTitle;
    engine::Retained<engine::Label> m_WearerName;
    engine::Retained<engine::Label> m_EnhancedInfo;
    engine::Retained<engine::Label> m_NormalAttack;
    engine::Retained<engine::Label> m_TrickAttack;
    engine::Retained<engine::ControlButton> m_Enhance;
};

class EquipmentListItemNodeLoader : public engine::CustomNodeLoader<EquipmentListItem, engine::LayerLoader> {
public:
    static EquipmentListItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static EquipmentListItem* load();
};
