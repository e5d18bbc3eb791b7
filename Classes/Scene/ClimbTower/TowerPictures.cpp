/*
 * Changes the picture of sprites already in place by giving them the display frame of a sprite
 * newly made from the image table.
 */
#include "Scene/ClimbTower/TowerPictures.h"

#include "AppShell/ToolsUtil.h"
#include "Data/TowerUnit.h"

#include "engine/ui/Sprite.h"

void showPicture(engine::Sprite* sprite, int spriteId)
{
    if (!sprite) return;
    // When no sprite can be made for the id, the old picture stays.
    if (engine::Sprite* made = ToolsUtil::createSpriteFromPng(spriteId)) sprite->setDisplayFrame(made->displayFrame());
}

void showFloorPicture(engine::Sprite* sprite, const TowerUnit& floor)
{
    const int spriteId = floor.isPass != 0 ? floor.unreachSpriteId : floor.reachSpriteId;
    if (spriteId > 0) showPicture(sprite, spriteId);
}
