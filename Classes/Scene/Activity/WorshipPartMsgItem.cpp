/*
 * Shows one goods line of the worship gift, looked up by index in the shared activity-gift data
 * each time updateItem runs.
 */
#include "Scene/Activity/WorshipPartMsgItem.h"

#include "AppShell/LayoutLoader.h"
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"

WorshipPartMsgItem* WorshipPartMsgItem::create()
{
    return engine::createAutoreleased<WorshipPartMsgItem>();
}

bool WorshipPartMsgItem::init()
{
    if (!PartMsgLine::init()) return false;
    m_GiftData = GameDataManager::shareManager()->getActivityGiftData();
    return m_GiftData != nullptr;
}

void WorshipPartMsgItem::updateItem(int index)
{
    const auto* goods = recordAt<ActivityGiftItemGoods>(m_GiftData->worshipGift->goods, index);
    // recordAt may give null for an index without a record; the line then keeps what it showed
    // before.
    if (goods) showGoods(goods->goodsName, goods->count, goods->spriteId);
}

WorshipPartMsgItemLoader* WorshipPartMsgItemLoader::loader()
{
    return engine::createAutoreleased<WorshipPartMsgItemLoader>();
}

WorshipPartMsgItem* WorshipPartMsgItemLoader::load()
{
    return LayoutLoader::load<WorshipPartMsgItem>(loader());
}
