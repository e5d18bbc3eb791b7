#pragma once

#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

namespace engine {

// An entry of a menu: a target and a handler taking the sender, an enabled switch and a
// selected display state. selected() and unselected() only change the look; activate() fires.
// Outside a menu an item is only a picture. Main thread only.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(Ref* target, ObjectSelector selector);
    bool init() override;

    // The handler; the target is borrowed (the screen owns its menus).
    void setTarget(Ref* target, ObjectSelector selector);
    // Calls the handler with this item when enabled. The handler may remove the menu (the
    // item lives until the end of the frame).
    virtual void activate();

    // Display state
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The item's rectangle in its parent's space, what a menu hit-tests.
    Rect rect() const { return getBoundingBox(); }

protected:
    MenuItem() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Ref* m_target = nullptr;
    ObjectSelector m_selector = nullptr;
    bool m_selected = false;
    bool m_enabled = true;
};

} // namespace engine
