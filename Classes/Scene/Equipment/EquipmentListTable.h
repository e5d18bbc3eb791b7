#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;

namespace engine {
class Node;
} // namespace engine

// The table the equipment lists share (the list, the sale screen and the pick list): made over
// the layout's frame, rows top-down sliding in, and its paging rule: the next page is asked for
// once the list is pulled more than 10 points past its end, and an accepted page puts its new
// rows below the ones in view. Main thread only.
class EquipmentListTable {
public:
    static constexpr const char* kLoadingText = "loading...";

    EquipmentListTable() = delete;

    // A vertical table of the size at the anchor and position, over the source and telling the
    // delegate, added to the screen and filled.
    static CUITableView* makeList(engine::Node* screen, CUITableViewDataSource* source, CUITableViewDelegate* delegate,
                                  const engine::Size& size, const engine::Point& anchor, const engine::Point& position);
    // Whether the table's content is pulled past its end far enough to ask for the next page.
    static bool isPulledPastEnd(CUITableView* table);
    // Refreshes the table for the rows a page added, without resetting it, and moves the content
    // so the rows in view stay where they were, the new ones below; nothing for no row.
    static void showAddedRows(CUITableView* table, int added, float rowHeight);
};
