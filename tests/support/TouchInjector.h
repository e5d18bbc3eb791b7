#pragma once

#include <vector>

#include "engine/base/Point.h"

namespace testsupport {

// Feeds touches to the engine's touch dispatcher as the host would: design points, origin
// bottom-left. Each gesture runs to its end inside the call; tests step frames around it.
class TouchInjector {
public:
    // Single touches; the identity defaults to the host's first finger.
    static void press(const engine::Point& at, int id = 0);
    static void move(const engine::Point& to, int id = 0);
    static void release(const engine::Point& at, int id = 0);
    static void cancel(const engine::Point& at, int id = 0);

    // Gestures
    static void tap(const engine::Point& at, int id = 0);
    // Presses at `from`, moves in `steps` equal steps to `to`, releases there.
    static void pressMoveRelease(const engine::Point& from, const engine::Point& to, int steps = 4);
    // Two fingers (identities 0 and 1) press at the first pair, move together in `steps` equal
    // steps to the second pair and lift.
    static void twoFingerGesture(const engine::Point& firstFrom, const engine::Point& secondFrom,
                                 const engine::Point& firstTo, const engine::Point& secondTo, int steps = 4);
};

} // namespace testsupport
