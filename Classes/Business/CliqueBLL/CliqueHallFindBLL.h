#pragma once

#include "Business/CliqueBLL/CliqueHallRequestType.h"

#include "engine/base/Ref.h"

#include <string>

class CUIEditBox;
class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
class ResponseHeader;

namespace engine {
class Node;
}

// The logic of the guild search: its result table and id box and the replies of its search and
// back requests. Holds no state; owned by the search. Main thread only.
class CliqueHallFindBLL : public engine::Ref {
public:
    CliqueHallFindBLL() = default;

    // Built as the hall's table.
    CUITableView* createCliqueHallTableView(CUITableViewDataSource* dataSource, CUITableViewDelegate* delegate,
                                            engine::Node* frame);
    CUIEditBox* createCUIEditBox(engine::Node* frame);
    // Codes 3 (search: the found guilds replace the list) and 1 (back: a new hall, which replaces
    // the search); the others are ignored. The overlay goes first; a reply of another service is
    // ignored; a refusal is toasted.
    void onExecuteSceneHttpReceiveData(Clique_Hall_Request_Type pending, const ResponseHeader& header,
                                       const std::string& content);
};
