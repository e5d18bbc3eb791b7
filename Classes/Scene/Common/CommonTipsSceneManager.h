#pragma once

class GameAOPTips;

// Opens the common tip dialogs as pop-ups over the running scene: each operation reads one
// dialog through its loader, hands it what it needs and adds it through the navigator; a dialog
// whose layout does not read shows nothing. Stateless; main thread only.
class CommonTipsSceneManager {
public:
    CommonTipsSceneManager() = delete;

    // The shortage box of the tip's kind (stamina, coupons or shenbi).
    static void showCommonTipsSubLayer(GameAOPTips* tip);
    // The VIP level-up box with the tip's levels and description.
    static void showVipUpgradeSubLayer(GameAOPTips* tip);
    // The function-opened box; it finds its tip in the queue itself, so the tip is not handed on.
    static void showFunctionOpenTips(GameAOPTips* tip);
    // The get-stronger box, after a lost fight.
    static void showStrengthenTipsSubLayer();
    // The buy-stamina box in place of the top-most pop-up (the shortage box that asked), marked
    // as opened from the tips.
    static void showPowerBuySubLayer();
};
