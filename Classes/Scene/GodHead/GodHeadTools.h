#pragma once

#include "engine/base/Color.h"
#include "engine/base/Point.h"

#include <initializer_list>

namespace engine {
class Array;
class Label;
class Node;
} // namespace engine

// The touch test, the name colours and the widget lists that every god-head view shares. Stateless; main thread
// only.
class GodHeadTools {
public:
    GodHeadTools() = delete;

    // Whether the window point lies in the node's bounding box, in its parent's space; the
    // node's visibility is not looked at. False for no node or a node without a parent.
    static bool isTouchedInPoint(const engine::Node* node, const engine::Point& point);
    // The name colour of a GodHeadEnum.Quqlity value; white for a value outside the table.
    static engine::Color3B getColorByQuality(int quality);
    // The player's coupon and shenbi and the holder's fragments, shortened with their units.
    static void showPlayerValues(engine::Label* coupon, engine::Label* shenbi, engine::Label* fragments);
    // Appends the nodes in order, skipping the ones a layout did not bind.
    static void appendPresent(engine::Array* list, std::initializer_list<engine::Node*> nodes);
};
