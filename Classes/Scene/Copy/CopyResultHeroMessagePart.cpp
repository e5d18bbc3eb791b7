/*
 * Shows one hero of the fight result as a row of head picture, name and experience. The row is
 * loaded from its layout first and then filled by index from the fight result the dungeon data
 * holds.
 */
#include "Scene/Copy/CopyResultHeroMessagePart.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

CopyResultHeroMessagePart* CopyResultHeroMessagePart::create()
{
    return engine::createAutoreleased<CopyResultHeroMessagePart>();
}

// The data pointer is set here, so init must succeed before updateHeroMessagePart is called.
bool CopyResultHeroMessagePart::init()
{
    if (!engine::Node::init()) return false;
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    return true;
}

// The experience comes from the fight and not from the hero record, so only name and head depend
// on the index.
void CopyResultHeroMessagePart::updateHeroMessagePart(int index)
{
    const CopyFightResult* result = m_CopyData->getCopyMapResultIndexAt(0);
    if (!result) return;
    const CopyHeroIndex* hero = recordAt<CopyHeroIndex>(result->heroList, index);
    if (!hero) return;
    showHeroExpRow(*hero, result->expAdd, m_HeroImage, m_HeroName, m_ExpAdd);
}

// A free function, so that it can fill widgets of any owner. With expAdd 120 the label reads
// "+120".
void showHeroExpRow(const CopyHeroIndex& hero, int expAdd, engine::Sprite* image, engine::Label* name,
                    engine::Label* exp)
{
    if (name) name->setString(hero.name.c_str());
    // Every row shows the fight's experience, the same for every hero.
    if (exp) exp->setString(("+" + std::to_string(expAdd)).c_str());
    engine::Sprite* head = ToolsUtil::createSpriteFromPng(hero.headSpriteId);
    // The new sprite only supplies its frame; the layout's own sprite stays in place and keeps its
    // position and scale.
    if (image && head) image->setDisplayFrame(head->displayFrame());
}

const engine::LayoutBindingTable& CopyResultHeroMessagePart::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<CopyResultHeroMessagePart>()
                                  .member("m_HeroImage", &CopyResultHeroMessagePart::m_HeroImage)
                                  .member("m_HeroName", &CopyResultHeroMessagePart::m_HeroName)
                                  .member("m_ExpAdd", &CopyResultHeroMessagePart::m_ExpAdd);
    return table;
}

CopyResultHeroMessagePartLoader* CopyResultHeroMessagePartLoader::loader()
{
    return engine::createAutoreleased<CopyResultHeroMessagePartLoader>();
}

CopyResultHeroMessagePart* CopyResultHeroMessagePartLoader::load()
{
    return LayoutLoader::load<CopyResultHeroMessagePart>(loader());
}
