/*
 * Fills a partner card from a HeroPartner record. The loader's load() reads the card from its
 * layout file, layoutBindings() ties the named widgets to the members, and updateItemFor() then
 * writes one record into whatever was bound. A card can be refilled any number of times, since
 * each fill sets the picture's scale outright.
 */
#include "Scene/MainScene/MainPartnerItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/HeroPartner.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

MainPartnerItem* MainPartnerItem::create()
{
    return engine::createAutoreleased<MainPartnerItem>();
}

void MainPartnerItem::updateItemFor(HeroPartner* partner)
{
    if (!partner) return;
    // The old height has to be read before the frame changes, because afterwards getContentSize()
    // describes the new picture. A picture 600 high gets scale 0.5 and one 150 high gets scale 2.
    // If both heights are 0 the scale is left alone, which avoids a division by zero.
    if (m_HeroImage) {
        const float previousHeight = m_HeroImage->getContentSize().height;
        m_HeroImage->setDisplayFrame(ToolsUtil::createSpriteFromPng(partner->spriteId)->displayFrame());
        // Scaled by the height of the picture now shown, so every hero stands 300 points high;
        // an empty picture keeps the scale of the one before.
        const float height = m_HeroImage->getContentSize().height > 0.0f ? m_HeroImage->getContentSize().height
                                                                          : previousHeight;
        if (height > 0.0f) m_HeroImage->setScale(kHeroImageHeight / height);
    }
    if (m_Site) m_Site->setDisplayFrame(ToolsUtil::getSiteSpriteByCareerType(partner->careerType)->displayFrame());
    if (m_Profession) m_Profession->setString(partner->careerName.c_str());
    if (m_HeroName) m_HeroName->setString(partner->name.c_str());
    if (m_Power) m_Power->setString(ToolsUtil::intToString(partner->combatPower).c_str());
}

const engine::LayoutBindingTable& MainPartnerItem::layoutBindings() const
{
    // Built on the first call and shared by all cards. The strings are the names the widgets carry
    // in the layout file, so renaming one here alone leaves its member unbound and its part of the
    // card unfilled.
    static const auto table = engine::LayoutBindings<MainPartnerItem>()
                                  .member("m_HeroImage", &MainPartnerItem::m_HeroImage)
                                  .member("m_Site", &MainPartnerItem::m_Site)
                                  .member("m_Profession", &MainPartnerItem::m_Profession)
                                  .member("m_HeroName", &MainPartnerItem::m_HeroName)
                                  .member("m_Power", &MainPartnerItem::m_Power);
    return table;
}

MainPartnerItemNodeLoader* MainPartnerItemNodeLoader::loader()
{
    return engine::createAutoreleased<MainPartnerItemNodeLoader>();
}

MainPartnerItem* MainPartnerItemNodeLoader::load()
{
    return LayoutLoader::load<MainPartnerItem>(loader());
}
