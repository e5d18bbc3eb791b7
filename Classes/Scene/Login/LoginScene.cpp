#include "Scene/Login/LoginScene.h"

#include "AppShell/LayoutLoader.h"

LoginScene* LoginScene::create()
{
    return engine::createAutoreleased<LoginScene>();
}

LoginScene::~LoginScene()
{
    if (m_ContentNode) m_ContentNode->release();
}

void LoginScene::setContentNode(engine::Node* node)
{
    engine::assignRetained(m_ContentNode, node);
}

LoginSceneLoader* LoginSceneLoader::loader()
{
    return engine::createAutoreleased<LoginSceneLoader>();
}

engine::Node* LoginSceneLoader::load()
{
    return LayoutLoader::loadLayoutToNode("LoginScene", "Scene/LoginScene.ccbi", loader());
}
