#pragma once

#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

class CUITableView;
class VipExitInfo;
class VipInfo;
class VipListItem;

// The extension of the expanded VIP row: up to three of the level's gifts with their counts, the
// level's benefit text in a small scrolling list, and the level-gift button, whose presses go to
// the row. A child of its row; main thread only.
class VipListExtItem : public engine::Node,
                       public engine::LayoutBound,
                       public engine::LayoutNodeLoadedListener,
                       public CUITableViewDataSource,
                       public CUITableViewDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/ShangChengPart_04";
    static constexpr const char* kLayoutClass = "VipListExtItem";
    static constexpr int kGiftSlots = 3;

    static VipListExtItem* create();

    // Shows the level's first three gifts and its description; the gift button reports to `row`.
    void updateItemInfo(VipInfo* info, int index, VipListItem* row);
    // The gift button shows exactly while the gift can be drawn; without a gift it is hidden.
    void changeButtonStatue(VipExitInfo* gift);
    // Every picture, frame and count label hidden.
    void hideGoods();
    // One gift in slot `slot` (0 to 2).
    void setGoodsForIndex(VipExitInfo* gift, int slot);

    CUITableView* getDescriptionList() const { return m_DescriptionList; }
    engine::Label* getDescriptionLabel() const { return m_DescriptionLabel; }

    // The description list: one row, as large as the description.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Hides the slots and lifts the gift button above the list.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    VipListExtItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void makeDescriptionList();

    // The gift slots in order 1, 2, 3: pictures, their frames and their counts.
    std::array<engine::Retained<engine::Sprite>, kGiftSlots> m_GetGoods;
    std::array<engine::Retained<engine::Sprite>, kGiftSlots> m_GetGoodsBG;
    std::array<engine::Retained<engine::Label>, kGiftSlots> m_GetGoodsCount;
    engine::Retained<engine::ColorLayer> m_ContentBG;
    engine::Retained<engine::ControlButton> m_OnGetGiftButton;
    engine::Retained<engine::Label> m_DescriptionLabel;
    // A child of this extension, made on the first fill.
    CUITableView* m_DescriptionList = nullptr;
    std::string m_Description;
};

class VipListExtItemNodeLoader : public engine::CustomNodeLoader<VipListExtItem, engine::NodeLoader> {
public:
    static VipListExtItemNodeLoader* loader();
    // The extension; null when the file does not read as one.
    static VipListExtItem* load();
};
