/*
 * Fills a bag row from a GameGoods record and writes every changing part again on each call, so a
 * row can be refilled for another record without traces of the last one. The list entry point
 * checks the index and both types, then hands over to updateItemFor, which works on the cell it is
 * given and not on this object.
 */
#include "Scene/NewStore/EquipmentItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Scene/Equipment/EquipmentSetNameColorUtil.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

#include <string>

EquipmentItem* EquipmentItem::create()
{
    return engine::createAutoreleased<EquipmentItem>();
}

void EquipmentItem::updateItemAtIndex(engine::Node* node, int index, engine::Array* list)
{
    // The cast also rejects negative indexes: -1 becomes 4294967295, which is not below the count.
    if (!list || static_cast<unsigned int>(index) >= list->count()) return;
    auto* cell = dynamic_cast<EquipmentItem*>(node);
    auto* goods = dynamic_cast<GameGoods*>(list->objectAtIndex(static_cast<std::size_t>(index)));
    // An object of another type makes its cast null, and the row then keeps what it showed.
    if (cell && goods) updateItemFor(cell, goods);
}

void EquipmentItem::updateItemFor(EquipmentItem* cell, GameGoods* goods)
{
    if (!cell || !goods) return;
    cell->m_Type->setVisible(false);
    // The sprite is made only to borrow its frame; the row's own sprite node stays in place and
    // changes its picture.
    cell->m_Sprite->setDisplayFrame(ToolsUtil::createSpriteFromPng(goods->spriteId)->displayFrame());
    // A state of -1 means the item is worn. The mark's frame is needed only then, but visibility
    // is set both ways so that a refilled row loses an old mark.
    const bool worn = goods->state == -1;
    if (worn) cell->m_State->setDisplayFrame(engine::SpriteFrameCache::instance().spriteFrameByName(kStateFrame));
    cell->m_State->setVisible(worn);
    cell->m_Count->setString(std::to_string(goods->count).c_str());
    cell->m_Name->setString(goods->name.c_str());
    EquipmentSetNameColorUtil::shareManager()->setNodeColor(cell->m_Name, goods->equipmentDetail.quality);
    // Measured after the name is set, because the width depends on the new text. A name at x 80
    // that is 120 wide puts the type label at x 200; its height is left as the layout placed it.
    const float typeX = cell->m_Name->getPosition().x + cell->m_Name->getContentSize().width;
    cell->m_Type->setPosition(typeX, cell->m_Type->getPosition().y);
    cell->m_Level->setString(goods->equipmentDetail.enhanceName.c_str());
    const std::string coupon = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Store_COUPON");
    // The number and the currency text are joined without a space between them.
    cell->m_Price->setString((std::to_string(goods->recyclePrice) + coupon).c_str());
}

void EquipmentItem::onStrengthPressed(engine::Ref*, unsigned int)
{
    engine::log("[EquipmentItem] onStrengthPressed");
}

const engine::LayoutBindingTable& EquipmentItem::layoutBindings() const
{
    // One table serves every row, built when the first one is bound. m_Strength has to be bound
    // here for getStrengthButton to return the button.
    static const auto table = engine::LayoutBindings<EquipmentItem>()
                                  .member("m_BG", &EquipmentItem::m_BG)
                                  .member("m_Name", &EquipmentItem::m_Name)
                                  .member("m_Count", &EquipmentItem::m_Count)
                                  .member("m_Type", &EquipmentItem::m_Type)
                                  .member("m_Level", &EquipmentItem::m_Level)
                                  .member("m_Price", &EquipmentItem::m_Price)
                                  .member("m_Sprite", &EquipmentItem::m_Sprite)
                                  .member("m_State", &EquipmentItem::m_State)
                                  .member("m_Strength", &EquipmentItem::m_Strength)
                                  .control("onStrengthPressed", &EquipmentItem::onStrengthPressed);
    return table;
}

EquipmentItemNodeLoader* EquipmentItemNodeLoader::loader()
{
    return engine::createAutoreleased<EquipmentItemNodeLoader>();
}

EquipmentItem* EquipmentItemNodeLoader::load()
{
    return LayoutLoader::load<EquipmentItem>(loader());
}
