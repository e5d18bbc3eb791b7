/*
 * Asks for the hall's first page and later decodes the reply, with the guild data's return type
 * choosing both the request type and the decoder. Nothing here records which request went out, so
 * the return type must not change between send and open.
 */
#include "Business/CliqueBLL/CliqueHallBackToHall.h"

#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Scene/Clique/CliqueSceneManager.h"

namespace {

bool fromMoreMenu()
{
    // The getter that resets would spoil the second read, which open needs to pick the decoder
    // matching send.
    return GameDataManager::shareManager()->getCliqueDataManager()->getReturnTypeNotReSet() == Clique_Return_Scene_More;
}

} // namespace

namespace CliqueHallBackToHall {

void send(HttpDelegate* delegate)
{
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(delegate, fromMoreMenu() ? CliqueEnum_CliqueRequestType_HALL_RANK
                                                                   : CliqueEnum_CliqueRequestType_INDEX);
}

bool open(const std::string& content)
{
    CliqueDataManager* guild = GameDataManager::shareManager()->getCliqueDataManager();
    const bool decoded = fromMoreMenu() ? guild->decodeGetCliqueHallIndexInClique(content)
                                        : guild->decodeGetCliqueHallIndex(content);
    if (!decoded) return false;
    CliqueSceneManager::shareManager()->showCliqueHallScene();
    return true;
}

} // namespace CliqueHallBackToHall
