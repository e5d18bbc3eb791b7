#pragma once

#include "Business/ChargeActivityBLL/ChargeActivityRankLabelObject.h"
#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"

#include <string>

class CUITableView;

// The ranking pop-up the recharge and the consume activity share, read from one file: the
// ranking in a table laid in the frame m_ContentBG, the player's own row, close and the rank
// award's draw. Each activity's dialog says which ranking, own row and award. Shown at (0, 0)
// over its activity screen after an accepted ranking reply, registered with its activity's
// navigator before it enters. Main thread only.
class ActivityRankDialog : public SubLayer,
                           public engine::LayoutBound,
                           public HttpDelegate,
                           public CUITableViewDataSource,
                           public CUITableViewDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ChonZhiHuoDong_02.ccbi";
    static constexpr const char* kLayoutClass = "ChargeActivityRank";

    ChargeActivityRankLabelObject* getLabelObject() const { return m_Labels; }
    ChargeActivityRankLayerColorObject* getLayerColorObject() const { return m_Colours; }
    ChargeActivityRankButtonObject* getButtonObject() const { return m_Buttons; }
    CUITableView* getRankTableView() const { return m_Table; }

    // Handlers. Close removes this (freed at the end of the frame); the draw asks for the rank
    // award under the empty overlay, as often as it is pressed.
    void onCloseButton(engine::Ref* sender, unsigned int controlEvent);
    void onGetGiftButton(engine::Ref* sender, unsigned int controlEvent);

    // The award reply goes to the activity's logic with the pending code; an error toasts its
    // text over this.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Table: one 378 x 22 row per ranking entry, filled by the activity's logic; a touched row sounds.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage: the table once and the own row, then the scale-in over a half-dark backdrop; leaving
    // makes the navigator forget this, lets the logic and the ranking go and gives back the slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

    // The holders, empty until the file is read.
    bool init() override;

protected:
    ActivityRankDialog() = default;

    // What the activity's dialog adds.
    virtual int rankCount() const = 0;
    // A new row of the activity, filled for the position.
    virtual engine::Node* createRow(int position) = 0;
    virtual void refillRow(engine::Node* row, int position) = 0;
    virtual void updateOwnRow() = 0;
    // Sends the award's draw with this as the reply's receiver.
    virtual void sendRankAward() = 0;
    virtual void handleReply(int pending, const ResponseHeader& header, std::string content) = 0;
    // As this leaves: the navigator forgets it, the logic and the ranking go.
    virtual void leaveActivity() = 0;
    virtual int rankAwardCode() const = 0;

    int m_Pending = 0;

private:
    engine::Retained<ChargeActivityRankLabelObject> m_Labels;
    engine::Retained<ChargeActivityRankLayerColorObject> m_Colours;
    engine::Retained<ChargeActivityRankButtonObject> m_Buttons;
    // A child of the dialog once entered.
    CUITableView* m_Table = nullptr;
};
