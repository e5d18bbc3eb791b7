/*
 * Fills one cell of the gift strip from the award list held by FirstChargeDataManager. The layout
 * bindings connect the picture and name widgets while the cell is loaded, so updateMessage has
 * something to fill only on a cell that came through the loader.
 */
#include "Scene/FirstCharge/FirstChargeSceneItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/FirstChargeDataManager.h"
#include "Data/GameDataManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

FirstChargeSceneItem* FirstChargeSceneItem::create()
{
    return engine::createAutoreleased<FirstChargeSceneItem>();
}

void FirstChargeSceneItem::updateMessage(int index)
{
    const FirstChargeGiftData* award = GameDataManager::shareManager()->getFirstChargeDataManager()->getGiftItemAt(index);
    if (!award) return;
    if (m_Image) {
        // The sprite made here only lends its frame to the bound widget; without a picture for the
        // id the cell keeps the one it had.
        if (engine::Sprite* picture = ToolsUtil::createSpriteFromPng(award->spriteId)) {
            m_Image->setDisplayFrame(picture->displayFrame());
        }
    }
    if (m_Name) m_Name->setString(award->name.c_str());
}

const engine::LayoutBindingTable& FirstChargeSceneItem::layoutBindings() const
{
    using T = FirstChargeSceneItem;
    static const auto table = engine::LayoutBindings<T>().member("m_Image", &T::m_Image).member("m_Name", &T::m_Name);
    return table;
}

FirstChargeSceneItemLoader* FirstChargeSceneItemLoader::loader()
{
    return engine::createAutoreleased<FirstChargeSceneItemLoader>();
}

FirstChargeSceneItem* FirstChargeSceneItemLoader::load()
{
    return LayoutLoader::load<FirstChargeSceneItem>(loader());
}
