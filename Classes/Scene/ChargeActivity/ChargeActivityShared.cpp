#include "Scene/ChargeActivity/ChargeActivityShared.h"

#include "AppShell/ScenesManager.h"
#include "Data/ChargeActivityGiftData.h"
#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/UI/CUITableView.h"

CUITableView* createTableOverFrame(engine::Node* frame, CUITableViewDataSource* dataSource,
                                   CUITableViewDelegate* delegate, CUIScrollViewDirection direction,
                                   const engine::Point& shift)
{
    if (!frame) return nullptr;
    CUITableView* table = CUITableView::create(dataSource, frame->getContentSize());
    if (!table) return nullptr;
    table->setContentSize(frame->getContentSize());
    table->setAnchorPoint(frame->getAnchorPoint());
    table->setPosition(frame->getPosition() + shift);
    table->setDelegate(delegate);
    table->setDirection(direction);
    table->setVerticalFillOrder(kCUITableViewFillTopDown);
    table->reloadData();
    return table;
}

void showActivityGoodsBox(int count, const std::function<const ChargeActivityGiftItemData*(int)>& itemAt)
{
    CommonGetGoodsTips* box = CommonGetGoodsTipsLoader::load();
    if (!box) return;
    for (int i = 0; i < count; ++i) {
        if (const ChargeActivityGiftItemData* item = itemAt(i)) {
            box->addGoods(item->description, item->name, item->spriteId, item->count);
        }
    }
    box->showGetGoodsTips();
    ScenesManager::shareManage()->addSubLayer(box);
}
