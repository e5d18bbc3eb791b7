#pragma once

#include "engine/base/Point.h"
#include "engine/scene/Layer.h"

// A screen layer that claims every touch and follows it from where it began to where it is now;
// when the touch ends, the screen classifies and answers the gesture in its own way. The base of
// the screens a sideways swipe moves on. Main thread only.
class SwipeTrackingLayer : public engine::Layer {
public:
    // Every touch is claimed without being swallowed and followed to its end.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

protected:
    SwipeTrackingLayer() = default;

    // A followed touch ended at `ended`, having begun at `began`.
    virtual void onTouchFollowed(const engine::Point& began, const engine::Point& ended) = 0;
    // Where the touch being followed is, or where the last one ended.
    const engine::Point& latestTouch() const { return m_Latest; }

private:
    engine::Point m_Began;
    engine::Point m_Latest;
};
