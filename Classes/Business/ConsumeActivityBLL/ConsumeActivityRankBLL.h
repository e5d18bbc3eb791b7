#pragma once

#include "Business/ConsumeActivityBLL/ConsumeActivityRankLabelObject.h"

#include "engine/base/Ref.h"

#include <string>

class ActivityRankCell;
class ResponseHeader;

// The logic of the consume ranking dialog, owned by it: fills the own row and the ranking rows
// and handles the rank award's reply. Main thread only.
class ConsumeActivityRankBLL : public engine::Ref {
public:
    static ConsumeActivityRankBLL* create();
    bool init() { return true; }

    // The own rank, state and consume total with the consume headings; nothing without an index.
    void updateRankSceneMessage(ConsumeActivityRankLabelObject* labels);
    // The ranking entry at the position, its total in units; nothing outside the ranking.
    void updateRankCellMsg(ActivityRankCell* cell, int position);
    void changeCellColor(ActivityRankCell* cell, int position);
    // The award's reply (pending 2, command 51): the goods received shown, or the reason toasted
    // over the running scene. The overlay goes first.
    void onExecuteSceneHttpReceiveData(int requestType, const ResponseHeader& header, std::string content);
};
