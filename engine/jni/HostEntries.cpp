#include "engine/jni/HostEntries.h"

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/TextureCache.h"

namespace engine {
namespace {

HostEntries::ApplicationFactory& applicationFactory()
{
    static HostEntries::ApplicationFactory factory = nullptr;
    return factory;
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

void HostEntries::rendererInit(int width, int height)
{
    if (!Director::instance().getOpenGLView()) {
        GLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        if (!Application::sharedApplication()) {
            if (!applicationFactory()) {
                logTagged(LogPriority::Error, "engine", "HostEntries: no application factory is installed");
                return;
            }
            applicationFactory()();
        }
        if (Application* application = Application::sharedApplication()) application->run();
        return;
    }
    // The surface was made anew (its GL state lost while in the background): headless there are
    // no shaders to rebuild, but every texture is read again, as a GPU upload would need.
    TextureCache::instance().reloadAllTextures();
    NotificationCenter::instance().postNotification("event_come_to_foreground");
}

void HostEntries::frame()
{
    Director::instance().mainLoop();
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
    TouchDispatcher::instance().cancelAllTouches();
    if (Application* application = Application::sharedApplication()) application->enterBackground();
}

void HostEntries::resume()
{
    if (Application* application = Application::sharedApplication()) application->enterForeground();
}

bool HostEntries::keyDown(int keyCode)
{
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
