#include "Scene/Login/LoginScene.h"

#include "AppShell/LayoutLoader.h"

LoginScene* LoginScene::create()
{
    return engine::createAutoreleased<LoginScene>();
}

void LoginScene::setContentNode(engine::Node* node)
{
    m_ContentNode = node;
}

LoginSceneLoader* LoginSceneLoader::loader()
{
    return engine::createAutoreleased<LoginSceneLoader>();
}

LoginScene* LoginSceneLoader::load()
{
    return LayoutLoader::load<LoginScene>(loader());
}
