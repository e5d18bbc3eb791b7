/*
 * Fills one hero row of the tower result from the shared fight result. The loader must have read
 * the layout before updateHeroMessagePart is called, because the picture and labels it writes to
 * are bound through layoutBindings.
 */
#include "Scene/ClimbTower/TowerFightResultHeroMessagePart.h"

#include "AppShell/LayoutLoader.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/TowerUnit.h"
#include "Scene/Copy/CopyResultHeroMessagePart.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

TowerFightResultHeroMessagePart* TowerFightResultHeroMessagePart::create()
{
    return engine::createAutoreleased<TowerFightResultHeroMessagePart>();
}

bool TowerFightResultHeroMessagePart::init()
{
    if (!engine::Node::init()) return false;
    m_TowerData = GameDataManager::shareManager()->getClimbTowerDataManager();
    return true;
}

void TowerFightResultHeroMessagePart::updateHeroMessagePart(int index)
{
    // A fight must have been decoded by now, as the pointer is not checked.
    const TowerFightResult& fight = *m_TowerData->fightResult;
    const CopyHeroIndex* hero = recordAt<CopyHeroIndex>(fight.heroList, index);
    // An index outside the list gives null and the row keeps what the layout put there. expAdd is
    // one figure of the whole fight, so every hero's row gets the same value.
    if (hero) showHeroExpRow(*hero, fight.expAdd, m_HeroImage, m_HeroName, m_ExpAdd);
}

const engine::LayoutBindingTable& TowerFightResultHeroMessagePart::layoutBindings() const
{
    // One static table serves all rows; its names have to match those in the row file.
    static const auto table = engine::LayoutBindings<TowerFightResultHeroMessagePart>()
                                  .member("m_HeroImage", &TowerFightResultHeroMessagePart::m_HeroImage)
                                  .member("m_HeroName", &TowerFightResultHeroMessagePart::m_HeroName)
                                  .member("m_ExpAdd", &TowerFightResultHeroMessagePart::m_ExpAdd);
    return table;
}

TowerFightResultHeroMessagePartLoader* TowerFightResultHeroMessagePartLoader::loader()
{
    return engine::createAutoreleased<TowerFightResultHeroMessagePartLoader>();
}

TowerFightResultHeroMessagePart* TowerFightResultHeroMessagePartLoader::load()
{
    return LayoutLoader::load<TowerFightResultHeroMessagePart>(loader());
}
