#include "Scene/MainScene/GameMainScene.h"

#include "AppShell/LayoutLoader.h"

GameMainScene* GameMainScene::create()
{
    return engine::createAutoreleased<GameMainScene>();
}

GameMainScene::~GameMainScene()
{
    if (m_ContentLayer) m_ContentLayer->release();
}

void GameMainScene::setContentLayer(engine::Node* layer)
{
    engine::assignRetained(m_ContentLayer, layer);
}

GameMainSceneLayerLoader* GameMainSceneLayerLoader::loader()
{
    return engine::createAutoreleased<GameMainSceneLayerLoader>();
}

engine::Node* GameMainSceneLayerLoader::load()
{
    return LayoutLoader::loadLayoutToNode("GameMainScene", "Scene/GameMainScene.ccbi", loader());
}
