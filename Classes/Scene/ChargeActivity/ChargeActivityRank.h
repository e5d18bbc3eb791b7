#pragma once

#include "Scene/ChargeActivity/ActivityRankDialog.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class ChargeActivityRankBLL;

// The recharge ranking: the players with the highest recharge totals of the activity, the
// player's own rank and total, and the rank award's draw. Its logic is its ChargeActivityRankBLL.
// Main thread only.
class ChargeActivityRank : public ActivityRankDialog {
public:
    static ChargeActivityRank* create();

    CUITableView* getChargeRankTableView() const { return getRankTableView(); }
    // Made when missing.
    ChargeActivityRankBLL* getChargeActivityRankBLL();

protected:
    ChargeActivityRank() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    int rankCount() const override;
    engine::Node* createRow(int position) override;
    void refillRow(engine::Node* row, int position) override;
    void updateOwnRow() override;
    void sendRankAward() override;
    void handleReply(int pending, const ResponseHeader& header, std::string content) override;
    void leaveActivity() override;
    int rankAwardCode() const override;

private:
    engine::Retained<ChargeActivityRankBLL> m_Logic;
};

// Reads the dialog with a fresh loader registered under the class name the file records.
class ChargeActivityRankLoader : public engine::CustomNodeLoader<ChargeActivityRank, engine::LayerLoader> {
public:
    static ChargeActivityRankLoader* loader();
    // The dialog; null when the file does not read as one.
    static ChargeActivityRank* load();
};
