/*
 * Places a scrolling table over a layout frame and fills a goods box through an index lookup, so a
 * caller supplies only its data source or its records. The table comes back loaded but without a
 * parent, which the caller has to give it.
 */
#include "Scene/ChargeActivity/ChargeActivityShared.h"

#include "AppShell/ScenesManager.h"
#include "Data/ChargeActivityGiftData.h"
#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/UI/CUITableView.h"

CUITableView* createTableOverFrame(engine::Node* frame, CUITableViewDataSource* dataSource,
                                   CUITableViewDelegate* delegate, CUIScrollViewDirection direction,
                                   const engine::Point& shift)
{
    CUITableView* table = CUITableView::createOverFrame(dataSource, delegate, frame, direction);
    if (!table) return nullptr;
    table->setPosition(frame->getPosition() + shift);
    table->setVerticalFillOrder(kCUITableViewFillTopDown);
    // Loaded after the fill order is set, so the first layout already runs top-down.
    table->reloadData();
    return table;
}

void showActivityGoodsBox(int count, const std::function<const ChargeActivityGiftItemData*(int)>& itemAt)
{
    CommonGetGoodsTips* box = CommonGetGoodsTipsLoader::load();
    if (!box) return;
    for (int i = 0; i < count; ++i) {
        // A null record is skipped, so the box can hold fewer lines than count.
        if (const ChargeActivityGiftItemData* item = itemAt(i)) {
            box->addGoods(item->description, item->name, item->spriteId, item->count);
        }
    }
    box->showGetGoodsTips();
    ScenesManager::shareManage()->addSubLayer(box);
}
