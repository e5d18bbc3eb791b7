/*
 * Puts a hero's picture on a caller's head sprite and formats its level; a missing picture or
 * frame leaves the head as it was.
 */
#include "Scene/HeroInheritance/InheritanceHeroLook.h"

#include "AppShell/ToolsUtil.h"

#include "engine/ui/Sprite.h"

namespace InheritanceHeroLook {

void showHead(engine::Sprite* head, int spriteId)
{
    if (!head) return;
    engine::Sprite* picture = ToolsUtil::createSpriteFromPng(spriteId);
    if (picture && picture->displayFrame()) head->setDisplayFrame(picture->displayFrame());
}

std::string levelText(int level)
{
    return "LV." + std::to_string(level);
}

} // namespace InheritanceHeroLook
