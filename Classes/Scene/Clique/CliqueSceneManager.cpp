/*
 * Switches the main content between the guild screens and gives replies a way to reach whichever
 * of them is open. A show call loads a layout, hands it to ScenesManager and then notes the screen
 * in a plain pointer that does not keep it alive. The leaving screen clears that pointer through
 * its send...NULL call, so the note is written after the replacement. Logic objects are different:
 * they sit in retained slots, are made on demand and are dropped together with their screen. The
 * update calls test the pointer first and do nothing when the screen is gone.
 */
#include "Scene/Clique/CliqueSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Business/CliqueBLL/CliqueHallSceneBLL.h"
#include "Business/CliqueBLL/CliqueSoulBLL.h"
#include "Business/CliqueBLL/CliqueTempleBLL.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Clique/CliqueBuilding.h"
#include "Scene/Clique/CliqueHallCreate.h"
#include "Scene/Clique/CliqueHallFind.h"
#include "Scene/Clique/CliqueHallScene.h"
#include "Scene/Clique/CliqueMore.h"
#include "Scene/Clique/CliqueMountain.h"
#include "Scene/Clique/CliqueSoul.h"
#include "Scene/Clique/CliqueSoulPart.h"
#include "Scene/Clique/CliqueTemple.h"

#include "engine/base/MainThread.h"

#include "CliqueService.pb.h"

namespace {

// Purges the image caches, reads the screen and makes it the content; the screen or null.
// The logic in the slot, made with one reference the slot keeps when it is empty.
template <class Logic>
Logic* logicIn(engine::Retained<Logic>& slot)
{
    // The new object starts with one reference and the slot adds a second; the release brings it
    // back to one, so emptying the slot frees the logic unless someone else retains it.
    if (!slot) {
        auto* logic = new Logic();
        slot = logic;
        logic->release();
    }
    return slot;
}

// The purge comes before the load, so it cannot drop images the new screen has just read in. When
// the load gives null, the current content stays and the caller leaves its pointer alone.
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
    // The reference from new is the one s_Manager stands for, and deleteHeroInfoSceneManager gives
    // it back.
    if (!s_Manager) s_Manager = new CliqueSceneManager();
    return s_Manager;
}

void CliqueSceneManager::deleteHeroInfoSceneManager()
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (s_Manager) s_Manager->release();
    // Cleared even when nothing existed. The screen pointers and logic slots go with the old
    // object, so a fresh navigator knows no open screen.
    s_Manager = nullptr;
}

void CliqueSceneManager::sendCliqueRequest(HttpDelegate* delegate, CliqueEnum_CliqueRequestType type,
                                           const std::string& id, const std::string& content, int pageNo, int count)
{
    // The connect manager takes the count before the page, the reverse of this method's own order:
    // pageNo 2 with count 10 is passed on as 10, 2. Both are plain ints, so a swap would compile
    // unnoticed.
    HttpConnectManager::shareConnectManager()->sendCliqueRequest(
        delegate, type, CliqueEnum_CliqueExploitType_NORMAL, CliqueEnum_CliqueMammonType_LOWER,
        CliqueEnum_CliqueRankTypeBuf_POSITION_RANK, CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, id, content, count,
        pageNo);
}

void CliqueSceneManager::sendCliqueFunctionRequest(HttpDelegate* delegate, CliqueEnum_CliqueRequestType type,
                                                   CliqueEnum_CliqueExploitType exploitType,
                                                   CliqueEnum_CliqueMammonType mammonType,
                                                   CliqueEnum_CliqueSoulBuildingBuf soulBuildingType,
                                                   const std::string& id)
{
    // These requests have no text and no paging, hence the empty content and the two zeros.
    HttpConnectManager::shareConnectManager()->sendCliqueRequest(delegate, type, exploitType, mammonType,
                                                                 CliqueEnum_CliqueRankTypeBuf_POSITION_RANK,
                                                                 soulBuildingType, id, "", 0, 0);
}

CliqueHallSceneBLL* CliqueSceneManager::getCliqueHallSceneBLL()
{
    return logicIn(m_HallLogic);
}

CliqueSoulBLL* CliqueSceneManager::getCliqueSoulBLL()
{
    return logicIn(m_SoulLogic);
}

CliqueTempleBLL* CliqueSceneManager::getCliqueTempleBLL()
{
    return logicIn(m_TempleLogic);
}

