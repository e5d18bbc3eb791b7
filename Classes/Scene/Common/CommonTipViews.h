#pragma once

#include "Net/TipViews.h"

// The tip player's common displays: the VIP, function-opened and shortage boxes through the tips
// dialog manager, the level-up effect and the combat-power floats over the running scene. The
// navigator hands the one instance to the tip player. Main thread only.
class CommonTipViews : public TipViews, public ShortageTipViews {
public:
    static CommonTipViews& instance();

    void showUpgradeEffect() override;
    void showVipUpgradeSubLayer(GameAOPTips* tip) override;
    void showPowerChange(std::int64_t change) override;
    void showPowerChange(int before, int after) override;
    void showFunctionOpenTips(GameAOPTips* tip) override;
    void showCommonTipsSubLayer(GameAOPTips* tip) override;

private:
    CommonTipViews() = default;
};
