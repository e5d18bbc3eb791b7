/*
 * Forwards tip display calls to the classes that show them and keeps no state of its own. The
 * boxes receive the tip pointer unchanged, while the level-up effect and the power floats pass
 * null as their first argument.
 */
#include "Scene/Common/CommonTipViews.h"

#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/UpgradeView.h"

CommonTipViews& CommonTipViews::instance()
{
    // Built on the first call; later calls return the same object.
    static CommonTipViews views;
    return views;
}

void CommonTipViews::showUpgradeEffect()
{
    UpgradeView::showUpgradeEffect(nullptr);
}

void CommonTipViews::showVipUpgradeSubLayer(GameAOPTips* tip)
{
    CommonTipsSceneManager::showVipUpgradeSubLayer(tip);
}

void CommonTipViews::showPowerChange(std::int64_t change)
{
    PopTipsView::showPowerChange(nullptr, change);
}

void CommonTipViews::showPowerChange(int before, int after)
{
    PopTipsView::showPowerChange(nullptr, before, after);
}

void CommonTipViews::showFunctionOpenTips(GameAOPTips* tip)
{
    CommonTipsSceneManager::showFunctionOpenTips(tip);
}

void CommonTipViews::showCommonTipsSubLayer(GameAOPTips* tip)
{
    CommonTipsSceneManager::showCommonTipsSubLayer(tip);
}
