/*
 * Builds a scene around the demo layer read from its layout file; without that layer,
 * initialisation fails.
 */
#if GAME_DEVELOPER_TOOLS

#include "Scene/Demo/DemoScene.h"

#include "Scene/Demo/DemoLayer.h"

DemoScene* DemoScene::create()
{
    return engine::createAutoreleased<DemoScene>();
}

bool DemoScene::init()
{
    if (!engine::Scene::init()) return false;
    DemoLayer* layer = DemoLayerLoader::load();
    if (!layer) return false;
    addChild(layer);
    return true;
}

#endif
