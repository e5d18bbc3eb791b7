#pragma once

#include "Business/CliqueBLL/CliqueHallRequestType.h"

#include "engine/base/Ref.h"

#include <string>

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
struct CliqueHallItemButtonObj;
struct CliqueHallItemLabelObj;
class ResponseHeader;

namespace engine {
class Node;
}

// The logic of the guild hall and of its rows wherever they are shown: builds the hall's table,
// fills a row from the hall list and handles the replies of the hall and of the rows. Holds no
// state; owned by CliqueSceneManager and shared by the hall, its rows and the search's rows.
// Main thread only.
class CliqueHallSceneBLL : public engine::Ref {
public:
    CliqueHallSceneBLL() = default;

    // A vertical table over the frame (its size, anchor and place), with the default bottom-up
    // fill, not yet added or loaded; null when it cannot be made.
    static CUITableView* createCliqueHallTableView(CUITableViewDataSource* dataSource, CUITableViewDelegate* delegate,
                                                  engine::Node* frame);
    // Fills a row from guild `index` of the hall list; nothing for an index past its end or a
    // missing holder. A member's rows carry no buttons.
    void updateItemMessage(int index, CliqueHallItemLabelObj* labels, CliqueHallItemButtonObj* buttons);
    // A reply of the hall or of a row that waits for `pending`; the loading overlay goes first, and
    // a reply of another service is ignored. The creation detail opens the creation form and an
    // accepted MORE the more menu (either replaces the hall); apply and cancel flip the row's flag and refresh the hall and the search;
    // a further page is shown in place. A refusal is toasted.
    void onExecuteSceneHttpReceiveData(Clique_Hall_Request_Type pending, const ResponseHeader& header,
                                       const std::string& content);

private:
    // The selected row's applying flag, set after the server took the application or the
    // cancellation; nothing when the row is gone.
    static void markSelectedRowApplying(bool applying);
};
