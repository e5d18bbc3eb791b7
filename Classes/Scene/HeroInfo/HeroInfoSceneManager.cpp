/*
 * Routes calls between the hero-info viewer and its two pages through three pointers that it does
 * not own. Opening the viewer loads it and hands it to the scenes manager; a page then becomes its
 * child, after any earlier page is taken off. The pointers are not retained, so viewer and pages
 * have to report their leaving through the setters ending in NULL.
 */
#include "Scene/HeroInfo/HeroInfoSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Scene/HeroInfo/HeroInfoGodHeadLayer.h"
#include "Scene/HeroInfo/HeroInfoMsg.h"
#include "Scene/HeroInfo/HeroInfoScene.h"

#include "engine/base/MainThread.h"

namespace {

HeroInfoSceneManager* instance = nullptr;

} // namespace

HeroInfoSceneManager* HeroInfoSceneManager::shareManager()
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!instance) {
        instance = engine::createAutoreleased<HeroInfoSceneManager>();
        // Creation returns an autoreleased object, so this extra reference keeps the singleton
        // alive once the pool drains.
        instance->retain();
    }
    return instance;
}

void HeroInfoSceneManager::showHeroInfoScene()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    m_HeroInfoScene = HeroInfoSceneLoader::load();
    // The pointer is already set when the new viewer reaches the stage, because the page methods
    // return early without it. A failed load stores null and leaves the current content in place.
    if (m_HeroInfoScene) navigator->replaceMainSceneLayer(m_HeroInfoScene);
}

void HeroInfoSceneManager::showHeroInfoMsg()
{
    cleanChildScene();
    if (!m_HeroInfoScene) return;
    m_HeroInfoMsg = HeroInfoMsgLoader::load();
    if (m_HeroInfoMsg) m_HeroInfoScene->addChild(m_HeroInfoMsg);
}

void HeroInfoSceneManager::showHeroInfoGodHeadLayer()
{
    cleanChildScene();
    if (!m_HeroInfoScene) return;
    m_GodHeadLayer = HeroInfoGodHeadLayerLoader::load();
    if (m_GodHeadLayer) m_HeroInfoScene->addChild(m_GodHeadLayer);
}

void HeroInfoSceneManager::cleanChildScene()
{
    // Each page forgets itself as it leaves the stage; one off the stage is forgotten here.
    if (HeroInfoMsg* page = m_HeroInfoMsg) {
        // Cleared before the removal, so the pointer is not left on a page that the removal may
        // destroy.
        m_HeroInfoMsg = nullptr;
        page->removeFromParent();
    }
    if (HeroInfoGodHeadLayer* page = m_GodHeadLayer) {
        m_GodHeadLayer = nullptr;
        page->removeFromParent();
    }
}

void HeroInfoSceneManager::moveHeroInfoSceneTableViewSize()
{
    if (m_HeroInfoScene) m_HeroInfoScene->moveContentSize();
}

void HeroInfoSceneManager::updateHeroInfoSceneMsgForHead(int index)
{
    if (m_HeroInfoScene) m_HeroInfoScene->updateHeroHead(index);
}

void HeroInfoSceneManager::updateHeroInfoSceneMsgForHead(const std::string& heroId)
{
    if (!m_HeroInfoScene) return;
    HeroPartnerDataManager* partners = GameDataManager::shareManager()->getHeroPartnerDataManager();
    // The loop runs on after a match: with ids A, B, A and a search for A it selects 0 and then 2,
    // so the last match stays selected.
    for (int i = 0; i < partners->getHeroPartnerListSize(); ++i) {
        if (partners->getHeroPartnerAt(i)->id == heroId) m_HeroInfoScene->updateHeroHead(i);
    }
}

void HeroInfoSceneManager::updateHeroInfoSceneMsgForImage(int index)
{
    if (m_HeroInfoMsg) m_HeroInfoMsg->updateHeroHead(index);
}

void HeroInfoSceneManager::updateGodHeadMsg(const std::string& heroId)
{
    if (!m_GodHeadLayer) return;
    m_GodHeadLayer->scrollTo(heroId);
    m_GodHeadLayer->updateGodHead(heroId);
}

void HeroInfoSceneManager::setHeroPartnerSceneNULL(const HeroInfoScene* leaving)
{
    if (m_HeroInfoScene == leaving) m_HeroInfoScene = nullptr;
}

void HeroInfoSceneManager::setHeroPartnerMsgNULL(const HeroInfoMsg* leaving)
{
    if (m_HeroInfoMsg == leaving) m_HeroInfoMsg = nullptr;
}

void HeroInfoSceneManager::setGodHeadSceneNULL(const HeroInfoGodHeadLayer* leaving)
{
    if (m_GodHeadLayer == leaving) m_GodHeadLayer = nullptr;
}
