/*
 * Stores a handler and its target, and calls it with the item as sender.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create()
{
    return createAutoreleased<MenuItem>();
}

MenuItem* MenuItem::create(Ref* target, ObjectSelector selector)
{
    MenuItem* item = create();
    item->setTarget(target, selector);
    return item;
}

bool MenuItem::init()
{
    if (!Node::init()) return false;
    // With the anchor in the middle, the item's position is its centre.
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

void MenuItem::setTarget(Ref* target, ObjectSelector selector)
{
    m_target = target;
    m_selector = selector;
}

void MenuItem::activate()
{
    // Without a target or handler nothing happens. The target is not retained, so it must outlive
    // its use here.
    if (m_enabled && m_target && m_selector) (m_target->*m_selector)(this);
}

void MenuItem::selected()
{
    m_selected = true;
}

void MenuItem::unselected()
{
    m_selected = false;
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

} // namespace engine
