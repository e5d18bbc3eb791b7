/*
 * Shows a long list of rows while keeping cells only for the rows in or next to the view. A
 * rebuild asks the data source for the row count and sizes, turns them into running start
 * positions, sizes the container from their total and then fills the view. Each change of offset
 * comes back through scrollViewDidScroll, which finds the row range by binary search, recycles
 * cells outside it and requests the ones not yet loaded. The sorted array of used cells and the
 * set of loaded indices describe the same rows, so they must change together. Touches add row
 * highlighting, taps and an optional page mode in which a swipe moves by one row.
 */
#include "Scene/UI/CUITableView.h"

#include "Scene/UI/CUIArrayForObjectSorting.h"
#include "Scene/UI/CUIScrollBar.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/touch/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

constexpr float kPageMoveSeconds = 0.3f;
// A page-scroll swipe must travel more than this many points.
constexpr int kPageSwipePoints = 15;
constexpr float kShowInStepSeconds = 0.05f;
constexpr float kShowInSlideSeconds = 0.15f;

} // namespace

CUITableView* CUITableView::create(CUITableViewDataSource* dataSource, const engine::Size& size)
{
    return create(dataSource, size, nullptr);
}

// Initialisation runs before the data source is set, so everything it calls must cope with a null
// source. The result is autoreleased: the caller has to retain it or add it to a parent to keep
// it.
CUITableView* CUITableView::create(CUITableViewDataSource* dataSource, const engine::Size& size,
                                   engine::Node* container)
{
    engine::logTagged(engine::LogPriority::Debug, engine::kGameLogTag, "[CUITableView] create");
    CUITableView* table = new (std::nothrow) CUITableView();
    if (!table || !table->initWithViewSize(size, container)) {
        // The destructor also runs on a table whose initialisation stopped early, which is why it
        // tests its pointers before releasing them.
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    return table;
}

// Copies size, anchor and position from the frame, so the table covers it when added to the same
// parent; scale and rotation are not copied. The frame is only read and the table is not attached
// here. A null frame gives null.
CUITableView* CUITableView::createOverFrame(CUITableViewDataSource* dataSource, CUITableViewDelegate* delegate,
                                           const engine::Node* frame, CUIScrollViewDirection direction)
{
    if (!frame) return nullptr;
    CUITableView* table = create(dataSource, frame->getContentSize());
    if (!table) return nullptr;
    // Only a starting value for the container: the next rebuild replaces it with the total of the
    // rows.
    table->setContentSize(frame->getContentSize());
    table->setAnchorPoint(frame->getAnchorPoint());
    table->setPosition(frame->getPosition());
    table->setDelegate(delegate);
    table->setDirection(direction);
    return table;
}

bool CUITableView::initWithViewSize(const engine::Size& size, engine::Node* container)
{
    if (!CUIScrollView::initWithViewSize(size, container)) return false;
    m_cellsUsed = CUIArrayForObjectSorting::create();
    // Both arrays must outlive the autorelease pool, so the table takes its own references; the
    // destructor gives them back.
    m_cellsUsed->retain();
    m_cellsFreed = CUIArrayForObjectSorting::create();
    m_cellsFreed->retain();
    m_indices.clear();
    m_vordering = kCUITableViewFillBottomUp;
    setDirection(kCUIScrollViewDirectionVertical);
    m_hordering = kCUITableViewFillLeftRight;
    m_pageScroll = false;
    // The table listens to its own scroll view. Without this, offset changes would not reach
    // scrollViewDidScroll and no rows would be loaded while scrolling; outside listeners are told
    // through m_tableViewDelegate instead.
    CUIScrollView::setDelegate(this);
    return true;
}

CUITableView::~CUITableView()
{
    setTouchedCell(nullptr);
    if (m_scrollBar) m_scrollBar->release();
    if (m_cellsUsed) m_cellsUsed->release();
    if (m_cellsFreed) m_cellsFreed->release();
}

// Only stores the order. Cells already placed keep their positions until the next rebuild, while
// index look-ups use the new order at once, so follow a change with reloadData or updateData.
void CUITableView::setVerticalFillOrder(CUITableViewVerticalFillOrder order)
{
    m_vordering = order;
}

void CUITableView::reloadData()
{
    // Must be set before the rebuild, because the fill inside it starts the slide-in. Until
    // showCellAniEnd clears the flag, new touches are refused.
    if (m_showInAnimation) m_showInPending = true;
    rebuild();
    // The bar is made once, and only when there is a parent to hold it; a table reloaded before
    // being added gets its bar on a later reload. It follows the rebuild so that it starts with
    // the new content height.
    if (getParent() && !m_scrollBar && m_scrollBarOn) makeScrollBar();
}

void CUITableView::updateData()
{
    rebuild();
}

// Keeps the distance from the start of the list, not the raw offset, which shifts as the content
// grows. With a start of -300 and an offset of -220, 80 points are scrolled; if the start becomes
// -400, the offset set is -320. The distance must be taken first, since the rebuild resets the
// offset.
void CUITableView::updateDataKeepingScroll()
{
    const engine::Point scrolled = getContentOffset() - startOffset();
    updateData();
    setContentOffset(startOffset() + scrolled, false);
}

engine::Point CUITableView::startOffset() const
{
    return isHorizontal() ? engine::Point(0.0f, 0.0f) : engine::Point(0.0f, minContainerOffset().y);
}

void CUITableView::rebuild()
{
    // A finger on a rebuilt row no longer points at what it pressed: its lift taps nothing.
    unhighlightTouchedCell();
    // Matches no direction, so _updateContentSize is sure to move the content back to its start.
    m_oldDirection = -1;
    for (engine::Ref* object : *m_cellsUsed) {
        auto* cell = static_cast<CUITableViewCell*>(object);
        if (m_tableViewDelegate) m_tableViewDelegate->tableCellWillRecycle(this, cell);
        // Added to the free list before it leaves the container and the used array, so a reference
        // remains throughout. The used array is emptied only after the loop that walks it.
        m_cellsFreed->addObject(cell);
        cell->reset();
        if (cell->getParent() == m_container) m_container->removeChild(cell, engine::Cleanup::Yes);
    }
    m_indices.clear();
    m_cellsUsed->removeAllObjects();
    _updateCellPositions();
    _updateContentSize();
    // Fills the view even if the offset reset brought no call. If it did, this pass finds the rows
    // in m_indices and neither loads them again nor starts a second slide-in.
    if (m_dataSource && m_dataSource->numberOfCellsInTableView(this) > 0) scrollViewDidScroll(this);
}

// Gives null for a row that is not loaded, which is normal for rows scrolled out of view; callers
// must check.
CUITableViewCell* CUITableView::cellAtIndex(unsigned int idx)
{
    if (m_indices.find(idx) == m_indices.end()) return nullptr;
    return dynamic_cast<CUITableViewCell*>(m_cellsUsed->objectWithObjectID(idx));
}

void CUITableView::updateCellAtIndex(unsigned int idx)
{
    if (idx == kCUIInvalidIndex || !m_dataSource) return;
    const unsigned int count = m_dataSource->numberOfCellsInTableView(this);
    // Zero is tested first because count - 1 is unsigned and would wrap to the largest value.
    if (count == 0 || idx > count - 1) return;
    // The old cell is recycled before the data source is asked, so a dequeue made there can
    // already reuse it.
    if (CUITableViewCell* old = cellAtIndex(idx)) _moveCellOutOfSight(old);
    CUITableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (!cell) {
        engine::logTagged(engine::LogPriority::Error, engine::kGameLogTag,
                          "[CUITableView] the data source gave no cell for row %u", idx);
        // The row stays out of m_indices, so a later scroll with it in range asks for it again.
        return;
    }
    _setIndexForCell(idx, cell);
    _addCellIfNecessary(cell);
}

CUITableViewCell* CUITableView::dequeueCell()
{
    if (m_cellsFreed->count() == 0) return nullptr;
    auto* cell = static_cast<CUITableViewCell*>(m_cellsFreed->objectAtIndex(0));
    // The free list may hold the last reference, so the cell is retained across the removal and
    // then handed over autoreleased. Null means that no cell is free and the caller must create
    // one.
    cell->retain();
    m_cellsFreed->removeObjectAtIndex(0);
    cell->autorelease();
    return cell;
}

CUITableViewCell* CUITableView::dequeueEmptyCell()
{
    CUITableViewCell* cell = dequeueCell();
    if (!cell) return CUITableViewCell::create();
    cell->removeAllChildren();
    return cell;
}

// Works only for horizontal tables filled from the left. The target is a multiple of the first
// row's width, so it relies on equal widths: row 3 at 100 points each gives an x of -300.
void CUITableView::moveToIndex(unsigned int idx)
{
    if (!m_dataSource || !isHorizontal() || m_hordering != kCUITableViewFillLeftRight) return;
    if (m_dataSource->numberOfCellsInTableView(this) == 0 || idx == 0) return;
    const float width = m_dataSource->tableCellSizeForIndex(this, 0).width;
    setContentOffsetInDuration(engine::Point(-static_cast<float>(idx) * width, 0.0f), kPageMoveSeconds);
}

void CUITableView::moveToNextCell()
{
    if (m_animatedScroll || !m_dataSource || !isHorizontal()) return;
    const unsigned int count = m_dataSource->numberOfCellsInTableView(this);
    if (count == 0) return;
    const engine::Point p = m_container->getPosition();
    const float width = m_dataSource->tableCellSizeForIndex(this, 0).width;
    // The container's x is negative once scrolled, hence the absolute value. Half a width is added
    // to probe inside a row, not on a shared edge: at x = -200 with rows of 100, the probe at 250
    // gives row 2.
    const unsigned int current = _indexFromOffset(engine::Point(std::fabs(p.x) + width / 2.0f, p.y), true);
    if (current == kCUIInvalidIndex) return;
    // The content moves left in both fill orders, which reveals a higher index when filled from
    // the left but a lower one when filled from the right, so the end of the list is tested
    // accordingly.
    const bool move = m_hordering == kCUITableViewFillRightLeft ? current > 0 : current < count - 1;
    if (move) setContentOffsetInDuration(engine::Point(p.x - width, p.y), kPageMoveSeconds);
}

void CUITableView::movePreCell()
{
    if (m_animatedScroll || !m_dataSource || !isHorizontal()) return;
    const unsigned int count = m_dataSource->numberOfCellsInTableView(this);
    if (count == 0) return;
    const engine::Point p = m_container->getPosition();
    // Probed at the middle of the first row in view: the left edge itself is also the end of
    // the row before it.
    const float firstWidth = m_dataSource->tableCellSizeForIndex(this, 0).width;
    const unsigned int current = _indexFromOffset(engine::Point(std::fabs(p.x) + firstWidth / 2.0f, p.y), true);
    if (current == kCUIInvalidIndex) return;
    const float width = m_dataSource->tableCellSizeForIndex(this, current).width;
    // The mirror of moveToNextCell: the content moves right, towards lower indices when filled
    // from the left and higher ones when filled from the right.
    const bool move = m_hordering == kCUITableViewFillRightLeft ? current < count - 1 : current > 0;
    if (move) setContentOffsetInDuration(engine::Point(p.x + width, 0.0f), kPageMoveSeconds);
}

// Cells outside the range are recycled before missing rows are requested, so they can be reused in
// the same pass. The table's delegate is told first, while the cells of the previous offset are
// still in place.
void CUITableView::scrollViewDidScroll(CUIScrollView*)
{
    if (!m_dataSource) return;
    const unsigned int count = m_dataSource->numberOfCellsInTableView(this);
    if (count == 0) return;
    if (m_tableViewDelegate) m_tableViewDelegate->scrollViewDidScroll(this);

    // The negated offset is the view's lower left corner in the container. For ten rows of 50
    // filled from the top, a view 200 high and an offset of -300, the probes are 500 and 300,
    // which mirror to 0 and 200. They find rows 0 and 4, and the spare row after them makes the
    // range 0 to 5.
    const engine::Point p = getContentOffset() * -1.0f;
    const float width = m_viewSize.width / m_container->getScaleX();
    const float height = m_viewSize.height / m_container->getScaleY();
    const engine::Point top(p.x, p.y + height);
    const engine::Point right(p.x + width, p.y);
    engine::Point startProbe = p;
    engine::Point endProbe = p;
    if (isVertical()) {
        (m_vordering == kCUITableViewFillTopDown ? startProbe : endProbe) = top;
    } else {
        (m_hordering == kCUITableViewFillRightLeft ? startProbe : endProbe) = right;
    }

    unsigned int start = _indexFromOffset(startProbe, false);
    // An inexact look-up gives row 0 before the first row, so an invalid result here means past
    // the last one.
    if (start == kCUIInvalidIndex) start = count - 1;
    if (start != 0 && count > 1) --start;
    unsigned int end = _indexFromOffset(endProbe, false);
    if (end == kCUIInvalidIndex) end = count - 1;
    if (end < count - 1 && count > 1) ++end;

    // The used cells are sorted by row, so only the two ends need checking and each loop can stop
    // at the first cell to keep.
    while (m_cellsUsed->count() > 0) {
        auto* cell = static_cast<CUITableViewCell*>(m_cellsUsed->objectAtIndex(0));
        if (cell->getIdx() >= start) break;
        _moveCellOutOfSight(cell);
    }
    while (m_cellsUsed->count() > 0) {
        auto* cell = static_cast<CUITableViewCell*>(m_cellsUsed->lastObject());
        const unsigned int idx = cell->getIdx();
        if (idx > count - 1 || idx <= end) break;
        _moveCellOutOfSight(cell);
    }
    for (unsigned int idx = start; idx <= end; ++idx) {
        if (m_indices.find(idx) != m_indices.end()) continue;
        updateCellAtIndex(idx);
        if (m_showInPending && idx == end) showCellAnimation(start, end);
    }
    // Both fill orders give 0 at the top of the list and fall below zero further down: with 500
    // points of content in a view of 200, the bottom is -300.
    if (m_scrollBar) {
        const float contentHeight = m_container->getContentSize().height;
        // The view's edge is cut to whole points before the content is subtracted.
        const float position = m_vordering == kCUITableViewFillTopDown
            ? static_cast<float>(static_cast<int>(p.y)) - (contentHeight - m_viewSize.height)
            : static_cast<float>(static_cast<int>(top.y)) - contentHeight;
        m_scrollBar->updateScrollBar(static_cast<int>(position), static_cast<int>(contentHeight), false);
    }
}

void CUITableView::scrollViewDidZoom(CUIScrollView*)
{
}

bool CUITableView::touchBegan(engine::Touch* touch)
{
    if (!isShown() || m_showInPending) return false;
    // A touch the view refuses (a second finger during a drag, one outside the view) leaves
    // the row under the first finger alone.
    if (!beginTracking(touch, !m_pageScroll)) return false;
    // Only a lone finger can press a row; a second one drops the press. The exact look-up means
    // that a touch beyond the rows presses nothing.
    if (m_touches->count() == 1) {
        const unsigned int idx = _indexFromOffset(locationIn(m_container, touch), true);
        setTouchedCell(idx == kCUIInvalidIndex ? nullptr : cellAtIndex(idx));
        if (m_touchedCell && m_tableViewDelegate) m_tableViewDelegate->tableCellHighlight(this, m_touchedCell);
    } else {
        unhighlightTouchedCell();
    }
    return true;
}

void CUITableView::touchMoved(engine::Touch* touch)
{
    if (m_showInPending) return;
    // In page mode the content does not follow the finger; the swipe is judged as a whole when it
    // ends.
    if (!m_pageScroll) CUIScrollView::touchMoved(touch);
    if (m_touchedCell && isTouchMoved()) unhighlightTouchedCell();
}

void CUITableView::touchEnded(engine::Touch* touch)
{
    if (!isShown() || m_showInPending) {
        forgetTouch(touch);
        return;
    }
    if (m_touchedCell) {
        // Let go before the delegate hears the tap: a reload it makes finds no row to drop.
        CUITableViewCell* cell = m_touchedCell;
        // Clearing the touched cell drops the table's reference, and the delegate may reload and
        // recycle the cell during the calls below, so a local reference keeps it alive.
        cell->retain();
        setTouchedCell(nullptr);
        engine::Rect box = getBoundingBox();
        if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
        if (box.containsPoint(touch->getLocation()) && m_tableViewDelegate) {
            m_tableViewDelegate->tableCellUnhighlight(this, cell);
            m_tableViewDelegate->tableCellTouched(this, cell);
        }
        cell->release();
    }
    if (!m_pageScroll) {
        CUIScrollView::touchEnded(touch);
        return;
    }
    m_touches->removeObject(touch);
    if (!isHorizontal()) return;
    // The start point is still that of touchBegan, as page mode skips the base class's move
    // handling. The cast drops fractions: 15.9 points counts as 15 and does nothing, 16 changes
    // the row.
    const int distance = static_cast<int>(locationIn(this, touch).x - m_touchPoint.x);
    if (std::abs(distance) <= kPageSwipePoints) return;
    if (distance < 0) {
        moveToNextCell();
    } else {
        movePreCell();
    }
}

// Drops the pressed row without reporting a tap. During the slide-in only the tracking of the
// touch is undone.
void CUITableView::touchCancelled(engine::Touch* touch)
{
    if (m_showInPending) {
        forgetTouch(touch);
        return;
    }
    CUIScrollView::touchCancelled(touch);
    unhighlightTouchedCell();
}

void CUITableView::showCellAnimation(unsigned int start, unsigned int end)
{
    // Each row starts at the right edge of the view and slides to x = 0, one step later than its
    // neighbour above. Rows without a cell are skipped.
    for (unsigned int idx = start; idx <= end; ++idx) {
        CUITableViewCell* cell = cellAtIndex(idx);
        if (!cell) continue;
        const float y = cell->getPosition().y;
        cell->setPosition(engine::Point(m_viewSize.width, y));
        // Rows nearest the top of the view start first in both fill orders.
        const unsigned int steps = m_vordering == kCUITableViewFillBottomUp ? end - idx : idx - start;
        engine::FiniteTimeAction* delay = engine::DelayTime::create(static_cast<float>(steps) * kShowInStepSeconds);
        engine::FiniteTimeAction* slide = engine::MoveTo::create(kShowInSlideSeconds, engine::Point(0.0f, y));
        cell->runAction(engine::Sequence::create({delay, slide}));
    }
    // Matches the arrival of the last row: for rows 0 to 5 that is 5 steps of 0.05 s plus a 0.15 s
    // slide, 0.4 s in all.
    const unsigned int span = end > start ? end - start : start - end;
    scheduleOnce(engine::scheduleSelector(&CUITableView::showCellAniEnd),
                 static_cast<float>(span) * kShowInStepSeconds + kShowInSlideSeconds);
}

void CUITableView::showCellAniEnd(float)
{
    m_showInPending = false;
}

// Row positions are stored as if filled from the bottom or the left, so the other orders mirror
// the offset first. With 150 points of content filled from the top, y = 130 becomes 20 and falls
// in the first row.
unsigned int CUITableView::_indexFromOffset(engine::Point offset, bool exact)
{
    if (!m_dataSource) return kCUIInvalidIndex;
    const unsigned int count = m_dataSource->numberOfCellsInTableView(this);
    const engine::Size& content = m_container->getContentSize();
    if (isVertical() && m_vordering == kCUITableViewFillTopDown) offset.y = content.height - offset.y;
    if (isHorizontal() && m_hordering == kCUITableViewFillRightLeft) offset.x = content.width - offset.x;
    int index = __indexFromOffset(offset, exact);
    if (index == -1) return kCUIInvalidIndex;
    index = std::max(0, index);
    if (count == 0 || static_cast<unsigned int>(index) > count - 1) return kCUIInvalidIndex;
    return static_cast<unsigned int>(index);
}

// Binary search over the row starts. With starts 0, 40, 100 and an end of 150, 70 gives row 1 and
// 160 gives -1. An offset before the first row gives 0, or -1 when exact is set. An edge belongs
// to both neighbours, and whichever is probed first wins.
int CUITableView::__indexFromOffset(const engine::Point& offset, bool exact) const
{
    const int count = static_cast<int>(m_cellsPositions.size()) - 1;
    int low = 0;
    int high = count - 1;
    const float search = isHorizontal() ? offset.x : offset.y;
    while (high >= low) {
        const int mid = low + (high - low) / 2;
        const float cellStart = m_cellsPositions[mid];
        const float cellEnd = m_cellsPositions[mid + 1];
        if (search >= cellStart && search <= cellEnd) return mid;
        if (search < cellStart) {
            high = mid - 1;
        } else {
            low = mid + 1;
        }
    }
    return (low <= 0 && !exact) ? 0 : -1;
}

// Gives the lower left corner of the row's cell, so mirroring also subtracts the cell's own size:
// in 150 points filled from the top, a first row 40 high sits at 110. Needs a data source and a
// current content size.
engine::Point CUITableView::_offsetFromIndex(unsigned int idx)
{
    engine::Point offset = __offsetFromIndex(idx);
    const engine::Size cellSize = m_dataSource->tableCellSizeForIndex(this, idx);
    const engine::Size& content = m_container->getContentSize();
    if (isVertical() && m_vordering == kCUITableViewFillTopDown) {
        offset.y = content.height - offset.y - cellSize.height;
    }
    if (isHorizontal() && m_hordering == kCUITableViewFillRightLeft) {
        offset.x = content.width - offset.x - cellSize.width;
    }
    return offset;
}

engine::Point CUITableView::__offsetFromIndex(unsigned int idx) const
{
    const float position = idx < m_cellsPositions.size() ? m_cellsPositions[idx] : 0.0f;
    return isHorizontal() ? engine::Point(position, 0.0f) : engine::Point(0.0f, position);
}

void CUITableView::_updateCellPositions()
{
    const unsigned int count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    // One entry more than there are rows: the last holds the end of the last row, which is also
    // the content length. Sizes of 40, 60 and 50 are stored as 0, 40, 100, 150.
    m_cellsPositions.resize(static_cast<std::size_t>(count) + 1);
    float total = 0.0f;
    for (unsigned int idx = 0; idx < count; ++idx) {
        m_cellsPositions[idx] = total;
        const engine::Size size = m_dataSource->tableCellSizeForIndex(this, idx);
        total += isHorizontal() ? size.width : size.height;
    }
    m_cellsPositions[count] = total;
}

// Reads the total left by _updateCellPositions, so that must run first. The size is set before the
// offset because the vertical start depends on the new content.
void CUITableView::_updateContentSize()
{
    const unsigned int count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    engine::Size size;
    if (count > 0) {
        const float total = m_cellsPositions[count];
        size = isHorizontal() ? engine::Size(total, m_viewSize.height) : engine::Size(m_viewSize.width, total);
    }
    setContentSize(size);
    if (m_oldDirection != m_direction) {
        if (isHorizontal()) {
            setContentOffset(engine::Point(0.0f, 0.0f), false);
        } else {
            setContentOffset(engine::Point(0.0f, minContainerOffset().y), false);
        }
        m_oldDirection = m_direction;
    }
}

// The anchor is the lower left corner, to match _offsetFromIndex. The index must be set before
// _addCellIfNecessary, which sorts and records the cell by it.
void CUITableView::_setIndexForCell(unsigned int idx, CUITableViewCell* cell)
{
    cell->setAnchorPoint(engine::Point(0.0f, 0.0f));
    cell->setPosition(_offsetFromIndex(idx));
    cell->setIdx(idx);
}

void CUITableView::_addCellIfNecessary(CUITableViewCell* cell)
{
    // The data source may return a cell that is already in the container, which must not be added
    // twice.
    if (cell->getParent() != m_container) m_container->addChild(cell);
    m_cellsUsed->insertSortedObject(cell);
    m_indices.insert(cell->getIdx());
}

// The free list takes the cell before the used array and container let go of it, so it stays
// alive. Its index is erased from the set before reset() runs, and a press on it is ended before
// the delegate hears of the recycling.
void CUITableView::_moveCellOutOfSight(CUITableViewCell* cell)
{
    if (cell == m_touchedCell) unhighlightTouchedCell();
    if (m_tableViewDelegate) m_tableViewDelegate->tableCellWillRecycle(this, cell);
    m_cellsFreed->addObject(cell);
    m_cellsUsed->removeSortedObject(cell);
    m_indices.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == m_container) m_container->removeChild(cell, engine::Cleanup::Yes);
}

