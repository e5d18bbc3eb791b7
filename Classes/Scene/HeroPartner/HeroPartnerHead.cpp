/*
 * Builds a head from two sprites made from the same frame picture: one stays as the slot frame,
 * the other is a placeholder that takes a partner's picture later.
 */
#include "Scene/HeroPartner/HeroPartnerHead.h"

#include "AppShell/ToolsUtil.h"

#include "engine/ui/Sprite.h"

HeroPartnerHead* HeroPartnerHead::create()
{
    return engine::createAutoreleased<HeroPartnerHead>();
}

bool HeroPartnerHead::init()
{
    if (!Node::init()) return false;
    setAnchorPoint(engine::Point(0, 0));
    engine::Sprite* frame = ToolsUtil::createSpriteFromPath(kFramePath);
    m_Size = frame->getContentSize();
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    frame->setPosition(engine::Point(m_Size.width / 2, m_Size.height / 2));
    addChild(frame, 0, kFrameTag);
    makePicture();
    return true;
}

void HeroPartnerHead::updateHeroHeadMessage(int spriteId)
{
    auto* picture = dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
    if (!picture) picture = makePicture();
    // Only the display frame is swapped, so the child keeps its tag, anchor and position, and
    // repeated updates add no further children.
    picture->setDisplayFrame(ToolsUtil::createSpriteFromPng(spriteId)->displayFrame());
}

engine::Sprite* HeroPartnerHead::makePicture()
{
    engine::Sprite* picture = ToolsUtil::createSpriteFromPath(kFramePath);
    picture->setAnchorPoint(engine::Point(0, 0));
    picture->setPosition(engine::Point(0, 0));
    addChild(picture, 0, kPictureTag);
    return picture;
}
