/*
 * Builds the goods table for a gift dialog and fills its rows from the shared activity-gift data.
 * The dialog stays the table's data source and passes the count, size and cell questions back to
 * the static methods here. Nothing is cached, so a reload shows whatever the data holds at that
 * moment.
 */
#include "Scene/Activity/ActivityGiftLayerItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace {

const engine::Size kCellSize(330, 99);
constexpr float kFrameMargin = 10.0f;
constexpr float kTableLift = 5.0f;

ActivityGiftData* giftData()
{
    return GameDataManager::shareManager()->getActivityGiftData();
}

} // namespace

ActivityGiftLayerItem* ActivityGiftLayerItem::create()
{
    return engine::createAutoreleased<ActivityGiftLayerItem>();
}

void ActivityGiftLayerItem::updateTitleAtIndex(int index)
{
    // The list may have changed since the table counted its rows, so the index is looked up afresh
    // and may find nothing.
    const ActivityGiftItemGoods* goods = giftData()->getGoodsAt(index);
    if (!goods) return;
    if (m_Name) m_Name->setString(goods->goodsName.c_str());
    if (m_Desc) m_Desc->setString(std::to_string(goods->count).c_str());
    // The new sprite only lends its frame; m_Image itself stays in place and keeps its position
    // from the layout.
    if (m_Image) m_Image->setDisplayFrame(ToolsUtil::createSpriteFromPng(goods->spriteId)->displayFrame());
}

CUITableView* ActivityGiftLayerItem::createGoodsTable(engine::Node* dialog, engine::Node* frame,
                                                      CUITableViewDataSource* source, CUITableViewDelegate* delegate)
{
    if (!frame) return nullptr;
    const engine::Size& area = frame->getContentSize();
    // A 350 x 400 frame at (20, 30) gives a 340 x 390 table at (30, 35), whose right edge at 370
    // meets the frame's. The frame's position is taken as its lower left corner in the dialog's
    // coordinates.
    CUITableView* table =
        CUITableView::create(source, engine::Size(area.width - kFrameMargin, area.height - kFrameMargin));
    if (!table) return nullptr;
    table->setDelegate(delegate);
    table->setDirection(kCUIScrollViewDirectionVertical);
    table->setAnchorPoint(engine::Point(0, 0));
    const engine::Point& corner = frame->getPosition();
    table->setPosition(engine::Point(corner.x + kFrameMargin, corner.y + kTableLift));
    // Direction and fill order are set before reloadData, so the first load already lays the rows
    // out from the top.
    table->setVerticalFillOrder(kCUITableViewFillTopDown);
    dialog->addChild(table);
    table->reloadData();
    return table;
}

unsigned int ActivityGiftLayerItem::goodsCount()
{
    return static_cast<unsigned int>(giftData()->getGoodsListSize());
}

engine::Size ActivityGiftLayerItem::goodsCellSize()
{
    return kCellSize;
}

CUITableViewCell* ActivityGiftLayerItem::goodsCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    // The index is captured by value, so the fill does not depend on this call's locals. The
    // loader is passed as a function and is needed only when no old cell can be reused.
    return table->dequeueRowCell(ActivityGiftLayerItemNodeLoader::load,
                                 [index](ActivityGiftLayerItem* row) { row->updateTitleAtIndex(index); });
}

const engine::LayoutBindingTable& ActivityGiftLayerItem::layoutBindings() const
{
    using T = ActivityGiftLayerItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Desc", &T::m_Desc)
                                  .member("m_Image", &T::m_Image);
    return table;
}

ActivityGiftLayerItemNodeLoader* ActivityGiftLayerItemNodeLoader::loader()
{
    return engine::createAutoreleased<ActivityGiftLayerItemNodeLoader>();
}

ActivityGiftLayerItem* ActivityGiftLayerItemNodeLoader::load()
{
    return LayoutLoader::load<ActivityGiftLayerItem>(loader());
}