// The bar is added beside the table, because children added to a scroll view go into its container
// and would scroll away. Needs a parent, which reloadData checks. The position is worked out once,
// so moving the table later does not move the bar.
void CUITableView::makeScrollBar()
{
    m_scrollBar = CUIScrollBar::create(kScrollBarWidth, static_cast<int>(m_viewSize.height));
    m_scrollBar->retain();
    m_scrollBar->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_scrollBar->setPosition(
        engine::Point(getPosition().x + m_viewSize.width - kScrollBarWidth, getPosition().y));
    getParent()->addChild(m_scrollBar);
    m_scrollBar->updateScrollBar(0, static_cast<int>(m_container->getContentSize().height), false);
}

// Holds a reference of its own, so the pressed cell stays valid even when the arrays let go of it.
void CUITableView::setTouchedCell(CUITableViewCell* cell)
{
    engine::assignRetained(m_touchedCell, cell);
}

// Ends a press that is not a tap, such as a drag, a cancel or a rebuild. Does nothing when no row
// is pressed, so callers need not check.
void CUITableView::unhighlightTouchedCell()
{
    if (!m_touchedCell) return;
    if (m_tableViewDelegate) m_tableViewDelegate->tableCellUnhighlight(this, m_touchedCell);
    setTouchedCell(nullptr);
}
