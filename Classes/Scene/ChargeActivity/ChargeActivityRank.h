#pragma once

#include "Scene/ChargeActivity/ActivityRankWith.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class ChargeActivityRankBLL;
class ChargeActivityRankCell;

// The recharge ranking: the players with the highest recharge totals of the activity, the
// player's own rank and total, and the rank award's draw. Its logic is its ChargeActivityRankBLL.
// Main thread only.
class ChargeActivityRank : public ActivityRankWith<ChargeActivityRank, ChargeActivityRankBLL, ChargeActivityRankCell> {
public:
    CUITableView* getChargeRankTableView() const { return getRankTableView(); }
    // Made when missing.
    ChargeActivityRankBLL* getChargeActivityRankBLL();

protected:
    int rankCount() const override;
    void sendRankAward() override;
    void leaveActivity() override;
    int rankAwardCode() const override;
};

// Reads the dialog with a fresh loader registered under the class name the file records.
class ChargeActivityRankLoader : public engine::CustomNodeLoader<ChargeActivityRank, engine::LayerLoader> {
public:
    static ChargeActivityRankLoader* loader();
    // The dialog; null when the file does not read as one.
    static ChargeActivityRank* load();
};
