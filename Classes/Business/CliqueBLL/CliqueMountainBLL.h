#pragma once

#include "engine/base/Ref.h"

#include <string>

struct CliqueMountainLabelObj;
class ResponseHeader;

// The request whose reply the guild mine awaits.
enum Clique_Mountain_Request_Type : int {
    Clique_Mountain_Normal_Ore = 0,
    Clique_Mountain_Super_Ore = 1,
    Clique_Mountain_Add_Ore = 2,
    Clique_Mountain_Return_Index = 3,
    Clique_Mountain_Return_More = 4,
};

// The logic of the guild mine: writes its counts from the guild data's mountain record and
// handles every reply the mine receives. Holds no state; the mine screen makes its own and lets it
// go when it leaves the stage. Main thread only.
class CliqueMountainBLL : public engine::Ref {
public:
    CliqueMountainBLL() = default;

    // The ore in units, the turns left over the turns of a day; nothing without a holder.
    void updateMessage(CliqueMountainLabelObj* holder);
    // A reply the mine awaits as `pending`; the loading overlay goes first and a reply of another
    // service is ignored. A dig shows its goods and takes a turn, a bought turn adds one, the ways
    // back open the map or the more menu (replacing the mine); a refusal is toasted.
    void onExecuteSceneHttpReceiveData(CliqueMountainLabelObj* holder, Clique_Mountain_Request_Type pending,
                                       const ResponseHeader& header, const std::string& content);
};
