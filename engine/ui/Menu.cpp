/*
 * Tracks one pressed item from the start of a touch to its end. touchBegan() picks and retains the
 * item, and the later handlers do nothing without one. Release, cancel and leaving the scene each
 * clear it.
 */
#include "engine/ui/Menu.h"

#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NodeVisibility.h"

namespace engine {

Menu* Menu::create()
{
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items)
{
    Menu* menu = create();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]) menu->addChild(items[i], int(i));
    }
    return menu;
}

bool Menu::init()
{
    if (!Layer::init()) return false;
    // Set before touches are enabled, because registration reads the stored priority.
    setTouchPriority(kDefaultTouchPriority);
    setTouchEnabled(true);
    const Size window = Director::instance().getWinSize();
    setPosition(Point(window.width / 2.0f, window.height / 2.0f));
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const
{
    // Item rectangles are in the menu's space, so the touch is converted to it first.
    const Point local = convertToNodeSpace(touch->getLocation());
    const std::vector<Node*>& children = getChildren();
    // Walks backwards so that the last child wins where items overlap; children that are not menu
    // items are passed over.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::registerWithTouchDispatcher()
{
    TouchDispatcher::instance().addTargetedDelegate(this, getTouchPriority(), true);
}

bool Menu::touchBegan(Touch* touch)
{
    // A second finger is refused while an item is pressed.
    if (m_selectedItem || !takesTouches()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    assignRetained(m_selectedItem, item);
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch)
{
    if (!m_selectedItem) return;
    // An item disabled or hidden during the press is no longer found, so it loses its selected
    // look too.
    if (itemForTouch(touch) == m_selectedItem) {
        m_selectedItem->selected();
    } else {
        m_selectedItem->unselected();
    }
}

void Menu::touchEnded(Touch* touch)
{
    if (!m_selectedItem) return;
    MenuItem* item = m_selectedItem;
    // Cleared before the handler runs, without a release: the local pointer takes over the retain.
    // If the handler removes the menu, onExit() then finds no item to release a second time.
    m_selectedItem = nullptr;
    item->unselected();
    // Disabled or hidden since the press, the menu fires nothing. The handler may remove this
    // menu; the retain keeps the item alive until it returns.
    if (takesTouches() && itemForTouch(touch) == item) item->activate();
    item->release();
}

bool Menu::takesTouches() const
{
    return m_enabled && isRunning() && isVisibleWithAncestors(this);
}

void Menu::touchCancelled(Touch*)
{
    releaseSelected();
}

void Menu::onExit()
{
    releaseSelected();
    Layer::onExit();
}

void Menu::releaseSelected()
{
    if (!m_selectedItem) return;
    m_selectedItem->unselected();
    assignRetained(m_selectedItem, static_cast<MenuItem*>(nullptr));
}

} // namespace engine
