/*
 * Records where a touch began and was last seen, then hands both points to the subclass.
 */
#include "Scene/UI/SwipeTrackingLayer.h"

#include "engine/touch/Touch.h"

bool SwipeTrackingLayer::touchBegan(engine::Touch* touch)
{
    m_Began = touch->getLocation();
    // A touch that never moves still has a valid latest point.
    m_Latest = m_Began;
    return true;
}

void SwipeTrackingLayer::touchMoved(engine::Touch* touch)
{
    m_Latest = touch->getLocation();
}

void SwipeTrackingLayer::touchEnded(engine::Touch* touch)
{
    m_Latest = touch->getLocation();
    onTouchFollowed(m_Began, m_Latest);
}
