/*
 * Shows one gift item as a row of the contents dialog's table. The layout supplies the nodes, and
 * updateMessage fills them from the shared gift list, looked up by position at each call.
 */
#include "Scene/ChargeActivity/ChargeActivityScenePartMsgItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ChargeActivityDataManager.h"
#include "Data/GameDataManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

ChargeActivityScenePartMsgItem* ChargeActivityScenePartMsgItem::create()
{
    return engine::createAutoreleased<ChargeActivityScenePartMsgItem>();
}

void ChargeActivityScenePartMsgItem::updateMessage(int position)
{
    const ChargeActivityGiftItemData* item =
        GameDataManager::shareManager()->getChargeActivityDataManager()->getGiftIndexAt(position);
    // With no item at the position the row keeps its earlier content, which for a recycled row is
    // another item's.
    if (!item) return;
    // Each node is tested on its own, so a layout that lacks one still gets the others filled.
    if (m_Name) m_Name->setString(item->name.c_str());
    if (m_Count) m_Count->setString(ToolsUtil::convertNumberToUnit(item->count).c_str());
    // Only the frame of the newly made sprite is used; m_Image stays in place.
    if (m_Image) m_Image->setDisplayFrame(ToolsUtil::createSpriteFromPng(item->spriteId)->displayFrame());
    if (m_Desc) m_Desc->setString(item->description.c_str());
}

const engine::LayoutBindingTable& ChargeActivityScenePartMsgItem::layoutBindings() const
{
    using T = ChargeActivityScenePartMsgItem;
    // Shared by all rows; the strings must match the names in the layout.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Count", &T::m_Count)
                                  .member("m_Desc", &T::m_Desc)
                                  .member("m_Image", &T::m_Image)
                                  .member("m_BackContent", &T::m_BackContent);
    return table;
}

ChargeActivityScenePartMsgItemLoader* ChargeActivityScenePartMsgItemLoader::loader()
{
    return engine::createAutoreleased<ChargeActivityScenePartMsgItemLoader>();
}

ChargeActivityScenePartMsgItem* ChargeActivityScenePartMsgItemLoader::load()
{
    return LayoutLoader::load<ChargeActivityScenePartMsgItem>(loader());
}
