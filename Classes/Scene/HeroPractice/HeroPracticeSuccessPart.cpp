/*
 * Fills the experience row of the practice result when it comes on stage. The row is loaded from
 * its layout with its image and two labels bound to members, and onEnter copies the experience
 * part of the stored result into them. The result is read once per entry, so a later change does
 * not show until the row enters again.
 */
#include "Scene/HeroPractice/HeroPracticeSuccessPart.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Data/HeroPracticeResultData.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

HeroPracticeSuccessPart* HeroPracticeSuccessPart::create()
{
    return engine::createAutoreleased<HeroPracticeSuccessPart>();
}

void HeroPracticeSuccessPart::onEnter()
{
    if (const HeroPracticeResultData* result = GameDataManager::shareManager()->getHeroPracticeDataManager()->getResultData()) {
        const GetExpType& gain = result->expResult;
        engine::Sprite* picture = ToolsUtil::createSpriteFromPng(gain.spriteId);
        // When no picture could be made for the sprite id, the image keeps the frame the layout
        // gave it.
        if (m_Image && picture) m_Image->setDisplayFrame(picture->displayFrame());
        // Old level 4 and new level 6 give "Lv.4->Lv.6"; equal levels are still written as a pair.
        const std::string levels = "Lv." + std::to_string(gain.oldLevel) + "->Lv." + std::to_string(gain.newLevel);
        if (m_Level) m_Level->setString(levels.c_str());
        if (m_GetExp) m_GetExp->setString(("+" + std::to_string(gain.exp)).c_str());
    }
    engine::Layer::onEnter();
}

const engine::LayoutBindingTable& HeroPracticeSuccessPart::layoutBindings() const
{
    using P = HeroPracticeSuccessPart;
    static const auto table = engine::LayoutBindings<P>()
                                  .member("m_Image", &P::m_Image)
                                  .member("m_GetExp", &P::m_GetExp)
                                  .member("m_Level", &P::m_Level);
    return table;
}

HeroPracticeSuccessPartLoader* HeroPracticeSuccessPartLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeSuccessPartLoader>();
}

HeroPracticeSuccessPart* HeroPracticeSuccessPartLoader::load()
{
    return LayoutLoader::load<HeroPracticeSuccessPart>(loader());
}
