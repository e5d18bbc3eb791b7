#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

class CUITableView;
class CUITableViewCell;
class CUITableViewDataSource;
class CUITableViewDelegate;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One goods row of the two gift dialogs: the picture, name and count of a goods line of the
// activity-gift data. Made by the dialogs' goods table, which this class also lays out for both
// of them. Main thread only.
class ActivityGiftLayerItem : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/ZaiXianLiBaoPart.ccbi";
    static constexpr const char* kLayoutClass = "ActivityGiftLayerItem";

    static ActivityGiftLayerItem* create();

    // Fills the row from goods line `index`; an index without a line keeps what it showed.
    void updateTitleAtIndex(int index);

    // The goods table of a gift dialog, laid inside the dialog's frame (its size less 10 points
    // each way, 10 in from its left and 5 up from its bottom), filled top-down and loaded; one
    // row per goods line of the activity-gift data.
    static CUITableView* createGoodsTable(engine::Node* dialog, engine::Node* frame, CUITableViewDataSource* source,
                                          CUITableViewDelegate* delegate);
    static unsigned int goodsCount();
    static engine::Size goodsCellSize();
    // A reused cell's row is refilled; a new cell gets a new row.
    static CUITableViewCell* goodsCellAtIndex(CUITableView* table, unsigned int idx);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ActivityGiftLayerItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Desc;
    engine::Retained<engine::Sprite> m_Image;
};

// Reads one goods row with a fresh loader registered under its class name.
class ActivityGiftLayerItemNodeLoader : public engine::CustomNodeLoader<ActivityGiftLayerItem, engine::NodeLoader> {
public:
    static ActivityGiftLayerItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static ActivityGiftLayerItem* load();
};
