#pragma once

#include "Scene/UI/CUIScrollViewDelegate.h"

class CUITableView;
class CUITableViewCell;

// What a table view tells the screen: scrolling, taps, highlight changes of the touched row,
// and each cell just before it is recycled (while it still has its index). Main thread only.
class CUITableViewDelegate : public CUIScrollViewDelegate {
public:
    virtual void tableCellTouched(CUITableView* table, CUITableViewCell* cell)
    {
        (void)table;
        (void)cell;
    }
    virtual void tableCellHighlight(CUITableView* table, CUITableViewCell* cell)
    {
        (void)table;
        (void)cell;
    }
    virtual void tableCellUnhighlight(CUITableView* table, CUITableViewCell* cell)
    {
        (void)table;
        (void)cell;
    }
    virtual void tableCellWillRecycle(CUITableView* table, CUITableViewCell* cell)
    {
        (void)table;
        (void)cell;
    }
};
