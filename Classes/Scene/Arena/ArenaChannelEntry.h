#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/SwipeTrackingLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"

class ArenaTopView;

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

// What the arena's and the duel's entry screens under the arena and duel bar share: the bar, the
// background and the Enter button from the layout, and the horizontal swipe below the bar that
// each one answers in its own way. The game main scene's content layer; main thread only.
class ArenaChannelEntry : public SwipeTrackingLayer,
                          public engine::LayoutBound,
                          public HttpDelegate,
                          public PlayerGuideDelegate {
public:
    bool init() override;

    ArenaTopView* getTopView() const { return m_TopView; }

    virtual void onEnterPressed(engine::Ref* sender, unsigned int controlEvent) = 0;

protected:
    ArenaChannelEntry() = default;

    // A touch that moved far enough sideways for the bar is a swipe.
    void onTouchFollowed(const engine::Point& began, const engine::Point& ended) override;
    // A swipe long enough for the bar ended `dx` to the right of where it began (negative: left).
    virtual void onChannelSwipe(float dx) = 0;

    // The background, Enter and its handler, added to an entry screen's table.
    template <class Screen>
    static engine::LayoutBindings<Screen> bindShared(engine::LayoutBindings<Screen> table)
    {
        table.template member<engine::Sprite>("m_BG", &Screen::m_BG)
            .template member<engine::ControlButton>("m_Enter", &Screen::m_Enter)
            .control("onEnterPressed", &Screen::onEnterPressed);
        return table;
    }

    engine::Retained<ArenaTopView> m_TopView;
    engine::Retained<engine::Sprite> m_BG;
    engine::Retained<engine::ControlButton> m_Enter;
};
