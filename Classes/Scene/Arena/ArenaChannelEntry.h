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
// background and the Enter button from the layout, entering and leaving the stage, the error box
// of a failed request, and the horizontal swipe below the bar that each one answers in its own
// way. The game main scene's content layer; main thread only.
class ArenaChannelEntry : public SwipeTrackingLayer,
                          public engine::LayoutBound,
                          public HttpDelegate,
                          public PlayerGuideDelegate {
public:
    bool init() override;

    ArenaTopView* getTopView() const { return m_TopView; }

    virtual void onEnterPressed(engine::Ref* sender, unsigned int controlEvent) = 0;

    // A failed request: the loading overlay goes and its error box shows.
    void onExecuteHttpError(int code, const char* text) override;

    // Entering claims touches, places the bar on the screen's channel and has the screen check
    // the guide; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    // The background, Enter and its handler.
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ArenaChannelEntry() = default;

    // A touch that moved far enough sideways for the bar is a swipe.
    void onTouchFollowed(const engine::Point& began, const engine::Point& ended) override;
    // The bar's channel the screen stands for (ArenaTopView's kArenaChannel, kDuelChannel).
    virtual int channel() const = 0;
    // What the screen does on entering, once the bar shows its channel.
    virtual void onEnterChannel() {}
    // A swipe long enough for the bar ended `dx` to the right of where it began (negative: left).
    virtual void onChannelSwipe(float dx) = 0;

    engine::Retained<ArenaTopView> m_TopView;
    engine::Retained<engine::Sprite> m_BG;
    engine::Retained<engine::ControlButton> m_Enter;
};
