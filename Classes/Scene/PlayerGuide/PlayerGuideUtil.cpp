/*
 * Puts a bouncing hand on a parent node, after taking away the one left by an earlier call. The
 * shorter overload works out the target's centre and passes it to the other, which does the
 * building.
 */
#include "Scene/PlayerGuide/PlayerGuideUtil.h"

#include "AppShell/ToolsUtil.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr float kBounceHeight = 15.0f;
constexpr float kBounceSeconds = 0.5f;

// Per axis: anchor 0 gives the middle of the target, anchor 0.5 its position.
float handAxis(float position, float size, float anchor)
{
    // Position 100 with size 60 gives 130 at anchor 0, 100 at anchor 0.5 and 70 at anchor 1.
    return position + (0.5f - anchor) * size;
}

} // namespace

engine::Sprite* PlayerGuideUtil::addGuideSpriteAnimation(engine::Node* parent, engine::Node* target, int kind)
{
    const engine::Point& p = target->getPosition();
    const engine::Size& s = target->getContentSize();
    const engine::Point& a = target->getAnchorPoint();
    return addGuideSpriteAnimation(parent, target, kind,
                                   engine::Point(handAxis(p.x, s.width, a.x), handAxis(p.y, s.height, a.y)));
}

engine::Sprite* PlayerGuideUtil::addGuideSpriteAnimation(engine::Node* parent, engine::Node* target, int,
                                                         const engine::Point& position)
{
    // An earlier call may have hung its hand on either node, so both are cleared before the new
    // one is added.
    target->removeChildByTag(kHandTag);
    parent->removeChildByTag(kHandTag);
    engine::Sprite* hand = ToolsUtil::createSpriteFromPath(kHandImage);
    hand->setAnchorPoint(engine::Point(0.5f, 0));
    hand->setTag(kHandTag);
    hand->setPosition(position);
    // The two moves cancel out, so each one-second round ends where it began and the hand does not
    // drift.
    hand->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(kBounceSeconds, engine::Point(0, kBounceHeight)),
                                  engine::MoveBy::create(kBounceSeconds, engine::Point(0, -kBounceHeight))})));
    hand->setZOrder(kHandZOrder);
    parent->addChild(hand);
    return hand;
}
