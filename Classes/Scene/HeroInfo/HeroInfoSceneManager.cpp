#include "Scene/HeroInfo/HeroInfoSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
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
        instance->retain();
    }
    return instance;
}

void HeroInfoSceneManager::showHeroInfoScene()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    m_HeroInfoScene = HeroInfoSceneLoader::load();
    if (m_HeroInfoScene) navigator->replaceMainSceneLayer(m_HeroInfoScene);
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
    for (int i = 0; i < partners->getHeroPartnerListSize(); ++i) {
        if (partners->getHeroPartnerAt(i)->id == heroId) m_HeroInfoScene->updateHeroHead(i);
    }
}

void HeroInfoSceneManager::setHeroPartnerSceneNULL(const HeroInfoScene* leaving)
{
    if (m_HeroInfoScene == leaving) m_HeroInfoScene = nullptr;
}
