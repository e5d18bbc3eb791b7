#include "Scene/Friend/FriendCliqueItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueUserData.h"
#include "Data/GameDataManager.h"

#include "engine/base/Array.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

FriendCliqueItem* FriendCliqueItem::create()
{
    return engine::createAutoreleased<FriendCliqueItem>();
}

void FriendCliqueItem::updateItemInfo(int index)
{
    const engine::Array& members = *GameDataManager::shareManager()->getCliqueDataManager()->memberList;
    if (index < 0 || static_cast<std::size_t>(index) >= members.count()) return;
    const auto& member = *static_cast<const CliqueMember*>(members.objectAtIndex(index));
    if (m_Nick) m_Nick->setString(member.nick.c_str());
    if (m_Level) m_Level->setString(("LV." + std::to_string(member.level)).c_str());
    if (m_Power) m_Power->setString(std::to_string(member.combatPower).c_str());
    if (m_Contribution) m_Contribution->setString(std::to_string(member.contribution).c_str());
    if (member.spriteId <= 0) return;
    if (engine::Sprite* figure = ToolsUtil::createSpriteFromPng(member.spriteId)) {
        if (m_Sprite && figure->displayFrame()) m_Sprite->setDisplayFrame(figure->displayFrame());
    }
}

const engine::LayoutBindingTable& FriendCliqueItem::layoutBindings() const
{
    using T = FriendCliqueItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Nick", &T::m_Nick)
                                  .member("m_Level", &T::m_Level)
                                  .member("m_Power", &T::m_Power)
                                  .member("m_Contribution", &T::m_Contribution)
                                  .member("m_Sprite", &T::m_Sprite);
    return table;
}

FriendCliqueItemNodeLoader* FriendCliqueItemNodeLoader::loader()
{
    return engine::createAutoreleased<FriendCliqueItemNodeLoader>();
}

FriendCliqueItem* FriendCliqueItemNodeLoader::load()
{
    return LayoutLoader::load<FriendCliqueItem>(loader());
}
