#pragma once

#include "Scene/ChargeActivity/ActivityRankWith.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class ConsumeActivityRankBLL;
class ConsumeActivityRankCell;

// The consume ranking, on the recharge ranking's file: the players who spent most during the
// activity, the player's own place and total, and the rank award's draw. Its logic is its
// ConsumeActivityRankBLL. Main thread only.
class ConsumeActivityRank : public ActivityRankWith<ConsumeActivityRank, ConsumeActivityRankBLL, ConsumeActivityRankCell> {
public:
    CUITableView* getConsumeRankTableView() const { return getRankTableView(); }
    // Made when missing.
    ConsumeActivityRankBLL* getConsumeActivityRankBLL();

protected:
    int rankCount() const override;
    void sendRankAward() override;
    void leaveActivity() override;
    int rankAwardCode() const override;
};

// Reads the recharge ranking's file with a fresh loader registered under the class name it records.
class ConsumeActivityRankLoader : public engine::CustomNodeLoader<ConsumeActivityRank, engine::LayerLoader> {
public:
    static ConsumeActivityRankLoader* loader();
    // The dialog; null when the file does not read as one.
    static ConsumeActivityRank* load();
};
