#include "Scene/Clique/CliqueSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Business/CliqueBLL/CliqueHallSceneBLL.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Clique/CliqueBuilding.h"
#include "Scene/Clique/CliqueHallCreate.h"
#include "Scene/Clique/CliqueHallFind.h"
#include "Scene/Clique/CliqueHallScene.h"
#include "Scene/Clique/CliqueMore.h"

#include "engine/base/MainThread.h"

namespace {

// Purges the image caches, reads the screen and makes it the content; the screen or null.
template <class Screen>
Screen* showAsContent(Screen* (*load)())
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    Screen* screen = load();
    if (screen) navigator->replaceMainSceneLayer(screen);
    return screen;
}

} // namespace

CliqueSceneManager* CliqueSceneManager::shareManager()
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!s_Manager) s_Manager = new CliqueSceneManager();
    return s_Manager;
}

void CliqueSceneManager::deleteHeroInfoSceneManager()
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (s_Manager) s_Manager->release();
    s_Manager = nullptr;
}

void CliqueSceneManager::sendCliqueRequest(HttpDelegate* delegate, CliqueEnum_CliqueRequestType type,
                                           const std::string& id, const std::string& content, int pageNo, int count)
{
    HttpConnectManager::shareConnectManager()->sendCliqueRequest(
        delegate, type, CliqueEnum_CliqueExploitType_NORMAL, CliqueEnum_CliqueMammonType_LOWER,
        CliqueEnum_CliqueRankTypeBuf_POSITION_RANK, CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, id, content, count,
        pageNo);
}

CliqueHallSceneBLL* CliqueSceneManager::getCliqueHallSceneBLL()
{
    if (!m_HallLogic) {
        auto* logic = new CliqueHallSceneBLL();
        m_HallLogic = logic;
        logic->release();
    }
    return m_HallLogic;
}

void CliqueSceneManager::showCliqueHallScene()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    getCliqueHallSceneBLL();
    CliqueHallScene* hall = CliqueHallSceneLoader::load();
    if (!hall) return;
    // The old hall, if one is shown, forgets itself as it leaves; the new one is kept after that.
    navigator->replaceMainSceneLayer(hall);
    m_HallScene = hall;
}

void CliqueSceneManager::showCliqueHallCreate()
{
    if (CliqueHallCreate* form = showAsContent(&CliqueHallCreateLoader::load)) m_HallCreate = form;
}

void CliqueSceneManager::showCliqueHallFind()
{
    if (CliqueHallFind* search = showAsContent(&CliqueHallFindLoader::load)) m_HallFind = search;
}

void CliqueSceneManager::showCliqueBuilding()
{
    showAsContent(&CliqueBuildingLoader::load);
}

void CliqueSceneManager::showCliqueMore()
{
    showAsContent(&CliqueMoreLoader::load);
}

void CliqueSceneManager::sendCliqueHallSceneNULL()
{
    m_HallLogic = nullptr;
    m_HallScene = nullptr;
}

void CliqueSceneManager::updateHallSceneTableView()
{
    if (m_HallScene) m_HallScene->updateTableView();
}

void CliqueSceneManager::updateHallMoreTableView(int oldCount)
{
    if (m_HallScene) m_HallScene->updateMoreTableView(oldCount);
}

void CliqueSceneManager::updateHallFindTableView()
{
    if (m_HallFind) m_HallFind->updateTableView();
}
