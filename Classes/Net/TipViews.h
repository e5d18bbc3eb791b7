#pragma once

#include <cstdint>

class GameAOPTips;

// The displays of the reply-header tips: task pop-ups, shortage, VIP and function-open boxes,
// the level-up animation and the combat-power floats. The screens that own them implement it and
// hand it to the tip player at start-up. Main thread only.
class TipViews {
public:
    virtual void showTaskCompleteTips(GameAOPTips* tip) = 0;
    virtual void showCommonTipsSubLayer(GameAOPTips* tip) = 0;
    virtual void showUpgradeEffect() = 0;
    virtual void showVipUpgradeSubLayer(GameAOPTips* tip) = 0;
    // The simple float with the change (after minus before, which needs 64 bits), and the
    // two-value form counting up from before to after.
    virtual void showPowerChange(std::int64_t change) = 0;
    virtual void showPowerChange(int before, int after) = 0;
    virtual void showFunctionOpenTips(GameAOPTips* tip) = 0;
    // The award animation of the task screen, when it is open.
    virtual void showAnimationByTaskScene() = 0;

protected:
    ~TipViews() = default;
};
