/*
 * Turns single touches and whole gestures into calls on the shared touch dispatcher. A single
 * touch goes out as a batch of one, and tap and pressMoveRelease are put together from those.
 * twoFingerGesture calls the dispatcher itself, because both fingers have to travel in one batch.
 */
#include "support/TouchInjector.h"

#include "engine/touch/TouchDispatcher.h"

namespace testsupport {

namespace {

using Inputs = std::vector<engine::TouchDispatcher::TouchInput>;

Inputs one(const engine::Point& at, int id)
{
    return Inputs{{id, at}};
}

engine::Point between(const engine::Point& from, const engine::Point& to, float fraction)
{
    // Fraction 0 gives `from` and 1 gives `to`: between x 10 and x 30, 0.25 gives 15.
    return engine::Point(from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction);
}

} // namespace

void TouchInjector::press(const engine::Point& at, int id)
{
    // Nothing here lifts the finger again; end the touch with release or cancel under the same id.
    engine::TouchDispatcher::instance().touchesBegan(one(at, id));
}

void TouchInjector::move(const engine::Point& to, int id)
{
    engine::TouchDispatcher::instance().touchesMoved(one(to, id));
}

void TouchInjector::release(const engine::Point& at, int id)
{
    engine::TouchDispatcher::instance().touchesEnded(one(at, id));
}

void TouchInjector::cancel(const engine::Point& at, int id)
{
    engine::TouchDispatcher::instance().touchesCancelled(one(at, id));
}

void TouchInjector::tap(const engine::Point& at, int id)
{
    press(at, id);
    release(at, id);
}

void TouchInjector::pressMoveRelease(const engine::Point& from, const engine::Point& to, int steps)
{
    press(from);
    // Counting from 1 skips the start point, which the press has already sent. From x 0 to x 100
    // in 4 steps, the moves go to 25, 50, 75 and 100. With 0 steps the loop body, and so the
    // division, is never reached.
    for (int step = 1; step <= steps; ++step) move(between(from, to, float(step) / float(steps)));
    release(to);
}

void TouchInjector::twoFingerGesture(const engine::Point& firstFrom, const engine::Point& secondFrom,
                                     const engine::Point& firstTo, const engine::Point& secondTo, int steps)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    dispatcher.touchesBegan(Inputs{{0, firstFrom}, {1, secondFrom}});
    for (int step = 1; step <= steps; ++step) {
        float fraction = float(step) / float(steps);
        // Sent one by one, the moves would pass through a state with only one finger advanced, and
        // so a finger distance that is not part of the gesture.
        dispatcher.touchesMoved(Inputs{{0, between(firstFrom, firstTo, fraction)}, {1, between(secondFrom, secondTo, fraction)}});
    }
    dispatcher.touchesEnded(Inputs{{0, firstTo}, {1, secondTo}});
}

} // namespace testsupport
