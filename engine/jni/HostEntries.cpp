/*
 * Starts the engine for a host and passes its frames, touches, keys and pauses on. State sits in
 * function-local statics: the application factory, the render system, the stepped clock and
 * settings told before drawing exists. Folders, factory and settings come first; the first
 * rendererInit then starts drawing, applies the settings and runs the application. After that,
 * frame or steppedFrame drives the director and the sound, while touches are turned from pixels
 * into design points on their way to the dispatcher. Without a render system the same calls run
 * headless.
 */
#include "engine/jni/HostEntries.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/SteppedClock.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/render/DrawnBoxes.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/TextureCache.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace engine {
namespace {

HostEntries::ApplicationFactory& applicationFactory()
{
    static HostEntries::ApplicationFactory factory = nullptr;
    return factory;
}

// Drawing, once started, lasts for the process unless the host stops it: it is never torn down
// by static destruction, when its context may be gone.
RenderSystem*& drawing()
{
    // Owned through a raw pointer: rendererInit releases the started system into it and
    // stopDrawing deletes it. Null means headless.
    static RenderSystem* system = nullptr;
    return system;
}

// What the frames that record draw where; the last one's until the next recording frame begins.
DrawnBoxes& drawnBoxes()
{
    static DrawnBoxes boxes;
    return boxes;
}

// Remembered here because the host may ask before there is a renderer; rendererInit then applies
// it.
bool& recordsDrawnBoxes()
{
    static bool records = false;
    return records;
}

// Installed as the engine's clock while the host steps its frames; null until then.
std::unique_ptr<SteppedClock>& steppedClock()
{
    static std::unique_ptr<SteppedClock> clock;
    return clock;
}

bool& surfaceKeepsFrames()
{
    static bool keeps = false;
    return keeps;
}

// Empty (logged) before the launch handed the view to the director.
std::vector<TouchDispatcher::TouchInput> inDesignPoints(const std::vector<HostEntries::PixelTouch>& touches)
{
    std::vector<TouchDispatcher::TouchInput> converted;
    const GLView* view = Director::instance().getOpenGLView();
    if (!view) {
        log("HostEntries: a touch before the view was set is dropped");
        return converted;
    }
    for (const HostEntries::PixelTouch& touch : touches) {
        converted.push_back({touch.id, view->toDesignPoint(touch.pixels.x, touch.pixels.y)});
    }
    return converted;
}

} // namespace

void HostEntries::setApplicationFactory(ApplicationFactory factory)
{
    applicationFactory() = factory;
}

void HostEntries::setFolders(const std::string& packageFolder, const std::string& writableFolder)
{
    FileUtils& files = FileUtils::instance();
    if (packageFolder.empty()) {
        log("HostEntries: an empty package folder is refused");
    } else {
        files.setResourceRoot(packageFolder);
    }
    if (writableFolder.empty()) {
        log("HostEntries: an empty writable folder is refused");
        return;
    }
    std::error_code error;
    // The error_code overload reports a failure instead of throwing. The path is set below even
    // then, so the log line is the sign of a folder that could not be made.
    std::filesystem::create_directories(writableFolder, error);
    if (error) log("HostEntries: the writable folder %s cannot be made: %s", writableFolder.c_str(), error.message().c_str());
    files.setWritablePath(writableFolder);
    log("HostEntries: package folder %s, writable folder %s", files.getResourceRoot().c_str(), files.getWritablePath().c_str());
}

void HostEntries::rendererInit(int width, int height)
{
    // A missing view marks the first call. If the launch has not given the director a view, the
    // next call lands here again, and the checks below keep a second render system or application
    // from being made.
    if (!Director::instance().getOpenGLView()) {
        GLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        if (!drawing() && RenderSystem::hasCurrentContext()) drawing() = RenderSystem::startOnCurrentContext().release();
        // The renderer exists from here on, so the settings stored before it are handed over now,
        // ahead of the application's launch.
        if (drawing()) drawing()->renderer().setSurfaceKeepsFrames(surfaceKeepsFrames());
        setRecordsDrawnBoxes(recordsDrawnBoxes());
        if (!Application::sharedApplication()) {
            if (!applicationFactory()) {
                logTagged(LogPriority::Error, "engine", "HostEntries: no application factory is installed");
                return;
            }
            applicationFactory()();
        }
        // Looked up again because the factory returns nothing: the new application is found
        // through its own registration.
        if (Application* application = Application::sharedApplication()) application->run();
        return;
    }
    // The surface was made anew (its GL state lost while in the background): the renderer
    // rebuilds its shader and uploads each texture again on its next use.
    if (drawing()) drawing()->surfaceRecreated();
    // Textures come after the renderer's own rebuild and before the notification, so observers run
    // once both have been dealt with.
    TextureCache::instance().reloadAllTextures();
    NotificationCenter::instance().postNotification("event_come_to_foreground");
}

