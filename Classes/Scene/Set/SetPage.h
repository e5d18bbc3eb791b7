#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"

#include <vector>

class CUIEditBox;

namespace engine {
struct Size;
class TouchDelegate;
} // namespace engine

// What the settings screen's pop-ups share: they scale in over a half-transparent backdrop, lift
// their own menus, buttons and boxes one step above themselves on the frame after they are shown,
// make their edit boxes from the input-frame picture, and close themselves with the return sound.
// A pop-up listed by the navigator closes through it; a page added as a child of the settings
// screen leaves that screen. Main thread only.
class SetPage : public SubLayer, public engine::LayoutBound, public engine::LayoutNodeLoadedListener {
public:
    // How a page is shown, and so how it closes.
    enum class Shown { AsSubLayer, AsChild };

    // Return: the return sound, then the page closes (this may be freed at the end of the frame).
    void onReturnMenuItemPressed(engine::Ref* sender);

    // Stage: enters as a pop-up, then scales in.
    void onEnter() override;
    // The page's items go one priority ahead of it.
    void onSubItemsPriorityUpdate(float dt) override;
    // Nothing to make by default.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    explicit SetPage(Shown shown) : m_Shown(shown) {}

    // The menus, buttons and boxes the page lifts; empty ones are skipped.
    virtual std::vector<engine::TouchDelegate*> raisedItems() const = 0;

    // Whether a box shows its text or one mask character per character.
    enum class Masking { Plain, Masked };
    // A box of `size` for any text, anchored at its left middle where `place` stands, added above
    // the page's pictures; null when `place` is missing or the box cannot be made.
    CUIEditBox* addEditBox(const engine::Size& size, const engine::Node* place, Masking masking);

private:
    Shown m_Shown;
};
