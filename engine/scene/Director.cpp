/*
 * Runs the frame loop and owns the stack of scenes. Each frame runs queued work, the scheduler and
 * the actions, then moves the transition on, applies the scene switch asked for, draws, and drains
 * the autorelease pool. Scene requests are only noted when made and take effect at that one point
 * in the frame, so a scene can ask for its own replacement from a call-back. During a transition
 * the outgoing scene is held by a reference of its own, apart from the stack.
 */
#include "engine/scene/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/SmallObjectPool.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionCover.h"

#include <algorithm>

namespace engine {

Director* Director::s_instance = nullptr;

Director& Director::instance()
{
    if (!s_instance) s_instance = new Director();
    return *s_instance;
}

Director* Director::existingInstance()
{
    return s_instance;
}

void Director::destroyInstance()
{
    // The HTTP worker stops first: no completion arrives during the teardown, and the requests let
    // go of their targets while the director still exists.
    HttpClient::destroyInstance();
    // The destructor clears s_instance itself, so a later instance() makes a new director.
    delete s_instance;
}

void Director::setOpenGLView(GLView* view)
{
    assignRetained(m_view, view);
}

Size Director::getWinSize() const
{
    return m_view ? m_view->getDesignResolutionSize() : Size();
}

Scene* Director::getRunningScene() const
{
    return m_scenes.empty() ? nullptr : m_scenes.back();
}

void Director::runWithScene(Scene* scene)
{
    request(SwitchKind::Run, scene, SceneTransition::none());
}

void Director::replaceScene(Scene* scene, SceneTransition transition)
{
    request(SwitchKind::Replace, scene, transition);
}

void Director::pushScene(Scene* scene)
{
    request(SwitchKind::Push, scene, SceneTransition::none());
}

void Director::popScene()
{
    request(SwitchKind::Pop, nullptr, SceneTransition::none());
}

void Director::setAnimationInterval(double seconds)
{
    if (seconds > 0.0) m_animationInterval = seconds;
}

void Director::stopAnimation()
{
    m_animating = false;
}

void Director::startAnimation()
{
    if (m_animating) return;
    m_animating = true;
    // Time spent stopped is not counted: after a pause of 10 seconds the next frame measures from
    // this moment, not from the last frame drawn.
    m_lastFrameMicros = Clock::current().now().totalMicroseconds();
}

void Director::mainLoop()
{
    if (!m_animating) return;
    const std::int64_t now = Clock::current().now().totalMicroseconds();
    // A clock that has stepped back gives a frame of zero length rather than a negative one.
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - m_lastFrameMicros);
    m_lastFrameMicros = now;
    runFrame(static_cast<float>(static_cast<double>(elapsed) / 1e6));
}

Director::Director()
    : m_lastFrameMicros(Clock::current().now().totalMicroseconds())
{
    adoptMainThread();
}

Director::~Director()
{
    // A pending scene has not been entered, so it is released without onExit() or cleanup().
    if (m_pendingScene) m_pendingScene->release();
    m_pendingScene = nullptr;
    assignRetained(m_outgoingScene, static_cast<Scene*>(nullptr));
    while (!m_scenes.empty()) exitTop();
    m_actionManager.removeAll();
    m_scheduler.unscheduleAll();
    // exitTop() left the scenes in the pool. They go while s_instance is still set, so code run by
    // their release finds this director and does not create a second one.
    AutoreleasePool::current().drain();
    if (m_view) m_view->release();
    s_instance = nullptr;
}

void Director::runFrame(float dt)
{
    m_deltaTime = dt;
    // This frame's dt was spent before the queued work ran: what it schedules counts from the next frame.
    m_scheduler.beginFrame();
    m_actionManager.beginFrame();
    MainThreadQueue::instance().runPending();
    m_scheduler.update(dt);
    m_actionManager.update(dt);
    // Comes before the switch, so a transition that starts in this frame is not charged this
    // frame's dt and is first drawn at its beginning.
    advanceTransition(dt);
    // Requests made by the queued work, the scheduler or the actions above are applied before the
    // draw, so the new state shows in the same frame.
    applyPendingSwitch();
    if (m_renderer) drawFrame();
    ++m_totalFrames;
    AutoreleasePool::current().drain();
    SmallObjectPool::releaseUnused();
}

float Director::getTransitionProgress() const
{
    if (!isInTransition() || m_transitionDuration <= 0.0) return 0.0f;
    // Frame times add up to the middle within the scheduler's tolerance.
    const double elapsed = m_transitionDuration - m_transitionLeft + Scheduler::kTolerance;
    // With a duration of 2 and 1.5 left, this gives 0.25 plus the tolerance's small share; the cap
    // keeps that share from passing 1 at the end.
    return static_cast<float>(std::min(1.0, elapsed / m_transitionDuration));
}