void CliqueSceneManager::showCliqueHallScene()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    // Called to fill the slot before the layout is read; the returned pointer is not needed here.
    getCliqueHallSceneBLL();
    CliqueHallScene* hall = CliqueHallSceneLoader::load();
    if (!hall) return;
    // The old hall, if one is shown, forgets itself as it leaves; the new one is kept after that.
    navigator->replaceMainSceneLayer(hall);
    m_HallScene = hall;
}

void CliqueSceneManager::showCliqueHallCreate()
{
    // A failed load skips the assignment, so the pointer still names the form on screen, if there
    // is one.
    if (CliqueHallCreate* form = showAsContent(&CliqueHallCreateLoader::load)) m_HallCreate = form;
}

void CliqueSceneManager::showCliqueHallFind()
{
    if (CliqueHallFind* search = showAsContent(&CliqueHallFindLoader::load)) m_HallFind = search;
}

void CliqueSceneManager::showCliqueBuilding()
{
    // No pointer is kept, since nothing here forwards to this screen or to the more menu.
    showAsContent(&CliqueBuildingLoader::load);
}

void CliqueSceneManager::showCliqueMore()
{
    showAsContent(&CliqueMoreLoader::load);
}

void CliqueSceneManager::showCliqueMountain()
{
    // The mine shown before, if any, forgets itself as it leaves; the new one is kept after that.
    if (CliqueMountain* mine = showAsContent(&CliqueMountainLoader::load)) m_Mountain = mine;
}

void CliqueSceneManager::showCliqueTemple()
{
    if (CliqueTemple* temple = showAsContent(&CliqueTempleLoader::load)) m_Temple = temple;
}

void CliqueSceneManager::showCliqueSoul()
{
    // CliqueSoul::onExit compares itself with m_Soul before clearing it. Writing the new screen
    // earlier would make the old one fail that test and leave its logic in the slot.
    if (CliqueSoul* soul = showAsContent(&CliqueSoulLoader::load)) m_Soul = soul;
}

void CliqueSceneManager::showCliqueSoulKnack()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    CliqueSoul* soul = CliqueSoulLoader::load();
    if (!soul) return;
    // The kind must be set between load and replacement, because the screen marks its tab from it
    // on entering the stage. That is why showAsContent, which does both in one go, is not used.
    soul->setShowCliqueSoulType(1);
    navigator->replaceMainSceneLayer(soul);
    m_Soul = soul;
}

void CliqueSceneManager::showCliqueSoulPartSoul()
{
    CliqueSoulPart* dialog = CliqueSoulPartLoader::load();
    if (!dialog) return;
    // The dialog is added over the screen and replaces no content, so it can be noted before it is
    // shown.
    m_SoulPart = dialog;
    ScenesManager::shareManage()->addSubLayer(dialog);
}

void CliqueSceneManager::sendCliqueSoulNULL()
{
    // Can run while the soul logic is still handling a reply that replaces the screen; CliqueSoul
    // holds its own reference during that call.
    m_SoulLogic = nullptr;
    m_Soul = nullptr;
}

void CliqueSceneManager::sendCliqueHallTempleNULL()
{
    // A later getCliqueTempleBLL call starts with a new logic object, so nothing kept in the old
    // one carries over.
    m_TempleLogic = nullptr;
    m_Temple = nullptr;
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

void CliqueSceneManager::updateSoulTableView()
{
    // Does more than redraw: the soul screen also settles there which tab is shown.
    if (m_Soul) m_Soul->updateTableView();
}

void CliqueSceneManager::sendSoulIndexRequest()
{
    // The soul screen only schedules the request, so it has not been sent yet when this returns.
    if (m_Soul) m_Soul->sendCilqueSoulIndexRequest();
}

void CliqueSceneManager::updateCliqueSoulPartMsg(int index)
{
    if (m_SoulPart) m_SoulPart->updateMessage(index);
}

void CliqueSceneManager::updateCliqueSoulPartMsg()
{
    // Same dialog as the overload above, but with no index to give it, so the dialog finds its
    // soul by id.
    if (m_SoulPart) m_SoulPart->updateMessageById();
}

void CliqueSceneManager::sendTempleIndexRequest()
{
    if (m_Temple) m_Temple->sendTempleIndexRequest();
}

void CliqueSceneManager::updateTempleData()
{
    if (m_Temple) m_Temple->updateTempleIndexData();
}
