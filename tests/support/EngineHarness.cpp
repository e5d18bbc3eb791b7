/*
 * Runs the engine's director frame by frame under test control. Each step advances the fake clock
 * and then runs one pass of the main loop, so engine time moves only by the amount chosen. Waiting
 * for real threads is limited by the real steady clock instead.
 */
#include "support/EngineHarness.h"

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <thread>

namespace testsupport {

EngineHarness::EngineHarness()
{
    // Drops any director left from earlier, so that the view and interval set below go to a new
    // one.
    engine::Director::destroyInstance();
    engine::Director& director = engine::Director::instance();
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(480.0f, 720.0f);
    view->setDesignResolutionSize(480.0f, 720.0f, engine::ResolutionPolicy::ShowAll);
    director.setOpenGLView(view);
    director.setAnimationInterval(kFrameInterval);
}

EngineHarness::~EngineHarness()
{
    // The fake clock is a member and is destroyed after this body, so it is still in place while
    // the director shuts down.
    engine::Director::destroyInstance();
}

void EngineHarness::stepFrame()
{
    stepFrameOf(nextFrameMicros());
}

void EngineHarness::stepFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) stepFrame();
}

void EngineHarness::stepSeconds(double seconds)
{
    std::int64_t remaining = std::llround(seconds * 1e6);
    while (remaining > 0) {
        // Peeks first so that a short last frame leaves the grid's rounding balance untouched. For
        // 0.05 s from a fresh start, one frame takes 33333 microseconds and the last takes the
        // remaining 16667.
        if (peekFrameMicros() > remaining) {
            stepFrameOf(remaining);
            return;
        }
        const std::int64_t frame = nextFrameMicros();
        stepFrameOf(frame);
        remaining -= frame;
    }
}

engine::Scene* EngineHarness::runScene(engine::Scene* scene)
{
    engine::Director& director = engine::Director::instance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    // The director needs a pass of its main loop before the scene is running, so callers may rely
    // on it once this returns.
    stepFrame();
    return scene;
}

void EngineHarness::stepFrameOf(std::int64_t microseconds)
{
    m_clock.advanceMicroseconds(microseconds);
    engine::Director::instance().mainLoop();
}

std::int64_t EngineHarness::peekFrameMicros() const
{
    return std::llround(m_owedMicros + engine::Director::instance().getAnimationInterval() * 1e6);
}

std::int64_t EngineHarness::nextFrameMicros()
{
    const std::int64_t frame = peekFrameMicros();
    // Carries the rounding error, which may be negative, to the next frame. At 1/30 s the frames
    // last 33333, 33334 and 33333 microseconds, exactly 100000 in all.
    m_owedMicros += engine::Director::instance().getAnimationInterval() * 1e6 - static_cast<double>(frame);
    return frame;
}

bool EngineHarness::stepFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    return stepUntil([this] { stepFrame(); }, done, limit);
}

bool EngineHarness::stepTimelessFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    return stepUntil([this] { stepFrameOf(0); }, done, limit);
}

bool EngineHarness::stepUntil(const std::function<void()>& step, const std::function<bool()>& done,
                              std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // A step comes before each check, so a condition that already holds still costs one frame. A
    // zero limit returns false without stepping.
    while (std::chrono::steady_clock::now() < deadline) {
        step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

} // namespace testsupport
