#pragma once

#include "engine/base/Color.h"
#include "engine/base/Point.h"

#include <initializer_list>

namespace engine {
class Array;
class Label;
class Node;
class Ref;
class Sprite;
} // namespace engine

class GodHead;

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
    // Runs a new turning action on each picture of the list and keeps it in the action list.
    static void startRolling(engine::Array* pictures, engine::Array* actions);

    // Slot lists: the node at a place (null past the end), its place (-1 when absent), and the
    // first node of the list under the window point, with a stone attached when asked for.
    enum class Holding { Anything, Stone };
    static engine::Node* nodeAt(const engine::Array* list, int index);
    static int placeOf(const engine::Array* list, const engine::Ref* node);
    static engine::Node* firstTouched(const engine::Array* list, const engine::Point& point, Holding holding);
    static void setShown(engine::Node* node, bool shown);
    // A backpack or hero slot showing the stone: its picture carrying it, the name and level in the
    // quality colour, all three shown. Each widget may be missing.
    static void showStone(engine::Sprite* picture, engine::Label* name, engine::Node* nameBackground, GodHead* stone);
};
