/*
 * Turns file names or sprite frames into sprites and hands them to the init inherited from
 * MenuItemSprite, so both ways of creating an item share one path.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/ui/Sprite.h"

namespace engine {

namespace {

Node* spriteOf(const std::string& path)
{
    // An empty name becomes null without a read. As the normal image that makes init fail; as
    // another it leaves its state without an image.
    return path.empty() ? nullptr : Sprite::create(path);
}

Node* spriteOf(SpriteFrame* frame)
{
    return Sprite::createWithSpriteFrame(frame);
}

} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, ObjectSelector selector)
{
    return createAutoreleased<MenuItemImage>(spriteOf(normal), spriteOf(selected), spriteOf(disabled), target,
                                             selector);
}

MenuItemImage* MenuItemImage::createWithSpriteFrames(SpriteFrame* normal, SpriteFrame* selected,
                                                     SpriteFrame* disabled, Ref* target, ObjectSelector selector)
{
    return createAutoreleased<MenuItemImage>(spriteOf(normal), spriteOf(selected), spriteOf(disabled), target,
                                             selector);
}

} // namespace engine