void Director::advanceTransition(double dt)
{
    if (m_transitionLeft <= 0.0) return;
    m_transitionLeft -= dt;
    // Frame times rarely add up exactly, so a remainder within the tolerance counts as finished
    // instead of costing one more frame.
    if (m_transitionLeft <= Scheduler::kTolerance) {
        m_transitionLeft = 0.0;
        m_transitionKind = SceneTransition::Kind::None;
    }
    // Past the middle the outgoing scene is no longer drawn.
    if (!isInTransition() || !TransitionCover::showsOutgoing(getTransitionProgress())) {
        assignRetained(m_outgoingScene, static_cast<Scene*>(nullptr));
    }
}

void Director::drawFrame()
{
    m_renderer->beginFrame();
    // The incoming scene is already on the stack and entered while the outgoing one is still drawn
    // in its place. The cover pieces go on top of whichever is shown.
    Scene* shown = m_outgoingScene ? m_outgoingScene : getRunningScene();
    if (shown) shown->visit(*m_renderer);
    if (isInTransition()) {
        const auto cover = TransitionCover::at(m_transitionKind, getTransitionProgress(), getWinSize());
        for (const TransitionCover::Piece& piece : cover) m_renderer->drawCover(piece.rect, piece.color);
    }
    m_renderer->endFrame();
}

void Director::request(SwitchKind kind, Scene* scene, SceneTransition transition)
{
    if (kind != SwitchKind::Pop && !scene) {
        logTagged(LogPriority::Warn, "engine", "Director: a null scene is not shown");
        return;
    }
    // The last request before the switch wins. A push followed by a pop in one frame pops the
    // present top, and the pushed scene is dropped without being entered.
    assignRetained(m_pendingScene, scene);
    m_pendingKind = kind;
    m_pendingTransition = transition;
}

void Director::applyPendingSwitch()
{
    const SwitchKind kind = m_pendingKind;
    // The pending reference passes to the stack, or is dropped below.
    Scene* scene = m_pendingScene;
    // Cleared before any scene call-back runs: a request made from onExit(), cleanup() or
    // onEnter() is then kept for the next frame instead of being wiped.
    m_pendingKind = SwitchKind::None;
    m_pendingScene = nullptr;
    switch (kind) {
    case SwitchKind::None:
        return;
    case SwitchKind::Run:
    case SwitchKind::Replace:
        // The scene is already on top and keeps running, with no exit or enter; only the request's
        // reference is given back.
        if (!m_scenes.empty() && m_scenes.back() == scene) {
            scene->release();
            return;
        }
        // Covered by the top, it would sit on the stack twice and enter again after its cleanup.
        if (isOnStack(scene)) {
            logTagged(LogPriority::Warn, "engine", "Director: a scene already on the stack does not replace the top");
            scene->release();
            return;
        }
        if (kind == SwitchKind::Replace && m_pendingTransition.kind != SceneTransition::Kind::None
            && m_pendingTransition.duration > 0.0f) {
            m_transitionKind = m_pendingTransition.kind;
            m_transitionLeft = m_pendingTransition.duration;
            m_transitionDuration = m_pendingTransition.duration;
            // Must come before exitTop(), while the old scene is still the top. This reference
            // keeps it alive for drawing after the pool lets go of it; with an empty stack it is
            // null and the new scene is drawn at once.
            assignRetained(m_outgoingScene, getRunningScene());
        }
        // Only the top leaves: running or replacing with C on a stack of A, B gives A, C.
        if (!m_scenes.empty()) exitTop();
        m_scenes.push_back(scene);
        scene->onEnter();
        return;
    case SwitchKind::Push:
        if (isOnStack(scene)) {
            logTagged(LogPriority::Warn, "engine", "Director: a scene already on the stack is not pushed again");
            scene->release();
            return;
        }
        // The covered scene exits but is not cleaned up, because it stays on the stack and enters
        // again when the scene above it is popped.
        if (!m_scenes.empty()) m_scenes.back()->onExit();
        m_scenes.push_back(scene);
        scene->onEnter();
        return;
    case SwitchKind::Pop:
        // The stack is never popped empty, so the back() after exitTop() below is valid.
        if (m_scenes.size() <= 1) {
            logTagged(LogPriority::Warn, "engine", "Director: the last scene is not popped");
            return;
        }
        exitTop();
        m_scenes.back()->onEnter();
        return;
    }
}

bool Director::isOnStack(const Scene* scene) const
{
    return std::find(m_scenes.begin(), m_scenes.end(), scene) != m_scenes.end();
}

void Director::exitTop()
{
    Scene* top = m_scenes.back();
    m_scenes.pop_back();
    // A scene covered by a push has had its onExit() already, so when the destructor unwinds the
    // stack it gets only its cleanup.
    if (top->isRunning()) top->onExit();
    top->cleanup();
    // Through the pool: the switch may have been asked from inside the scene's own call-back.
    top->autorelease();
}

} // namespace engine
