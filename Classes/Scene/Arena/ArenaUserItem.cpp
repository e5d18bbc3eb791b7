/*
 * Fills one opponent card from the arena data shared through GameDataManager. The layout loader
 * builds the card, binds its widgets by name and passes in the texts that stand around the
 * numbers; updateArenaUserItemAtIndex then joins those texts with the opponent's level and rank.
 * The card therefore has to be loaded before it is filled. A widget the layout did not bind is
 * skipped.
 */
#include "Scene/Arena/ArenaUserItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ArenaData.h"
#include "Data/GameDataManager.h"

#include "engine/base/Color.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

namespace {

const engine::Color3B kNameColour(255, 0, 255);
constexpr float kFigureHeight = 200.0f;

} // namespace

ArenaUserItem* ArenaUserItem::create()
{
    return engine::createAutoreleased<ArenaUserItem>();
}

void ArenaUserItem::updateArenaUserItemAtIndex(int index)
{
    const ArenaUser* opponent = GameDataManager::shareManager()->getArenaData()->getArenaUserAtIndex(index);
    if (!opponent) return;
    if (m_Name) {
        m_Name->setString(opponent->nick.c_str());
        m_Name->setColor(kNameColour);
    }
    if (m_Level) m_Level->setString((m_LevelPrefix + std::to_string(opponent->level)).c_str());
    if (m_Rank) {
        // With "No." before and "th" after, rank 7 reads "No.7th"; a text the layout never gave
        // stays empty and adds nothing.
        m_Rank->setString((m_RankPrefix + std::to_string(opponent->rank) + m_RankSuffix).c_str());
        // The empty name is the system's default font.
        m_Rank->setFontName("");
    }
    if (!m_Image) return;
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // This sprite only lends its display frame to the menu item and is never added to the card.
    // Without a frame the item keeps the picture it has.
    engine::Sprite* figure = ToolsUtil::createSpriteFromPng(opponent->spriteId);
    if (figure->displayFrame()) m_Image->setNormalSpriteFrame(figure->displayFrame());
    // Measured after the frame is set, so the scale follows the picture now shown: a height of 400
    // gives 0.5, one of 100 gives 2.
    const float height = m_Image->getContentSize().height;
    // A picture without height is not scaled.
    if (height > 0.0f) m_Image->setScale(kFigureHeight / height);
}

const engine::LayoutBindingTable& ArenaUserItem::layoutBindings() const
{
    using T = ArenaUserItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ImageMenu", &T::m_ImageMenu)
                                  .member("m_Image", &T::m_Image)
                                  .member("m_Level", &T::m_Level)
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Rank", &T::m_Rank);
    return table;
}

// Takes the three texts by property name, whatever the target is. False tells the caller that the
// name is not one of this card's.
bool ArenaUserItem::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    const std::string name = propertyName;
    if (name == "Level") {
        m_LevelPrefix = value.stringValue();
    } else if (name == "The") {
        m_RankPrefix = value.stringValue();
    } else if (name == "Rank") {
        m_RankSuffix = value.stringValue();
    } else {
        return false;
    }
    return true;
}

ArenaUserItemNodeLoader* ArenaUserItemNodeLoader::loader()
{
    return engine::createAutoreleased<ArenaUserItemNodeLoader>();
}

ArenaUserItem* ArenaUserItemNodeLoader::load()
{
    return LayoutLoader::load<ArenaUserItem>(loader());
}
