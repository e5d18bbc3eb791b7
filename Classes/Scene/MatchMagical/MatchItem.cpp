/*
 * Fills a row of the duel opponent list from the shared match data. load() reads the row from its
 * layout, layoutBindings() connects the widgets, and updateTitleAtIndex() can then be called again
 * with another index whenever the row is reused.
 */
#include "Scene/MatchMagical/MatchItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MatchData.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

MatchItem* MatchItem::create()
{
    return engine::createAutoreleased<MatchItem>();
}

void MatchItem::updateTitleAtIndex(int index)
{
    const MatchUser* opponent = GameDataManager::shareManager()->getMatchData()->getMatchUserAt(index);
    if (!opponent) return;
    // This sprite is made only for its frame and is not added to the row. When it has no frame,
    // the head already shown stays and the texts are still written.
    engine::Sprite* head = ToolsUtil::createSpriteFromPng(opponent->headSpriteId);
    if (m_Sprite && head && head->displayFrame()) m_Sprite->setDisplayFrame(head->displayFrame());
    if (m_Name) m_Name->setString(opponent->nick.c_str());
    if (m_TotalCombatPower) m_TotalCombatPower->setString(std::to_string(opponent->rivalTotalCombatPower).c_str());
    if (m_Level) m_Level->setString(std::to_string(opponent->level).c_str());
}

const engine::LayoutBindingTable& MatchItem::layoutBindings() const
{
    using T = MatchItem;
    // One table serves all rows; its strings must match the widget names in the layout file.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Sprite", &T::m_Sprite)
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Level", &T::m_Level)
                                  .member("m_TotalCombatPower", &T::m_TotalCombatPower);
    return table;
}

MatchItemNodeLoader* MatchItemNodeLoader::loader()
{
    return engine::createAutoreleased<MatchItemNodeLoader>();
}

MatchItem* MatchItemNodeLoader::load()
{
    return LayoutLoader::load<MatchItem>(loader());
}
