/*
 * Sets up the vertical table for a screen and holds the paging arithmetic, which works on the
 * content's vertical offset.
 */
#include "Scene/Equipment/EquipmentListTable.h"

#include "Scene/UI/CUITableView.h"

namespace {

// In points; a smaller pull does not count as asking for a page.
constexpr float kPullDistance = 10.0f;

} // namespace

CUITableView* EquipmentListTable::makeList(engine::Node* screen, CUITableViewDataSource* source,
                                           CUITableViewDelegate* delegate, const engine::Size& size,
                                           const engine::Point& anchor, const engine::Point& position)
{
    CUITableView* list = CUITableView::create(source, size);
    if (!list) return nullptr;
    list->setDelegate(delegate);
    list->setDirection(kCUIScrollViewDirectionVertical);
    list->setAnchorPoint(anchor);
    list->setPosition(position);
    list->setVerticalFillOrder(kCUITableViewFillTopDown);
    screen->addChild(list);
    list->setVerticalShowInAnimation(true);
    list->enableScrollBar();
    // Filled last, once delegate, direction and fill order are set.
    list->reloadData();
    return list;
}

bool EquipmentListTable::isPulledPastEnd(CUITableView* table)
{
    return table && table->getContentOffset().y > kPullDistance;
}

void EquipmentListTable::showAddedRows(CUITableView* table, int added, float rowHeight)
{
    if (!table || added <= 0) return;
    table->updateData();
    // The offset is 0 when the list's end sits at the bottom of the view, so 3 new rows of 100
    // give -300 and lie just below the old last row.
    table->setContentOffset(engine::Point(0.0f, -rowHeight * static_cast<float>(added)), false);
}
