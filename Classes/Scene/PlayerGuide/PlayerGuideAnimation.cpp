/*
 * Loads the pointer's node tree from its layout file, with a new loader for each load, and gives
 * the node its z-order every time it enters the stage.
 */
#include "Scene/PlayerGuide/PlayerGuideAnimation.h"

#include "AppShell/LayoutLoader.h"

PlayerGuideAnimation* PlayerGuideAnimation::create()
{
    return engine::createAutoreleased<PlayerGuideAnimation>();
}

void PlayerGuideAnimation::onEnter()
{
    engine::Node::onEnter();
    setZOrder(kZOrder);
}

PlayerGuideAnimationLoader* PlayerGuideAnimationLoader::loader()
{
    return engine::createAutoreleased<PlayerGuideAnimationLoader>();
}

engine::Node* PlayerGuideAnimationLoader::load()
{
    return LayoutLoader::loadLayoutToNode("PlayerGuideAnimation", "Animation/YinDao_Ani_02.ccbi", loader());
}
