#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Size.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTransition.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GLView;
class Renderer;
class Scene;

// Runs the main loop: owns the scene stack, the scheduler and the action manager, and steps one
// frame per mainLoop() call. A frame: queued main-thread work, timers, actions, the pending scene
// switch (old scene exits, new one enters), visit (when a renderer is set), autorelease drain,
// then the small-object pool gives back the blocks the frame did not reuse.
// Created on first use; the host's frame callback (or a test) calls mainLoop(). Main thread only.
class Director {
public:
    static Director& instance();
    // The director if it exists; null before the first use and after destroyInstance().
    static Director* existingInstance();
    // Stops the shared HTTP client, exits and releases every scene, drops all timers and actions,
    // drains the pool and frees the director (shutdown, and the end of every test).
    static void destroyInstance();

    // View. The window size is the design resolution of the view (the frame size without one).
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view; }
    Size getWinSize() const;
    void setDisplayStats(bool display) { m_displayStats = display; }
    bool isDisplayStats() const { return m_displayStats; }
    // Borrowed; null (the default) skips the visit step.
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* getRenderer() const { return m_renderer; }

    // Scenes. Every request takes effect at the scene-switch step of the next frame (the running
    // scene stays the old one until then); the last request of a frame wins.
    // Null until the first scene has been switched in.
    Scene* getRunningScene() const;
    void runWithScene(Scene* scene);
    // Acts on the top of the stack: the old scene exits and is cleaned up. A scene already on the
    // stack below the top is refused (and logged), as push refuses it.
    void replaceScene(Scene* scene, SceneTransition transition = SceneTransition::none());
    // The covered scene exits without cleanup and stays alive; popScene enters it again.
    void pushScene(Scene* scene);
    // Ignored (and logged) when only one scene is on the stack.
    void popScene();
    std::size_t getSceneCount() const { return m_scenes.size(); }
    // True while a transition plays; touches are ignored meanwhile. The outgoing scene, exited
    // and cleaned up at the switch, is still drawn (frozen) through the first half, under the
    // cover TransitionCover gives; the new one from the middle on.
    bool isInTransition() const { return m_transitionLeft > 0.0; }
    SceneTransition::Kind getTransitionKind() const { return m_transitionKind; }
    // 0 at the switch to 1 at the end; 0 when none plays.
    float getTransitionProgress() const;

    // Main loop. While stopped, mainLoop() runs no frame; the first frame after start does not
    // count the stopped span.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    // One frame, timed by the clock since the previous frame.
    void mainLoop();
    std::uint64_t getTotalFrames() const { return m_totalFrames; }
    // The dt of the last frame, in seconds.
    float getDeltaTime() const { return m_deltaTime; }

    Scheduler& getScheduler() { return m_scheduler; }
    ActionManager& getActionManager() { return m_actionManager; }

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

private:
    enum class SwitchKind { None, Run, Replace, Push, Pop };

    Director();
    ~Director();
    void runFrame(float dt);
    void request(SwitchKind kind, Scene* scene, SceneTransition transition);
    void applyPendingSwitch();
    bool isOnStack(const Scene* scene) const;
    // Pops the top scene: it exits and is cleaned up.
    void exitTop();
    void advanceTransition(double dt);
    void drawFrame();

    static Director* s_instance;

    Scheduler m_scheduler;
    ActionManager m_actionManager;
    GLView* m_view = nullptr;
    Renderer* m_renderer = nullptr;
    bool m_displayStats = false;
    std::vector<Scene*> m_scenes;
    SwitchKind m_pendingKind = SwitchKind::None;
    Scene* m_pendingScene = nullptr;
    SceneTransition m_pendingTransition;
    double m_transitionLeft = 0.0;
    double m_transitionDuration = 0.0;
    SceneTransition::Kind m_transitionKind = SceneTransition::Kind::None;
    // Retained while the first half of a transition shows it.
    Scene* m_outgoingScene = nullptr;
    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    std::int64_t m_lastFrameMicros = 0;
    std::uint64_t m_totalFrames = 0;
    float m_deltaTime = 0.0f;
};

} // namespace engine
