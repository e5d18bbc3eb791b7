/*
 * Each operation loads a dialog, hands it its tip where it takes one, and adds it to the scene; a
 * null from the loader ends the call with nothing added. The tip is set before the add, because a
 * box may read it on entering.
 */
#include "Scene/Common/CommonTipsSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Scene/Common/CommonTips.h"
#include "Scene/Common/FunctionLayer.h"
#include "Scene/Common/PowerBuy.h"
#include "Scene/Common/StrengthenTips.h"
#include "Scene/Common/VipUpgradeTips.h"

void CommonTipsSceneManager::showCommonTipsSubLayer(GameAOPTips* tip)
{
    CommonTips* box = CommonTipsLoader::load();
    if (!box) return;
    box->setTips(tip);
    ScenesManager::shareManage()->addSubLayer(box);
}

void CommonTipsSceneManager::showVipUpgradeSubLayer(GameAOPTips* tip)
{
    VipUpgradeTips* box = VipUpgradeTipsLoader::load();
    if (!box) return;
    box->setTips(tip);
    ScenesManager::shareManage()->addSubLayer(box);
}

void CommonTipsSceneManager::showFunctionOpenTips(GameAOPTips*)
{
    if (FunctionLayer* box = FunctionLayerLoader::load()) ScenesManager::shareManage()->addSubLayer(box);
}

void CommonTipsSceneManager::showStrengthenTipsSubLayer()
{
    if (StrengthenTips* box = StrengthenTipsLoader::load()) ScenesManager::shareManage()->addSubLayer(box);
}

void CommonTipsSceneManager::showPowerBuySubLayer()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    // The top pop-up goes before the new box is added; removed afterwards, the top one would be
    // the new box itself.
    navigator->removeSubLayerAtTop();
    PowerBuy* box = PowerBuyLoader::load();
    if (!box) return;
    box->setOpenedFromTips(1);
    navigator->addSubLayer(box);
}
