/*
 * Loads the practice screens and dialogs, puts them on stage through a parent node or
 * ScenesManager, and builds the requests they send. The practice screen and the picker are each
 * paired with a logic object that is made on demand and let go by the matching NULL setter. Those
 * logic objects are retained, while the screen and item pointers are borrowed and have to be
 * cleared when their target leaves the stage.
 */
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneBLL.h"
#include "Business/HeroPracticeBLL/HeroPracticeSelectPartnerBLL.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Data/HeroPracticeRequestData.h"
#include "Net/HttpConnectManager.h"
#include "Scene/HeroPractice/HeroPracticeCleanTime.h"
#include "Scene/HeroPractice/HeroPracticeScene.h"
#include "Scene/HeroPractice/HeroPracticeSceneItem.h"
#include "Scene/HeroPractice/HeroPracticeSelectPartner.h"
#include "Scene/HeroPractice/HeroPracticeSuccess.h"
#include "Scene/HeroPractice/HeroPracticeUnLock.h"

#include "HeroPracticeService.pb.h"

HeroPracticeSceneManager* HeroPracticeSceneManager::shareManager()
{
    static HeroPracticeSceneManager* manager = new HeroPracticeSceneManager();
    return manager;
}

void HeroPracticeSceneManager::sendPracticeRequest(HttpDelegate* delegate, HeroPracticeEnum_HeroPracticeRequestType type,
                                                   int place, const std::string& heroId)
{
    // EXP and NORMAL only fill the fields here; a request whose practice type or mode matters has
    // to use the long form.
    sendPracticeRequest(delegate, type, place, heroId, HeroPracticeEnum_HeroPracticeType_EXP,
                        HeroPracticeEnum_HeroPracticeModeType_NORMAL);
}

void HeroPracticeSceneManager::sendPracticeRequest(HttpDelegate* delegate, HeroPracticeEnum_HeroPracticeRequestType type,
                                                   int place, const std::string& heroId,
                                                   HeroPracticeEnum_HeroPracticeType practiceType,
                                                   HeroPracticeEnum_HeroPracticeModeType mode)
{
    auto* request = new HeroPracticeRequestData(heroId, place, type, practiceType, mode);
    HttpConnectManager::shareConnectManager()->sendHeroPracticeRequest(delegate, request);
    // Gives up the reference that came with new, so the request must not be touched after this
    // line.
    request->release();
}

HeroPracticeScene* HeroPracticeSceneManager::showHeroPracticeScene(engine::Node* parent)
{
    // Emptied before the load; the other way round, pictures just read for the new screen could be
    // dropped from the caches too.
    ScenesManager::shareManage()->cleanUICache();
    HeroPracticeScene* screen = HeroPracticeSceneLoader::load();
    // Without a parent nothing keeps the screen past this frame, so it is not remembered.
    if (!screen || !parent) return nullptr;
    m_HeroPracticeScene = screen;
    parent->addChild(screen);
    return screen;
}

void HeroPracticeSceneManager::setHeroPracticeSceneNULL()
{
    // Lets go of the retained logic, so the next getHeroPracticeSceneBLL makes a new one that
    // carries nothing over.
    m_SceneLogic = nullptr;
    m_HeroPracticeScene = nullptr;
}

HeroPracticeSceneBLL* HeroPracticeSceneManager::getHeroPracticeSceneBLL()
{
    if (!m_SceneLogic) m_SceneLogic = HeroPracticeSceneBLL::create();
    return m_SceneLogic;
}

void HeroPracticeSceneManager::showHeroPracticeSelectPartner()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    HeroPracticeSelectPartner* picker = HeroPracticeSelectPartnerLoader::load();
    if (!picker) return;
    // Stored before the swap. If the swap takes the practice screen off the stage, its onExit
    // clears that screen, its logic and the pressed item, but not this pointer.
    m_SelectPartner = picker;
    navigator->replaceMainSceneLayer(picker);
}

void HeroPracticeSceneManager::setHeroPracticeSelectPartnerNULL()
{
    m_PartnerLogic = nullptr;
    m_SelectPartner = nullptr;
}

HeroPracticeSelectPartnerBLL* HeroPracticeSceneManager::getHeroPracticeSelectPartnerBLL()
{
    // Later calls return this same object until setHeroPracticeSelectPartnerNULL drops it.
    if (!m_PartnerLogic) m_PartnerLogic = HeroPracticeSelectPartnerBLL::create();
    return m_PartnerLogic;
}

void HeroPracticeSceneManager::showHeroPracticeCleanTime()
{
    // No pointer to the dialog is kept, so it cannot be reached through this manager afterwards.
    if (HeroPracticeCleanTime* dialog = HeroPracticeCleanTimeLoader::load()) ScenesManager::shareManage()->addSubLayer(dialog);
}

void HeroPracticeSceneManager::showHeroPracticeUnLock()
{
    if (HeroPracticeUnLock* dialog = HeroPracticeUnLockLoader::load()) ScenesManager::shareManage()->addSubLayer(dialog);
}

void HeroPracticeSceneManager::updateHeroPracticeSceneItemMsg()
{
    // Null before the first cooling or unlock press and again once the practice screen has left
    // the stage; there is then nothing to redraw.
    if (!m_PressedItem) return;
    // The index comes from the data manager and not from the item, so both must still belong to
    // the same press, or the item is redrawn as another place.
    m_PressedItem->updateMessage(GameDataManager::shareManager()->getHeroPracticeDataManager()->getSelectItem());
}

void HeroPracticeSceneManager::showHeroPracticeSuccess()
{
    if (HeroPracticeSuccess* result = HeroPracticeSuccessLoader::load()) ScenesManager::shareManage()->addSubLayer(result);
}
