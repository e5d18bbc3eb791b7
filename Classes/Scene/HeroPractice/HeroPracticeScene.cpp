#include "Scene/HeroPractice/HeroPracticeScene.h"

#include "AppShell/LayoutLoader.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneBLL.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Scene/HeroPractice/HeroPracticeSceneItem.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"

#include "engine/ui/Sprite.h"

HeroPracticeScene* HeroPracticeScene::create()
{
    return engine::createAutoreleased<HeroPracticeScene>();
}

HeroPracticeScene::~HeroPracticeScene()
{
    GameDataManager::shareManager()->getHeroPracticeDataManager()->releaseIndexListData();
}

void HeroPracticeScene::onEnter()
{
    if (!m_PlacesMade) createPlaceItems();
    addShowAnimations();
    engine::Layer::onEnter();
}

void HeroPracticeScene::onExit()
{
    HeroPracticeSceneManager* manager = HeroPracticeSceneManager::shareManager();
    manager->setHeroPracticeSceneNULL();
    manager->setHeroPracticeSceneItem(nullptr);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroPracticeScene::layoutBindings() const
{
    using S = HeroPracticeScene;
    static const auto table = engine::LayoutBindings<S>()
                                  .member("m_ShowAnim1", &S::m_ShowAnim1)
                                  .member("m_ShowAnim2", &S::m_ShowAnim2)
                                  .member("m_ShowAnim3", &S::m_ShowAnim3);
    return table;
}

void HeroPracticeScene::createPlaceItems()
{
    m_PlacesMade = true;
    HeroPracticeSceneBLL* logic = HeroPracticeSceneManager::shareManager()->getHeroPracticeSceneBLL();
    for (int index = 0; index < kPlaceCount; ++index) {
        HeroPracticeSceneItem* item = logic->createPracticeItem(engine::Point(kPlaceX[index], 0), index);
        if (!item) continue;
        addChild(item);
        m_PlaceItems.push_back(item);
    }
}

void HeroPracticeScene::addShowAnimations()
{
    for (engine::Sprite* marker : {m_ShowAnim1.get(), m_ShowAnim2.get(), m_ShowAnim3.get()}) {
        engine::Node* animation = LayoutLoader::loadLayoutToNode(kAnimationPath);
        if (!animation) continue;
        if (marker) {
            animation->setAnchorPoint(marker->getAnchorPoint());
            animation->setPosition(marker->getPosition());
        }
        addChild(animation);
    }
}

HeroPracticeSceneLoader* HeroPracticeSceneLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeSceneLoader>();
}

HeroPracticeScene* HeroPracticeSceneLoader::load()
{
    return LayoutLoader::load<HeroPracticeScene>(loader());
}
