/*
 * Switches a hero card between two looks. setMessage hides the tip, reveals the hero widgets and
 * fills them from the record; cleanMessage does the reverse and puts a placeholder picture on the
 * head. Both go through showHeroWidgets, so the two looks cannot disagree about which widgets
 * belong to a hero. The card may be switched back and forth any number of times.
 */
#include "Scene/HeroInheritance/InheritancerInfo.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/InheritanceInfo.h"
#include "Scene/HeroInheritance/InheritanceHeroLook.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

InheritancerInfo* InheritancerInfo::create()
{
    return engine::createAutoreleased<InheritancerInfo>();
}

void InheritancerInfo::setMessage(InheritanceInfo* info)
{
    if (!info) return;
    if (m_Tips) m_Tips->setVisible(false);
    showHeroWidgets(true);
    if (m_Head) m_Head->setVisible(true);
    if (m_Name) m_Name->setString(info->heroName.c_str());
    if (m_Level) m_Level->setString(InheritanceHeroLook::levelText(info->level).c_str());
    // The career table covers 0 to 5; any other type shows an empty text.
    if (m_Profession) m_Profession->setString(ToolsUtil::getCareerNameByCareerType(info->careerType).c_str());
    // If the sprite id yields no picture, the head keeps its last one, which is the placeholder
    // after cleanMessage.
    InheritanceHeroLook::showHead(m_Head, info->heroSpriteId);
}

void InheritancerInfo::cleanMessage()
{
    if (m_Tips) m_Tips->setVisible(true);
    // Only hides the labels: they still hold the previous hero's text until setMessage writes over
    // it.
    showHeroWidgets(false);
    if (!m_Head) return;
    engine::Sprite* empty = ToolsUtil::createSpriteFromPath(kEmptyHead);
    if (empty->displayFrame()) m_Head->setDisplayFrame(empty->displayFrame());
    m_Head->setVisible(true);
}

// The tip and the head are left out on purpose of the callers: the tip is visible exactly when
// these are not, and the head stays visible in both looks.
void InheritancerInfo::showHeroWidgets(bool shown)
{
    if (m_NameBG) m_NameBG->setVisible(shown);
    if (m_Name) m_Name->setVisible(shown);
    if (m_Level) m_Level->setVisible(shown);
    if (m_Profession) m_Profession->setVisible(shown);
}

const engine::LayoutBindingTable& InheritancerInfo::layoutBindings() const
{
    using T = InheritancerInfo;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Tips", &T::m_Tips)
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Profession", &T::m_Profession)
                                  .member("m_Level", &T::m_Level)
                                  .member("m_Head", &T::m_Head)
                                  .member("m_NameBG", &T::m_NameBG)
                                  .member("m_ContentBG", &T::m_ContentBG);
    return table;
}

InheritancerInfoNodeLoader* InheritancerInfoNodeLoader::loader()
{
    return engine::createAutoreleased<InheritancerInfoNodeLoader>();
}

InheritancerInfo* InheritancerInfoNodeLoader::load()
{
    return LayoutLoader::load<InheritancerInfo>(loader());
}
