/*
 * The host's launch, pause and resume calls are passed to the game's hooks, with the latest
 * constructed application kept as the shared one. The launch result is stored, so a failed launch
 * is not tried again.
 */
#include "engine/base/Application.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {

Application* Application::s_shared = nullptr;

Application* Application::sharedApplication()
{
    return s_shared;
}

Application::~Application()
{
    // An application that has been replaced must not unregister its successor.
    if (s_shared == this) s_shared = nullptr;
}

int Application::run()
{
    if (m_launched) return m_launchResult;
    // Set before the hook runs, so a nested run() call does not launch twice.
    m_launched = true;
    m_launchResult = onLaunch() ? 0 : 1;
    if (m_launchResult != 0) logTagged(LogPriority::Error, kGameLogTag, "Application: the launch hook failed");
    return m_launchResult;
}

void Application::enterBackground()
{
    onEnterBackground();
}

void Application::enterForeground()
{
    onEnterForeground();
}

Application::Application()
{
    if (s_shared) logTagged(LogPriority::Warn, "engine", "Application: a second application object replaces the first");
    s_shared = this;
}

void Application::setAnimationInterval(double seconds)
{
    Director::instance().setAnimationInterval(seconds);
}

LanguageType Application::getCurrentLanguage() const
{
    return m_language;
}

TargetPlatform Application::getTargetPlatform() const
{
    return TargetPlatform::Android;
}

} // namespace engine
