/*
 * Gives bounds-checked access to the main screen's partner list and ties the image-name table to
 * this object's lifetime. The list is fetched anew on each call, so a replaced list is picked up
 * at once.
 */
#include "Scene/MainScene/MainScenePartner.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/MainData.h"

#include "engine/base/Array.h"

MainScenePartner::MainScenePartner()
    : m_imageTableLoaded(GameDataManager::shareManager()->getDataInfo()->loadImageInfoData())
{
}

MainScenePartner::~MainScenePartner()
{
    if (m_imageTableLoaded) GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
}

HeroPartner* MainScenePartner::getHeroPartnerAt(int index) const
{
    engine::Array* partners = GameDataManager::shareManager()->getMainData()->partners;
    // The test for a negative index must precede the cast, which would turn -1 into a huge
    // unsigned number.
    if (!partners || index < 0 || static_cast<std::size_t>(index) >= partners->count()) return nullptr;
    return dynamic_cast<HeroPartner*>(partners->objectAtIndex(static_cast<std::size_t>(index)));
}

// Counts all entries, including those for which getHeroPartnerAt() gives null.
int MainScenePartner::getHeroPartnerCount() const
{
    engine::Array* partners = GameDataManager::shareManager()->getMainData()->partners;
    return partners ? static_cast<int>(partners->count()) : 0;
}
