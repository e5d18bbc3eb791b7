/*
 * Connects one dialog line to the holder's goods list: it looks up the goods by index and leaves
 * the drawing to the base line's showGoods.
 */
#include "Scene/RushLevelGift/RushLevelGiftPartMsgItem.h"

#include "AppShell/LayoutLoader.h"
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/RushLevelGiftDataManager.h"

RushLevelGiftPartMsgItem* RushLevelGiftPartMsgItem::create()
{
    return engine::createAutoreleased<RushLevelGiftPartMsgItem>();
}

bool RushLevelGiftPartMsgItem::init()
{
    // The base must be ready first; a missing holder then fails the init, so updateItem can use
    // m_Manager untested.
    if (!PartMsgLine::init()) return false;
    m_Manager = GameDataManager::shareManager()->getRushLevelGiftDataManager();
    return m_Manager != nullptr;
}

void RushLevelGiftPartMsgItem::updateItem(int index)
{
    // An index past the goods gives null, and the line keeps what it showed.
    if (const CopyGetGoods* goods = m_Manager->getGoodsAt(index)) showGoods(goods->name, goods->count, goods->spriteId);
}

RushLevelGiftPartMsgItemLoader* RushLevelGiftPartMsgItemLoader::loader()
{
    return engine::createAutoreleased<RushLevelGiftPartMsgItemLoader>();
}

RushLevelGiftPartMsgItem* RushLevelGiftPartMsgItemLoader::load()
{
    return LayoutLoader::load<RushLevelGiftPartMsgItem>(loader());
}
