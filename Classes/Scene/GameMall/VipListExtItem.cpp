/*
 * Fills the extension of an expanded VIP row from one VipInfo: its gifts go into fixed slots, its
 * text into a label, and the first gift's state decides whether the button shows. A fill only ever
 * shows slots, so onNodeLoaded has to hide them beforehand. The text can scroll because the node
 * is the data source of its own one-cell table, whose cell carries the label. Presses of the
 * button go to the owning VipListItem, which sends the request.
 */
#include "Scene/GameMall/VipListExtItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/VipInfo.h"
#include "Scene/GameMall/VipListItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "VipService.pb.h"

#include <string>

namespace {

constexpr int kRowButtonPriority = -129;
constexpr const char* kDescriptionFont = "helvetica-Bold";
constexpr float kDescriptionFontSize = 22.0f;
constexpr float kDescriptionListShift = 5.0f;

} // namespace

VipListExtItem* VipListExtItem::create()
{
    return engine::createAutoreleased<VipListExtItem>();
}

void VipListExtItem::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    hideGoods();
    if (m_OnGetGiftButton) m_OnGetGiftButton->setTouchPriority(kRowButtonPriority);
}

void VipListExtItem::updateItemInfo(VipInfo* info, int, VipListItem* row)
{
    if (!info) return;
    VipExitInfo* firstGift = info->getGiftAt(0);
    for (int slot = 0; slot < kGiftSlots; ++slot) {
        // A slot without a gift is left alone: with two gifts, slots 0 and 1 are shown and slot 2
        // stays hidden as onNodeLoaded left it. Gifts after the third are not shown.
        if (VipExitInfo* gift = info->getGiftAt(slot)) setGoodsForIndex(gift, slot);
    }
    // The label is made on the first fill and kept for later ones. It is as wide as the
    // background, and cellSizeForTable passes its size on as the size of the cell.
    if (!m_DescriptionLabel) {
        const float width = m_ContentBG ? m_ContentBG->getContentSize().width : 0.0f;
        m_DescriptionLabel = engine::Label::create("", kDescriptionFont, kDescriptionFontSize, engine::Size(width, 0.0f),
                                                   engine::TextAlignment::Left);
        if (m_DescriptionLabel) {
            m_DescriptionLabel->setAnchorPoint(engine::Point(0.0f, 0.0f));
            m_DescriptionLabel->setColor(engine::Color3B(255, 240, 0));
        }
    }
    if (m_DescriptionLabel) m_DescriptionLabel->setString(info->description.c_str());
    m_Description = info->description;
    // Follows the text on purpose: making the list loads it at once, and tableCellAtIndex adds the
    // label only when m_Description is not empty.
    if (!m_DescriptionList) makeDescriptionList();
    if (m_OnGetGiftButton && row) {
        m_OnGetGiftButton->addTargetWithActionForControlEvents(row, engine::controlSelector(&VipListItem::onButtonPressed2),
                                                               engine::kControlEventTouchDown);
    }
    // The first gift alone decides, whatever the state of the others.
    changeButtonStatue(firstGift);
}

void VipListExtItem::makeDescriptionList()
{
    // Without a background there is nothing to take the size and place from. m_DescriptionList
    // stays null, so the next fill tries again.
    if (!m_ContentBG) return;
    m_DescriptionList = CUITableView::create(this, m_ContentBG->getContentSize());
    if (!m_DescriptionList) return;
    m_DescriptionList->setContentSize(m_ContentBG->getContentSize());
    m_DescriptionList->setAnchorPoint(m_ContentBG->getAnchorPoint());
    const engine::Point place = m_ContentBG->getPosition();
    m_DescriptionList->setPosition(engine::Point(place.x + kDescriptionListShift, place.y));
    m_DescriptionList->setDelegate(this);
    m_DescriptionList->setDirection(kCUIScrollViewDirectionVertical);
    m_DescriptionList->setVerticalFillOrder(kCUITableViewFillBottomUp);
    addChild(m_DescriptionList);
    // Loaded last, once the delegate, direction and fill order are set, so the first layout
    // already follows them.
    m_DescriptionList->reloadData();
}

void VipListExtItem::changeButtonStatue(VipExitInfo* gift)
{
    if (m_OnGetGiftButton) m_OnGetGiftButton->setVisible(gift && gift->isCanDraw == VipEnum_IsCanDraw_CAN);
}

void VipListExtItem::hideGoods()
{
    for (int slot = 0; slot < kGiftSlots; ++slot) {
        if (m_GetGoods[slot]) m_GetGoods[slot]->setVisible(false);
        if (m_GetGoodsBG[slot]) m_GetGoodsBG[slot]->setVisible(false);
        if (m_GetGoodsCount[slot]) m_GetGoodsCount[slot]->setVisible(false);
    }
}

void VipListExtItem::setGoodsForIndex(VipExitInfo* gift, int slot)
{
    // The method is public, so the slot is checked before it indexes the arrays; -1 and 3 are both
    // refused.
    if (!gift || slot < 0 || slot >= kGiftSlots) return;
    if (engine::Sprite* picture = m_GetGoods[slot]) {
        picture->setDisplayFrame(ToolsUtil::createSpriteFromPng(gift->spriteId)->displayFrame());
        picture->setVisible(true);
    }
    if (m_GetGoodsBG[slot]) m_GetGoodsBG[slot]->setVisible(true);
    if (engine::Label* count = m_GetGoodsCount[slot]) {
        count->setString(std::to_string(gift->count).c_str());
        count->setVisible(true);
    }
}

// There is one cell even for an empty description; it then simply carries no label.
unsigned int VipListExtItem::numberOfCellsInTableView(CUITableView*)
{
    return 1;
}

engine::Size VipListExtItem::cellSizeForTable(CUITableView*)
{
    return m_DescriptionLabel ? m_DescriptionLabel->getContentSize() : engine::Size();
}

CUITableViewCell* VipListExtItem::tableCellAtIndex(CUITableView* table, unsigned int)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (cell && m_DescriptionLabel && !m_Description.empty()) {
        // One label serves every reload, so it has to leave its old cell before it joins the new
        // one. The reference held by m_DescriptionLabel keeps it alive in between.
        m_DescriptionLabel->removeFromParent();
        cell->addChild(m_DescriptionLabel);
    }
    return cell;
}

// The layout counts the gift slots 1, 2, 3, while the arrays and setGoodsForIndex count 0, 1, 2.
const engine::LayoutBindingTable& VipListExtItem::layoutBindings() const
{
    using T = VipListExtItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .row("m_GetGoods", &T::m_GetGoods, 1)
                                  .row("m_GetGoodsBG", &T::m_GetGoodsBG, 1)
                                  .row("m_GetGoodsCount", &T::m_GetGoodsCount, 1)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_OnGetGiftButton", &T::m_OnGetGiftButton);
    return table;
}

VipListExtItemNodeLoader* VipListExtItemNodeLoader::loader()
{
    return engine::createAutoreleased<VipListExtItemNodeLoader>();
}

VipListExtItem* VipListExtItemNodeLoader::load()
{
    return LayoutLoader::load<VipListExtItem>(loader());
}
