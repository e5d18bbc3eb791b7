#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/WidgetKinds.h"

class CUITableView;
class CUITableViewCell;
class Equipment;

// One row of the inheritance pick list and of the sale screen: the item as the equipment list
// shows it, with a mark of its own, and a dark background for an item the server will not let
// be picked. The mark is the row's only record of being marked. Lives in its table cell; main
// thread only.
class EquipmentSelectListItem : public engine::Layer,
                                public engine::LayoutBound,
                                public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/ZhuangBeiPart_02";
    static constexpr const char* kLayoutClass = "EquipmentSelectListItem";
    static constexpr const char* kDarkBackground = "Texture/NEW/UI_back_04_AN.png";

    static EquipmentSelectListItem* create();
    // The table's cell for a row showing the entry: a recycled one or a new one with a new row.
    static CUITableViewCell* cellShowing(CUITableView* table, Equipment* entry);
    // The row a cell holds, or null.
    static EquipmentSelectListItem* ofCell(CUITableViewCell* cell);

    // Shows the entry, unmarked; a reused row gets its own background back for an entry that
    // can be picked.
    void updateTitleAtIndex(Equipment* entry);

    // The mark.
    void select();
    void unSelect();
    bool isSelected() const;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Keeps the layout's own background for rows that are reused.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    EquipmentSelectListItem() = default;
    template <class T, class... Args> friend T* engine::createAutoreleased(Args&&... args);

private:
    void setBackground(engine::SpriteFrame* frame);

    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_WearerTitle;
    engine::Retained<engine::Label> m_WearerName;
    engine::Retained<engine::Label> m_EnhanceInfo;
    engine::Retained<engine::Label> m_NormalAttack;
    engine::Retained<engine::Label> m_TrickAttack;
    engine::Retained<engine::ControlButton> m_Select;
    engine::Retained<engine::Sprite> m_Selected;
    engine::Retained<engine::NineSliceSprite> m_ContentBGFrame;
    engine::Retained<engine::SpriteFrame> m_OwnBackground;
};

class EquipmentSelectListItemNodeLoader
    : public engine::CustomNodeLoader<EquipmentSelectListItem, engine::LayerLoader> {
public:
    static EquipmentSelectListItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static EquipmentSelectListItem* load();
};