bool HostEntries::isDrawing()
{
    return drawing() != nullptr;
}

void HostEntries::setSurfaceKeepsFrames(bool keeps)
{
    surfaceKeepsFrames() = keeps;
}

std::uint64_t HostEntries::framesDrawn()
{
    return drawing() ? drawing()->renderer().getFramesDrawn() : 0;
}

void HostEntries::setRecordsDrawnBoxes(bool records)
{
    recordsDrawnBoxes() = records;
    // A null pointer turns recording off in the renderer. The boxes themselves stay, so
    // writeDrawnBoxes can still write them after recording was switched off.
    if (drawing()) drawing()->renderer().setDrawnBoxes(records ? &drawnBoxes() : nullptr);
}

void HostEntries::setDrawsFrames(bool draws)
{
    // Not remembered, unlike the two settings above: a call while nothing is drawn has no effect.
    if (drawing()) drawing()->renderer().setDrawsFrames(draws);
}

bool HostEntries::writeDrawnBoxes(const std::string& path)
{
    // With no boxes the path is not touched at all.
    return !drawnBoxes().boxes().empty() && drawnBoxes().write(path);
}

void HostEntries::stopDrawing()
{
    delete drawing();
    // Cleared so that isDrawing turns false, framesDrawn returns 0 and a second call deletes null,
    // which does nothing.
    drawing() = nullptr;
}

void HostEntries::frame()
{
    Director::instance().mainLoop();
    // The tune is decoded ahead here, on the main thread, never where the host pulls the sound.
    AudioMixer::shared().refill();
}

void HostEntries::useSteppedClock()
{
    // The start time is read from the clock being replaced, so engine time goes on without a jump.
    auto clock = std::make_unique<SteppedClock>(Clock::current().now());
    Clock::setCurrent(clock.get());
    // Moving the pointer leaves the clock's address unchanged, so the one just installed stays
    // valid. An earlier stepped clock is destroyed here, after it stopped being the current one.
    steppedClock() = std::move(clock);
}

void HostEntries::steppedFrame(double seconds)
{
    // The clock moves before the frame: at 10.0 with 0.5 seconds, the frame already sees 10.5.
    // Without a stepped clock the frame still runs, on whatever clock is current.
    if (steppedClock()) steppedClock()->advance(seconds);
    frame();
    awaitReplies();
}

void HostEntries::awaitReplies()
{
    // With no client there is no request to wait for.
    if (HttpClient* client = HttpClient::existingInstance()) client->awaitQueuedCompletions();
}

double HostEntries::animationInterval()
{
    return Director::instance().getAnimationInterval();
}

void HostEntries::touchesBegan(const std::vector<PixelTouch>& touches)
{
    TouchDispatcher::instance().touchesBegan(inDesignPoints(touches));
}

void HostEntries::touchesMoved(const std::vector<PixelTouch>& touches)
{
    TouchDispatcher::instance().touchesMoved(inDesignPoints(touches));
}

void HostEntries::touchesEnded(const std::vector<PixelTouch>& touches)
{
    TouchDispatcher::instance().touchesEnded(inDesignPoints(touches));
}

void HostEntries::touchesCancelled(const std::vector<PixelTouch>& touches)
{
    TouchDispatcher::instance().touchesCancelled(inDesignPoints(touches));
}

void HostEntries::pause()
{
    // Touches are cancelled before the background hook, so their handlers finish while the
    // application still counts as being in the foreground.
    TouchDispatcher::instance().cancelAllTouches();
    if (Application* application = Application::sharedApplication()) application->enterBackground();
}

void HostEntries::resume()
{
    if (Application* application = Application::sharedApplication()) application->enterForeground();
}

bool HostEntries::keyDown(int keyCode)
{
    // The result says whether the key is one the engine takes, not whether a listener acted on it.
    switch (keyCode) {
    case kKeyBack:
        KeypadDispatcher::instance().dispatchKey(KeypadDispatcher::Key::Back);
        return true;
    case kKeyMenu:
        KeypadDispatcher::instance().dispatchKey(KeypadDispatcher::Key::Menu);
        return true;
    default:
        return false;
    }
}

} // namespace engine
