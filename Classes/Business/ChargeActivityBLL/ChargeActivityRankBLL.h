#pragma once

#include "engine/base/Ref.h"

#include <string>

class ActivityRankCell;
struct ChargeActivityRankLabelObject;
class ResponseHeader;

// The logic of the recharge ranking dialog, owned by it: fills the own row and the ranking rows
// and handles the rank award's reply. Main thread only.
class ChargeActivityRankBLL : public engine::Ref {
public:
    static ChargeActivityRankBLL* create();
    bool init() { return true; }

    // The own rank (hidden at 0, with the not-ranked text), the own total in plain decimal and the
    // two headings; nothing without an index. Shared with the consume ranking, which gives its own
    // standing and headings.
    static void fillOwnRow(ChargeActivityRankLabelObject* labels, int rank, int total, const char* nameKey,
                           const char* typeKey);
    void updateRankSceneMessage(ChargeActivityRankLabelObject* labels);
    // The ranking entry at the position, its total in units; nothing outside the ranking.
    void updateRankCellMsg(ActivityRankCell* cell, int position);
    void changeCellColor(ActivityRankCell* cell, int position);
    // The award's reply (pending 4, command 47): the goods received shown, or the reason toasted
    // over the running scene. The overlay goes first. No drawn mark is kept.
    void onExecuteSceneHttpReceiveData(int pending, const ResponseHeader& header, std::string content);
    // Makes the navigator forget the dialog.
    void setChargeActivityRankNULL();
};
