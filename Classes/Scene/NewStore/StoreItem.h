#pragma once

class CUITableView;
class CUITableViewCell;
class StoreItemDelegate;

namespace engine {
class Array;
class Node;
} // namespace engine

// The plain base of the bag's rows: puts a freshly loaded row node into a reusable cell of the
// bag's table after the row has filled itself. No state; main thread only.
class StoreItem {
public:
    // A cell of `table` (a recycled one emptied of its children, or a new one) holding `node` at
    // (0, 0), filled by `delegate` from record `index` of `list`; null only when no cell can be made.
    static CUITableViewCell* updateCellForTableAtIndex(engine::Node* node, StoreItemDelegate* delegate,
                                                       CUITableView* table, engine::Array* list, int index);

protected:
    StoreItem() = default;
    ~StoreItem() = default;
};
