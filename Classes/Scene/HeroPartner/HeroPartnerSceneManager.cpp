/*
 * Keeps one lazily made manager that holds a plain pointer to the registered partner screen and
 * forwards selection queries to it, answering with defaults while none is registered.
 */
#include "Scene/HeroPartner/HeroPartnerSceneManager.h"

#include "Scene/HeroPartner/HeroPartnerScene.h"

namespace {

HeroPartnerSceneManager* s_manager = nullptr;

} // namespace

HeroPartnerSceneManager* HeroPartnerSceneManager::shareManager()
{
    if (!s_manager) {
        s_manager = new HeroPartnerSceneManager();
    }
    return s_manager;
}

void HeroPartnerSceneManager::deleteHeroPartnerSceneManager()
{
    if (s_manager) s_manager->release();
    s_manager = nullptr;
}

void HeroPartnerSceneManager::setHeroPartnerScene(HeroPartnerScene* screen)
{
    if (screen) m_Scene = screen;
}

void HeroPartnerSceneManager::removeHeroPartnerScene(HeroPartnerScene* screen)
{
    // The comparison keeps a late removal by an old screen from forgetting a newer one that has
    // registered since.
    if (m_Scene == screen) m_Scene = nullptr;
}

std::string HeroPartnerSceneManager::getCurrentHeroId() const
{
    return m_Scene ? m_Scene->getCurrentHeroId() : std::string();
}

int HeroPartnerSceneManager::getCurrentEquipType() const
{
    return m_Scene ? m_Scene->getCurrentEquipType() : 0;
}

int HeroPartnerSceneManager::getSelectHero() const
{
    return m_Scene ? m_Scene->getSelectHero() : 0;
}
