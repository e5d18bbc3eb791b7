#pragma once

#include "Business/CliqueBLL/CliqueHallRequestType.h"

#include "engine/base/Ref.h"

#include <string>

class CUIEditBox;
struct CliqueHallCreateLabelObj;
class ResponseHeader;

namespace engine {
class Node;
}

// The logic of the guild creation form: its name box, the condition states and the replies of
// its create and back requests. Holds no state; owned by the form. Main thread only.
class CliqueHallCreateBLL : public engine::Ref {
public:
    // The longest guild name, in characters: a name fits the guild's title rows.
    static constexpr int kNameMaxLength = 8;

    CliqueHallCreateBLL() = default;

    // The name box over the frame (its size and place), anchored at its left middle, holding at
    // most kNameMaxLength characters; null when there is no frame.
    CUIEditBox* createCUIEditBox(engine::Node* frame);
    // Each condition met in green, else red; nothing without a holder.
    void updateSceneMessage(CliqueHallCreateLabelObj* labels);
    // Codes 0 (create: the server's words in a message box) and 1 (back: a new hall, which
    // replaces the form); the others are ignored. The overlay goes first; a reply of another
    // service is ignored; a refusal is toasted.
    void onExecuteSceneHttpReceiveData(Clique_Hall_Request_Type pending, const ResponseHeader& header,
                                       const std::string& content);
};
