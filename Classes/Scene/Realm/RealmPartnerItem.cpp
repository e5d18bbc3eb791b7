/*
 * Draws one helper candidate and keeps its chosen state. The widgets arrive by name through the
 * binding table, after which the row is filled by candidate index and marked through changeBG or
 * selectHero. Both of those write the same flag and check mark, but only changeBG swaps the
 * background, so a caller that wants the whole row to match has to use it.
 */
#include "Scene/Realm/RealmPartnerItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/RealmDataManager.h"
#include "Data/RealmMessage.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

RealmPartnerItem* RealmPartnerItem::create()
{
    return engine::createAutoreleased<RealmPartnerItem>();
}

bool RealmPartnerItem::init()
{
    return engine::Node::init();
}

void RealmPartnerItem::setPartnerMessageAt(int index)
{
    const RealmSelectHero* hero = GameDataManager::shareManager()->getRealmDataManager()->getRealmDataHeroIndexAt(index);
    // Without a candidate the row keeps what it showed before; nothing is cleared.
    if (!hero) return;
    if (m_HeroIcon) m_HeroIcon->setDisplayFrame(ToolsUtil::createSpriteFromPng(hero->headSpriteId)->displayFrame());
    if (m_HeroName) m_HeroName->setString(hero->name.c_str());
    if (m_HeroCareer) m_HeroCareer->setString(hero->career.c_str());
    if (m_RealmName) m_RealmName->setString(hero->realmName.c_str());
    if (m_HeroLevel) m_HeroLevel->setString(("LV." + ToolsUtil::intToString(hero->level)).c_str());
}

void RealmPartnerItem::changeBG(bool selected)
{
    if (m_SelectHeroBG) {
        engine::Sprite* picture = ToolsUtil::createSpriteFromPath(selected ? kSelectedBackground : kNormalBackground);
        // A picture that did not load leaves the old background, while the check mark and flag
        // below still change.
        if (picture && picture->displayFrame()) m_SelectHeroBG->setSpriteFrame(picture->displayFrame());
    }
    if (m_SelectTure) m_SelectTure->setVisible(selected);
    m_Selected = selected;
}

bool RealmPartnerItem::selectHero()
{
    // Flips the stored flag rather than taking a value, so two calls in a row restore the first
    // state.
    m_Selected = !m_Selected;
    if (m_SelectTure) m_SelectTure->setVisible(m_Selected);
    return m_Selected;
}

const engine::LayoutBindingTable& RealmPartnerItem::layoutBindings() const
{
    // Built on the first call and then shared by every row.
    static const auto table = engine::LayoutBindings<RealmPartnerItem>()
                                  .member("m_SelectTure", &RealmPartnerItem::m_SelectTure)
                                  .member("m_HeroIcon", &RealmPartnerItem::m_HeroIcon)
                                  .member("m_HeroName", &RealmPartnerItem::m_HeroName)
                                  .member("m_HeroLevel", &RealmPartnerItem::m_HeroLevel)
                                  .member("m_RealmName", &RealmPartnerItem::m_RealmName)
                                  .member("m_HeroCareer", &RealmPartnerItem::m_HeroCareer)
                                  .member("m_SelectHeroBG", &RealmPartnerItem::m_SelectHeroBG);
    return table;
}

RealmPartnerItemNodeLoader* RealmPartnerItemNodeLoader::loader()
{
    return engine::createAutoreleased<RealmPartnerItemNodeLoader>();
}

RealmPartnerItem* RealmPartnerItemNodeLoader::load()
{
    return LayoutLoader::load<RealmPartnerItem>(loader());
}
