#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;
class Touch;

// Holds menu items and routes touches to them. It claims (and swallows) a touch only when the
// touch begins on an enabled, visible item of an enabled, visible, running menu; the item looks
// selected while the finger is over it and fires when the touch ends over the item it began on.
// A cancelled touch unselects silently. Registers at its stored touch priority (default -128:
// after every pop-up, before the screens and tables at 0). Main thread only.
class Menu : public Layer {
public:
    static constexpr int kDefaultTouchPriority = -128;

    // An empty menu, or one holding the items (null entries are skipped). It fills the window
    // and sits at its centre, so items are placed relative to the centre.
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;

    // Off lets touches through to what lies beneath.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // The enabled, visible item under the touch, last-added first; null when none.
    MenuItem* itemForTouch(Touch* touch) const;

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    Menu() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    void releaseSelected();
    // Enabled, running and shown with every ancestor: asked on press and again on release.
    bool takesTouches() const;

    // The item the current touch began on; retained while the touch lasts.
    MenuItem* m_selectedItem = nullptr;
    bool m_enabled = true;
};

} // namespace engine
