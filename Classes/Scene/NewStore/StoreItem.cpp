/*
 * Joins a row node to a table cell, getting the cell first so that without one the node is neither
 * filled nor attached.
 */
#include "Scene/NewStore/StoreItem.h"

#include "Scene/NewStore/StoreItemDelegate.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

CUITableViewCell* StoreItem::updateCellForTableAtIndex(engine::Node* node, StoreItemDelegate* delegate,
                                                        CUITableView* table, engine::Array* list, int index)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    // Without a delegate the node goes in as loaded.
    if (delegate) delegate->updateItemAtIndex(node, index, list);
    if (node) {
        node->setPosition(engine::Point(0, 0));
        cell->addChild(node);
    }
    return cell;
}
