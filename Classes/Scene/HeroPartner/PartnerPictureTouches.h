#pragma once

#include "engine/base/Point.h"

#include <array>

namespace engine {
class Node;
}

// The touch tests of the screens that show a partner's picture beside six equipment places (the
// partner screen and the hero-info detail page): swipes over the picture area and taps on the
// places. Stateless; main thread only.
class PartnerPictureTouches {
public:
    static constexpr int kPlaceCount = 6;
    // A swipe counts beyond 30 points; a tap stays within 10.
    static constexpr float kSwipeDistance = 30.0f;
    static constexpr float kTapSlack = 10.0f;

    enum class Swipe { None, Previous, Next };

    // Whether the point lies strictly inside the area, or strictly inside its band of heights;
    // false without an area.
    static bool insideArea(const engine::Node* area, const engine::Point& point);
    static bool insideBand(const engine::Node* area, const engine::Point& point);
    // A touch that began inside the area and ended at `end`: moved right by more than 30 points
    // to the previous partner, left to the next, and only when it ends inside the area's band.
    static Swipe swipeOf(const engine::Node* area, const engine::Point& start, const engine::Point& end);
    // Whether a touch moved no more than 10 points on either axis.
    static bool isTap(const engine::Point& start, const engine::Point& end);

    // The place (1 to 6) whose tap box holds the point, tried in order; 0 for none. Every box has
    // the size of place 1; places 1 and 2 hang from their position, 3 and 4 are centred on it, 5
    // and 6 stand on it. The holder gives places 1 to 6 through equipPlace(place).
    template <class Holder>
    static int equipPlaceAt(const Holder& holder, const engine::Point& point)
    {
        std::array<const engine::Node*, kPlaceCount> places{};
        for (int place = 1; place <= kPlaceCount; ++place) places[place - 1] = holder.equipPlace(place);
        return equipPlaceAt(places, point);
    }
    static int equipPlaceAt(const std::array<const engine::Node*, kPlaceCount>& places, const engine::Point& point);
};
