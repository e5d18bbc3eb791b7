/*
 * Shows one record of a strength comparison in a picture and five labels. The loader binds the
 * widgets from the layout, and updateArenaUserAtIndex then copies a newly made sample record into
 * them, so the item must be loaded before it is filled. Widgets that were not bound are skipped
 * one by one, and the others are still filled.
 */
#include "Scene/Arena/StrengthCompareItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ArenaData.h"
#include "Data/GameDataManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

StrengthCompareItem* StrengthCompareItem::create()
{
    return engine::createAutoreleased<StrengthCompareItem>();
}

// Calling this again on an item already filled, as a reused table row does, simply writes the same
// values over the old ones.
void StrengthCompareItem::updateArenaUserAtIndex(int)
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    const ArenaUser* sample = createTestData();
    if (m_Sprite) {
        engine::Sprite* picture = ToolsUtil::createSpriteFromPng(sample->spriteId);
        // Only the frame is taken from the temporary sprite; if it has none, the picture already
        // on the item stays.
        if (picture->displayFrame()) m_Sprite->setDisplayFrame(picture->displayFrame());
    }
    if (m_Name) m_Name->setString(sample->nick.c_str());
    if (m_Skill) m_Skill->setString(sample->skill.c_str());
    // The three values are numbers and become plain decimal text, 1200 giving "1200", while the
    // name and skill are already text.
    if (m_Power) m_Power->setString(std::to_string(sample->power).c_str());
    if (m_Stunt) m_Stunt->setString(std::to_string(sample->stunt).c_str());
    if (m_Spell) m_Spell->setString(std::to_string(sample->spell).c_str());
}

// Each call makes a new record, so changing one returned record does not affect another.
ArenaUser* StrengthCompareItem::createTestData()
{
    ArenaUser* sample = ArenaUser::create();
    sample->nick = "DDD";
    sample->spriteId = 0;
    sample->power = 1200;
    sample->stunt = 980;
    sample->spell = 1300;
    sample->skill = "fdsfdsa";
    return sample;
}

const engine::LayoutBindingTable& StrengthCompareItem::layoutBindings() const
{
    using T = StrengthCompareItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Sprite", &T::m_Sprite)
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Power", &T::m_Power)
                                  .member("m_Stunt", &T::m_Stunt)
                                  .member("m_Spell", &T::m_Spell)
                                  .member("m_Skill", &T::m_Skill);
    return table;
}

StrengthCompareItemNodeLoader* StrengthCompareItemNodeLoader::loader()
{
    return engine::createAutoreleased<StrengthCompareItemNodeLoader>();
}

StrengthCompareItem* StrengthCompareItemNodeLoader::load()
{
    return LayoutLoader::load<StrengthCompareItem>(loader());
}
