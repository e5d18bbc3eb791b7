/*
 * Turns a fight reply into a battle, a box or a toast. handleTowerFightReply decodes into the
 * shared tower data and playTowerFight reads the battles back from there, so a replay needs no new
 * request.
 */
#include "Scene/ClimbTower/TowerFight.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/TowerUnit.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "ClimbTowerService.pb.h"

bool playTowerFight()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    const TowerFightResult& fight = *GameDataManager::shareManager()->getClimbTowerDataManager()->fightResult;
    if (!navigator->showBattleScene(fight.battles, navigator,
                                    engine::callFuncSelector(&ScenesManager::showTowerFightResultScene), 0)) {
        return false;
    }
    // Only after the battle is built, so a failure leaves the music alone.
    MusicUtil::shareManager()->setArena();
    return true;
}

void handleTowerFightReply(const std::string& content, engine::Node* toastParent)
{
    ClimbTowerDataManager* tower = GameDataManager::shareManager()->getClimbTowerDataManager();
    if (tower->decodeTowerFight(content)) {
        switch (tower->resultType) {
        case ClimbTowerEnum_ClimbTowerResultType_SUCCESS:
            // Set before the battle starts, because the result panel reads it to decide on the
            // strengthen tips.
            tower->isFreshFight = true;
            if (playTowerFight()) return; // the battle replaced the running scene
            // No battle could be built: control falls to the toast below.
            break;
        case ClimbTowerEnum_ClimbTowerResultType_GO_TO_RECHARGE: ScenesManager::shareManage()->showTowerTimesTips(); return;
        case ClimbTowerEnum_ClimbTowerResultType_NEED_BUY_TOKEN: ScenesManager::shareManage()->showTowerBuyTimes(); return;
        default: break;
        }
    }
    PopTipsView::showPopMessage(toastParent, tower->failReason.c_str());
}
