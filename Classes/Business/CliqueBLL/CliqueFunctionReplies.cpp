#include "Business/CliqueBLL/CliqueFunctionReplies.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/CliqueBLL/CliqueHallReplies.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueGiftData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/Common/CommonGetGoodsTips.h"

#include "CliqueService.pb.h"

namespace {

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

namespace CliqueFunctionReplies {

WayBack takeWayBack()
{
    return guild().getReturnType() == Clique_Return_Scene_More ? WayBack::More : WayBack::Index;
}

void sendWayBack(HttpDelegate* delegate, WayBack way)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showLoading("Loading...");
    if (way == WayBack::More) {
        HttpConnectManager::shareConnectManager()->sendCliqueUpgradeRequest(delegate, CliqueEnum_CliqueRequestType_MORE);
        return;
    }
    CliqueSceneManager::sendCliqueRequest(delegate, CliqueEnum_CliqueRequestType_INDEX);
}

void openWayBack(WayBack way, const std::string& content)
{
    if (way == WayBack::Index) {
        if (!guild().decodeCliqueIndex(content)) return CliqueHallReplies::toastRefusal();
        ScenesManager::shareManage()->showCliqueIndexScene(); // replaces the asking screen
        return;
    }
    // A refused MORE carries no counts to show: the screen stays.
    if (!guild().decodeCliqueUpgradeProtoData(content) || guild().lastResult != CliqueEnum_CliqueResulttType_SUCCESS) {
        return CliqueHallReplies::toastRefusal();
    }
    CliqueSceneManager::shareManager()->showCliqueMore(); // replaces the asking screen
}

void showGainedGoods()
{
    CommonGetGoodsTips* box = CommonGetGoodsTipsLoader::load();
    if (!box) return;
    for (int i = 0; i < guild().getGiftItemListSize(); ++i) {
        const CliqueGiftData* goods = guild().getGiftItemAt(i);
        if (goods) box->addGoods("", goods->name, goods->spriteId, goods->count);
    }
    box->showGetGoodsTips();
    ScenesManager::shareManage()->addSubLayer(box);
}

} // namespace CliqueFunctionReplies
