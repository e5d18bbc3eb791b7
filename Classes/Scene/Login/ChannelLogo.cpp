/*
 * Fills the design area with one logo picture and, after a fixed delay on stage, hands over to the
 * login splash.
 */
#include "Scene/Login/ChannelLogo.h"

#include "AppShell/GameApplication.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"

#include "engine/ui/Sprite.h"

bool ChannelLogo::init()
{
    if (!Node::init()) return false;
    engine::Sprite* logo = ToolsUtil::createSpriteFromPath(kLogoPath);
    if (!logo) return false;
    const engine::Size& size = logo->getContentSize();
    // Both sizes are divisors below, so an empty picture ends here.
    if (size.width <= 0 || size.height <= 0) return false;
    // A picture half the design width and a third of its height gets factors 2 and 3, and is
    // scaled by 3.
    const float widthFactor = GameApplication::kDesignWidth / size.width;
    const float heightFactor = GameApplication::kDesignHeight / size.height;
    // The larger factor covers the whole area; a tie takes the height factor.
    logo->setScale(widthFactor > heightFactor ? widthFactor : heightFactor);
    logo->setAnchorPoint(engine::Point(0, 0));
    addChild(logo);
    return true;
}

void ChannelLogo::splash(float)
{
    ScenesManager::shareManage()->showLoginSplash();
}

void ChannelLogo::onEnter()
{
    Node::onEnter();
    scheduleOnce(engine::scheduleSelector(&ChannelLogo::splash), kSplashDelay);
}
