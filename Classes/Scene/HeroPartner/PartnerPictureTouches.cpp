/*
 * Turns touch points into swipes, taps and place numbers by plain geometry, without any state. The
 * area tests take a node's position as its lower left corner, count the edges as outside and
 * answer false for a null node.
 */
#include "Scene/HeroPartner/PartnerPictureTouches.h"

#include "engine/scene/Node.h"

#include <cmath>

bool PartnerPictureTouches::insideArea(const engine::Node* area, const engine::Point& point)
{
    if (!area) return false;
    const float left = area->getPosition().x;
    return point.x > left && point.x < left + area->getContentSize().width && insideBand(area, point);
}

bool PartnerPictureTouches::insideBand(const engine::Node* area, const engine::Point& point)
{
    if (!area) return false;
    const float bottom = area->getPosition().y;
    return point.y > bottom && point.y < bottom + area->getContentSize().height;
}

PartnerPictureTouches::Swipe PartnerPictureTouches::swipeOf(const engine::Node* area, const engine::Point& start,
                                                            const engine::Point& end)
{
    // Only the height of the end point is tested, so a swipe may finish beside the area.
    if (!insideBand(area, end)) return Swipe::None;
    // Positive when the finger went left, which means Next; a move of exactly kSwipeDistance is no
    // swipe.
    const float moved = start.x - end.x;
    if (moved < -kSwipeDistance) return Swipe::Previous;
    if (moved > kSwipeDistance) return Swipe::Next;
    return Swipe::None;
}

bool PartnerPictureTouches::isTap(const engine::Point& start, const engine::Point& end)
{
    return std::fabs(start.x - end.x) <= kTapSlack && std::fabs(start.y - end.y) <= kTapSlack;
}

// Places count from 1, so 0 means none was hit. The first node's size serves for all places.
int PartnerPictureTouches::equipPlaceAt(const std::array<const engine::Node*, kPlaceCount>& places,
                                        const engine::Point& point)
{
    const engine::Node* first = places[0];
    if (!first) return 0;
    const float w = first->getContentSize().width;
    const float h = first->getContentSize().height;
    for (int place = 1; place <= kPlaceCount; ++place) {
        const engine::Node* sprite = places[static_cast<std::size_t>(place - 1)];
        if (!sprite) continue;
        const engine::Point at = sprite->getPosition();
        // The position is the middle for places 3 and 4, the top for 1 and 2, and the bottom from
        // 5 on.
        float bottom = at.y - h / 2.0f;
        if (place <= 2) bottom = at.y - h;
        if (place >= 5) bottom = at.y;
        if (point.x > at.x - w / 2.0f && point.x < at.x + w / 2.0f && point.y > bottom && point.y < bottom + h) {
            return place;
        }
    }
    return 0;
}
