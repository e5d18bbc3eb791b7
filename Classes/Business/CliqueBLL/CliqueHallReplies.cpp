/*
 * Gathers the steps that several guild screens repeat on a reply: clearing the overlay, checking
 * the service, toasting a refusal and returning to the hall. The return type in the guild data
 * links sendBackToHall with openBackToHall, which must both see the same value.
 */
#include "Business/CliqueBLL/CliqueHallReplies.h"

#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "CliqueService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

bool fromMoreMenu()
{
    return GameDataManager::shareManager()->getCliqueDataManager()->getReturnTypeNotReSet() == Clique_Return_Scene_More;
}

} // namespace

namespace CliqueHallReplies {

bool isGuildReply(const ResponseHeader& header)
{
    // Dismissed before the check, so the overlay goes even when the reply turns out to belong to
    // another service.
    ScenesManager::shareManage()->dimissLoading();
    return HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header);
}

void toastRefusal()
{
    // The text is whatever the guild data holds now, so call this straight after the failed
    // decode.
    PopTipsView::showPopMessage(nullptr, GameDataManager::shareManager()->getCliqueDataManager()->getErrorMessage());
}

void sendBackToHall(HttpDelegate* delegate)
{
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(delegate, fromMoreMenu() ? CliqueEnum_CliqueRequestType_HALL_RANK
                                                                   : CliqueEnum_CliqueRequestType_INDEX);
}

void openBackToHall(const std::string& content)
{
    CliqueDataManager* guild = GameDataManager::shareManager()->getCliqueDataManager();
    const bool decoded = fromMoreMenu() ? guild->decodeGetCliqueHallIndexInClique(content)
                                        : guild->decodeGetCliqueHallIndex(content);
    // Leaves before any screen is opened, so the asking screen stays usable.
    if (!decoded) return toastRefusal();
    CliqueSceneManager::shareManager()->showCliqueHallScene();
}

} // namespace CliqueHallReplies
