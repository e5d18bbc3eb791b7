#pragma once

#include "Scene/UI/CUIScrollView.h"
#include "Scene/UI/CUIScrollViewDelegate.h"
#include "Scene/UI/CUITableViewCell.h"

#include <set>
#include <type_traits>
#include <vector>

class CUIArrayForObjectSorting;
class CUIScrollBar;
class CUITableViewDataSource;
class CUITableViewDelegate;

enum CUITableViewVerticalFillOrder {
    kCUITableViewFillTopDown = 0,
    kCUITableViewFillBottomUp = 1,
};

enum CUITableViewHorizontalFillOrder {
    kCUITableViewFillLeftRight = 0,
    kCUITableViewFillRightLeft = 1,
};

// The list widget: a scroll view that asks its data source for rows and keeps only the visible
// rows, plus one on each side, alive as cells; the others go to a free queue the data source
// takes cells from again. Owns the index set, row positions and both cell arrays; its own
// scroll-view delegate. Driven by touches, frames and the screen's reloads on the main thread.
class CUITableView : public CUIScrollView, public CUIScrollViewDelegate {
public:
    static CUITableView* create(CUITableViewDataSource* dataSource, const engine::Size& size);
    static CUITableView* create(CUITableViewDataSource* dataSource, const engine::Size& size,
                                engine::Node* container);
    // A table of the frame's size at the frame's place with the frame's anchor, scrolling in the
    // direction; neither loaded nor added. Null without a frame.
    static CUITableView* createOverFrame(CUITableViewDataSource* dataSource, CUITableViewDelegate* delegate,
                                         const engine::Node* frame, CUIScrollViewDirection direction);
    bool initWithViewSize(const engine::Size& size, engine::Node* container = nullptr);
    ~CUITableView() override;

    // Wiring
    void setDataSource(CUITableViewDataSource* dataSource) { m_dataSource = dataSource; }
    CUITableViewDataSource* getDataSource() const { return m_dataSource; }
    void setDelegate(CUITableViewDelegate* delegate) { m_tableViewDelegate = delegate; }
    CUITableViewDelegate* getDelegate() const { return m_tableViewDelegate; }

    // The visible-rows pass, run for every offset change.
    void scrollViewDidScroll(CUIScrollView* view) override;
    void scrollViewDidZoom(CUIScrollView* view) override;

    // Arrangement; changing a fill order lays nothing out again until the next reload.
    virtual bool getPageScroll() const { return m_pageScroll; }
    virtual void setPageScroll(bool pageScroll) { m_pageScroll = pageScroll; }
    virtual CUITableViewHorizontalFillOrder getHorizontalFillOrder() const { return m_hordering; }
    virtual void setHorizontalFillOrder(CUITableViewHorizontalFillOrder order) { m_hordering = order; }
    void setVerticalFillOrder(CUITableViewVerticalFillOrder order);
    CUITableViewVerticalFillOrder getVerticalFillOrder() const { return m_vordering; }
    void setVerticalShowInAnimation(bool enabled) { m_showInAnimation = enabled; }
    bool isShowInPending() const { return m_showInPending; }
    // The bar is made at the next reload while the table has a parent; it then belongs to the
    // parent and stays where it was placed, this wide along the inside of the view's right edge.
    static constexpr int kScrollBarWidth = 12;
    void enableScrollBar() { m_scrollBarOn = true; }
    CUIScrollBar* getScrollBar() const { return m_scrollBar; }

    // Loading. Both scroll back to the top (or the left end); updateData neither slides rows in
    // nor makes the scroll bar.
    void reloadData();
    void updateData();
    // Refreshes the rows as updateData does, then scrolls as far from the start as before (where
    // the rows start moves with the content's size).
    void updateDataKeepingScroll();
    CUITableViewCell* cellAtIndex(unsigned int idx);
    void updateCellAtIndex(unsigned int idx);
    // The oldest recycled cell (handed to the autorelease pool), or null.
    CUITableViewCell* dequeueCell();
    // A recycled cell emptied of its children, or a new cell; null only when none can be made.
    CUITableViewCell* dequeueEmptyCell();
    // The cell of a row shown by one node: a recycled cell whose first child is such a node, or
    // else a new cell holding what make() gives (nothing where it gives null); fill(node) then
    // shows the row in it. Null only when no cell can be made.
    template <class Make, class Fill>
    CUITableViewCell* dequeueRowCell(Make make, Fill fill);

    // Page moves of horizontal tables, animated over 0.3 s.
    void moveToIndex(unsigned int idx);
    void moveToNextCell();
    void movePreCell();

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // Slides the live rows start to end in from the right edge; touches wait until the last ends.
    void showCellAnimation(unsigned int start, unsigned int end);
    void showCellAniEnd(float dt);

    // Rows and places; kCUIInvalidIndex where no row is.
    unsigned int _indexFromOffset(engine::Point offset, bool exact);
    engine::Point _offsetFromIndex(unsigned int idx);

protected:
    CUITableView() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void rebuild();
    // The content offset that shows the first rows: the left end, or the top of a vertical table.
    engine::Point startOffset() const;
    int __indexFromOffset(const engine::Point& offset, bool exact) const;
    engine::Point __offsetFromIndex(unsigned int idx) const;
    void _updateCellPositions();
    void _updateContentSize();
    void _setIndexForCell(unsigned int idx, CUITableViewCell* cell);
    void _addCellIfNecessary(CUITableViewCell* cell);
    void _moveCellOutOfSight(CUITableViewCell* cell);
    void makeScrollBar();
    bool isVertical() const { return m_direction == kCUIScrollViewDirectionVertical; }
    bool isHorizontal() const { return m_direction == kCUIScrollViewDirectionHorizontal; }
    // Retained while held, so a row recycled under the finger stays valid until the touch ends.
    void setTouchedCell(CUITableViewCell* cell);
    void unhighlightTouchedCell();

    bool m_pageScroll = false;
    CUITableViewCell* m_touchedCell = nullptr;
    CUITableViewVerticalFillOrder m_vordering = kCUITableViewFillBottomUp;
    CUITableViewHorizontalFillOrder m_hordering = kCUITableViewFillLeftRight;
    std::set<unsigned int> m_indices;
    std::vector<float> m_cellsPositions;
    CUIArrayForObjectSorting* m_cellsUsed = nullptr;
    CUIArrayForObjectSorting* m_cellsFreed = nullptr;
    CUITableViewDataSource* m_dataSource = nullptr;
    CUITableViewDelegate* m_tableViewDelegate = nullptr;
    int m_oldDirection = -1;
    bool m_showInAnimation = false;
    bool m_showInPending = false;
    bool m_scrollBarOn = false;
    // Retained as well as the parent's child, so later updates never reach a freed bar.
    CUIScrollBar* m_scrollBar = nullptr;
};

template <class Make, class Fill>
CUITableViewCell* CUITableView::dequeueRowCell(Make make, Fill fill)
{
    using Row = std::remove_pointer_t<std::invoke_result_t<Make&>>;
    if (CUITableViewCell* recycled = dequeueCell()) {
        if (auto* row = dynamic_cast<Row*>(recycled->getFirstChild())) {
            fill(row);
            return recycled;
        }
    }
    CUITableViewCell* cell = CUITableViewCell::create();
    if (!cell) return nullptr;
    if (Row* row = make()) {
        fill(row);
        cell->addChild(row);
    }
    return cell;
}
