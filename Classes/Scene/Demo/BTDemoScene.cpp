/*
 * Wraps one BTDemoLayer in a scene; init fails when the layer cannot be made, so no empty scene
 * passes as ready.
 */
#if GAME_DEVELOPER_TOOLS

#include "Scene/Demo/BTDemoScene.h"

#include "Scene/Demo/BTDemoLayer.h"

BTDemoScene* BTDemoScene::create()
{
    return engine::createAutoreleased<BTDemoScene>();
}

bool BTDemoScene::init()
{
    if (!engine::Scene::init()) return false;
    BTDemoLayer* layer = BTDemoLayer::create();
    if (!layer) return false;
    addChild(layer);
    return true;
}

#endif
