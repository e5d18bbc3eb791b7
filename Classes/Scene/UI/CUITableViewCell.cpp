/*
 * Makes autoreleased table cells that start with the invalid index.
 */
#include "Scene/UI/CUITableViewCell.h"

CUITableViewCell* CUITableViewCell::create()
{
    return engine::createAutoreleased<CUITableViewCell>();
}
