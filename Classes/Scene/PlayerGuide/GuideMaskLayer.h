#pragma once

#include "Scene/PlayerGuide/GuideMask.h"

#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"

// The layer side of both guide masks over a layer kind (the pop-up base or the plain layer):
// the build operations the guided screens call, the window-wide cover with the arrow added on
// entering, and the hole rule as the touch-began answer. Main thread only.
template <class Base>
class GuideMaskLayer : public Base {
public:
    // Looks over the rectangle w x h at `corner`: dark with frame and arrow, clear with the
    // pointer, or pointer only (every touch goes through).
    void SetSizeAndPosition(float w, float h, const engine::Point& corner) { m_mask.buildDark(w, h, corner); }
    void newSetSizeAndPosition(float w, float h, const engine::Point& corner) { m_mask.buildClear(w, h, corner); }
    void newSetPosition(float w, float h, const engine::Point& corner) { m_mask.buildPointerOnly(w, h, corner); }
    void showArrowAnimationByPosition(const engine::Point& from, const engine::Point& to, float duration)
    {
        m_mask.showArrowAnimationByPosition(from, to, duration);
    }

    // Stage: covers the window, with the arrow as the last child.
    void onEnter() override
    {
        Base::onEnter();
        this->setContentSize(engine::Director::instance().getWinSize());
        m_mask.attachArrow();
    }
    // The hole rule.
    bool touchBegan(engine::Touch* touch) override { return m_mask.claimsTouchAt(touch->getLocation()); }

    const GuideMask& getMask() const { return m_mask; }

protected:
    GuideMaskLayer()
        : m_mask(*this)
    {
    }

private:
    GuideMask m_mask;
};
