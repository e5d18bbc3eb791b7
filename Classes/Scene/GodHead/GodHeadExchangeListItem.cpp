/*
 * Fills one list row with an offer's name, gain and picture. init fetches the holder once, and the
 * exchange screen calls updateTitleAtIndex whenever the row is to show an offer, so one row can
 * serve several offers in turn.
 */
#include "Scene/GodHead/GodHeadExchangeListItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

GodHeadExchangeListItem* GodHeadExchangeListItem::create()
{
    return engine::createAutoreleased<GodHeadExchangeListItem>();
}

bool GodHeadExchangeListItem::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getGodHeadData();
    // Fails the row without a holder, which is why updateTitleAtIndex uses m_Data unchecked.
    return m_Data != nullptr;
}

void GodHeadExchangeListItem::updateTitleAtIndex(int index)
{
    const GodHeadCfg* cfg = m_Data->getGodHeadCfgAt(index);
    if (!cfg) return;
    if (m_Name) m_Name->setString(cfg->name.c_str());
    if (m_PropertyAdded) {
        // The joined text is a temporary that lives until the end of this statement, long enough
        // for the call.
        m_PropertyAdded->setString((cfg->propertyName + "+" + std::to_string(cfg->propertyValue)).c_str());
    }
    if (m_Sprite) {
        // The new sprite only carries the frame over; m_Sprite keeps its place in the layout, and
        // keeps its old frame when no picture can be made.
        if (engine::Sprite* picture = ToolsUtil::createSpriteFromPng(cfg->spriteId)) {
            m_Sprite->setDisplayFrame(picture->displayFrame());
        }
    }
}

const engine::LayoutBindingTable& GodHeadExchangeListItem::layoutBindings() const
{
    // No handler is bound here: a tap on a row goes to the exchange screen's tableCellTouched.
    static const auto table = engine::LayoutBindings<GodHeadExchangeListItem>()
                                  .member("m_Name", &GodHeadExchangeListItem::m_Name)
                                  .member("m_PropertyAdded", &GodHeadExchangeListItem::m_PropertyAdded)
                                  .member("m_Sprite", &GodHeadExchangeListItem::m_Sprite);
    return table;
}

GodHeadExchangeListItemNodeLoader* GodHeadExchangeListItemNodeLoader::loader()
{
    return engine::createAutoreleased<GodHeadExchangeListItemNodeLoader>();
}

GodHeadExchangeListItem* GodHeadExchangeListItemNodeLoader::load()
{
    return LayoutLoader::load<GodHeadExchangeListItem>(loader());
}
