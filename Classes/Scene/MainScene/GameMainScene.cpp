#include "Scene/MainScene/GameMainScene.h"

#include "AppShell/LayoutLoader.h"

GameMainScene* GameMainScene::create()
{
    return engine::createAutoreleased<GameMainScene>();
}

void GameMainScene::setContentLayer(engine::Node* layer)
{
    m_ContentLayer = layer;
}

GameMainSceneLayerLoader* GameMainSceneLayerLoader::loader()
{
    return engine::createAutoreleased<GameMainSceneLayerLoader>();
}

GameMainScene* GameMainSceneLayerLoader::load()
{
    return LayoutLoader::load<GameMainScene>(loader());
}
