#pragma once

#include "engine/base/Size.h"

class CUITableView;
class CUITableViewCell;

// What a table view asks of the screen that lists: the row count, each row's size and the
// cell of each row that becomes live. The count is asked on every offset change, so it must
// be cheap. Main thread only.
class CUITableViewDataSource {
public:
    virtual ~CUITableViewDataSource() = default;

    virtual engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx)
    {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual engine::Size cellSizeForTable(CUITableView* table)
    {
        (void)table;
        return engine::Size();
    }
    virtual CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(CUITableView* table) = 0;
};
