// Starts the engine's director headless on a 480 x 720 show-all view, runs a scene with one
// scheduled node and steps a few frames on the real clock, printing what ran.
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Logs each timer call with the frame it came in.
class TickLayer : public engine::Layer {
public:
    static TickLayer* create() { return engine::createAutoreleased<TickLayer>(); }
    void onEnter() override
    {
        engine::Layer::onEnter();
        engine::log("layer entered the stage");
        schedule(engine::scheduleSelector(&TickLayer::tick), 0.0f);
    }
    void tick(float dt)
    {
        // The director's total does not yet count the frame in progress when a timer runs, hence
        // the + 1.
        engine::log("frame %llu: timer ran after %.3f s",
                    static_cast<unsigned long long>(engine::Director::instance().getTotalFrames() + 1),
                    static_cast<double>(dt));
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number makes atoi return 0, and a count of 0 or less skips the loop, so
    // the run then ends with no frame stepped.
    const int frames = argc > 1 ? std::atoi(argv[1]) : 3;
    engine::Director& director = engine::Director::instance();
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(480.0f, 720.0f);
    // Design and frame size are equal, so the show-all scale is min(480/480, 720/720) = 1 and no
    // border is needed around the picture.
    view->setDesignResolutionSize(480.0f, 720.0f, engine::ResolutionPolicy::ShowAll);
    director.setOpenGLView(view);
    director.setAnimationInterval(1.0 / 30.0);
    const engine::Rect& viewPort = view->getViewPortRect();
    engine::log("view %.0f x %.0f, viewport (%.0f, %.0f, %.0f, %.0f)", static_cast<double>(view->getFrameSize().width),
                static_cast<double>(view->getFrameSize().height), static_cast<double>(viewPort.origin.x),
                static_cast<double>(viewPort.origin.y), static_cast<double>(viewPort.size.width),
                static_cast<double>(viewPort.size.height));

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(TickLayer::create());
    director.runWithScene(scene);
    for (int frame = 1; frame <= frames; ++frame) {
        // The frame number is captured by value, so the queued work prints the number it was
        // posted with whenever it runs. Posting comes before mainLoop so that this pass can pick
        // it up.
        engine::MainThreadQueue::instance().post([frame] { engine::log("frame %d: queued work ran", frame); });
        // Sleeping one interval lets real time pass between frames: three frames at 1/30 s take at
        // least 0.1 s.
        std::this_thread::sleep_for(std::chrono::duration<double>(director.getAnimationInterval()));
        director.mainLoop();
    }
    // The total is read before destroyInstance, because the director reference must not be used
    // after it.
    engine::log("%llu frames run", static_cast<unsigned long long>(director.getTotalFrames()));
    engine::Director::destroyInstance();
    return 0;
}
