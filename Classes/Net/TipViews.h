#pragma once

#include <cstdint>

class GameAOPTips;

// The displays of the reply-header tips, one interface per owner: the common dialogs and effects,
// the shortage box, and the task pop-ups. Each owner implements its part and hands it to the tip
// player at start-up; a part not handed shows nothing. Main thread only.

// The VIP and function-opened boxes, the level-up animation and the combat-power floats.
class TipViews {
public:
    virtual void showUpgradeEffect() = 0;
    virtual void showVipUpgradeSubLayer(GameAOPTips* tip) = 0;
    // The simple float with the change (after minus before, which needs 64 bits), and the
    // two-value form counting up from before to after.
    virtual void showPowerChange(std::int64_t change) = 0;
    virtual void showPowerChange(int before, int after) = 0;
    virtual void showFunctionOpenTips(GameAOPTips* tip) = 0;

protected:
    ~TipViews() = default;
};

// The box that says stamina, coupons or shenbi are short.
class ShortageTipViews {
public:
    virtual void showCommonTipsSubLayer(GameAOPTips* tip) = 0;

protected:
    ~ShortageTipViews() = default;
};

// The task pop-ups.
class TaskTipViews {
public:
    virtual void showTaskCompleteTips(GameAOPTips* tip) = 0;
    // The award animation of the task screen, when it is open.
    virtual void showAnimationByTaskScene() = 0;

protected:
    ~TaskTipViews() = default;
};
