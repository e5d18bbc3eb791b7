#pragma once

#include "Scene/NewStore/StoreItem.h"
#include "Scene/NewStore/StoreItemDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

class GameGoods;

// The bag's row of an equipment item: its picture, name in the quality colour, count, enhance
// level, sell price and the worn mark, with the strengthen button whose touches the bag screen
// tests. Sends nothing and keeps no record. Lives in its table cell; main thread only.
class EquipmentItem : public engine::Layer,
                      public engine::LayoutBound,
                      public StoreItemDelegate,
                      public StoreItem {
public:
    static constexpr const char* kLayoutPath = "Part/CangKUPart_01";
    static constexpr const char* kLayoutClass = "EquipmentItem";
    static constexpr const char* kStateFrame = "ZT_YiZhuangBei.png";

    static EquipmentItem* create();

    // Filling: `node` must be an EquipmentItem and `index` below the list's count, else nothing
    // changes.
    void updateItemAtIndex(engine::Node* node, int index, engine::Array* list) override;
    // Fills `cell`, which need not be this row, from the record.
    void updateItemFor(EquipmentItem* cell, GameGoods* goods);

    // The button only logs: the bag screen acts on touches inside it.
    void onStrengthPressed(engine::Ref* sender, unsigned int controlEvent);

    // The strengthen button, for the bag screen's hit test.
    engine::ControlButton* getStrengthButton() const { return m_Strength; }

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    EquipmentItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::NineSliceSprite> m_BG;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Label> m_Type;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Price;
    engine::Retained<engine::Sprite> m_Sprite;
    engine::Retained<engine::Sprite> m_State;
    engine::Retained<engine::ControlButton> m_Strength;
};

class EquipmentItemNodeLoader : public engine::CustomNodeLoader<EquipmentItem, engine::LayerLoader> {
public:
    static EquipmentItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static EquipmentItem* load();
};
