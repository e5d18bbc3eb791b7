/*
 * Fills one reusable row of the equipment table from the shared equipment holder. The loader
 * builds the row from its layout, the binding table ties the layout's widgets to the members, and
 * updateTitleAtIndex then writes one record into them. The row remembers neither index nor record,
 * so it has to be filled again whenever its cell takes another position.
 */
#include "Scene/Equipment/EquipmentListItem.h"

#include "AppShell/LayoutLoader.h"
#include "Data/EquipmentData.h"
#include "Data/GameDataManager.h"
#include "Scene/Equipment/EquipmentPropertyUpdateUtil.h"

#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

EquipmentListItem* EquipmentListItem::create()
{
    return engine::createAutoreleased<EquipmentListItem>();
}

bool EquipmentListItem::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getEquipmentData();
    // Failing here when there is no holder lets the other methods use m_Data without a check.
    return m_Data != nullptr;
}

void EquipmentListItem::updateTitleAtIndex(int index)
{
    // With 5 records the indexes 0 to 4 pass; 5 or -1 returns before the holder is read.
    if (index < 0 || index >= m_Data->getEquipmentListSize()) return;
    // The braces fill RowWidgets by position, so this order must match its fields; two swapped
    // labels would still compile and show each other's text.
    EquipmentPropertyUpdateUtil().updateListRow(
        m_Data->getEquipmentAt(index),
        {m_Image, m_Name, m_WearerTitle, m_WearerName, m_EnhancedInfo, m_NormalAttack, m_TrickAttack});
}

void EquipmentListItem::onEnhancePressed(engine::Ref*, unsigned int)
{
    engine::log("[EquipmentListItem] onEnhancePressed");
}

const engine::LayoutBindingTable& EquipmentListItem::layoutBindings() const
{
    // Built on the first call and shared by all rows, which works because it holds pointers to
    // members, not to one row's widgets.
    static const auto table = engine::LayoutBindings<EquipmentListItem>()
                                  .member("m_Image", &EquipmentListItem::m_Image)
                                  .member("m_Name", &EquipmentListItem::m_Name)
                                  .member("m_WearerTitle", &EquipmentListItem::m_WearerTitle)
                                  .member("m_WearerName", &EquipmentListItem::m_WearerName)
                                  .member("m_EnhancedInfo", &EquipmentListItem::m_EnhancedInfo)
                                  .member("m_NormalAttack", &EquipmentListItem::m_NormalAttack)
                                  .member("m_TrickAttack", &EquipmentListItem::m_TrickAttack)
                                  .member("m_Enhance", &EquipmentListItem::m_Enhance)
                                  .control("onEnhancePressed", &EquipmentListItem::onEnhancePressed);
    return table;
}

EquipmentListItemNodeLoader* EquipmentListItemNodeLoader::loader()
{
    return engine::createAutoreleased<EquipmentListItemNodeLoader>();
}

EquipmentListItem* EquipmentListItemNodeLoader::load()
{
    return LayoutLoader::load<EquipmentListItem>(loader());
}
