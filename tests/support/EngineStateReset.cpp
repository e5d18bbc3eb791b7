/*
 * Tears down process-wide engine state in two static steps that can also be run apart: director,
 * application and audio first, then the autorelease pool, which may still hold objects they left.
 */
#include "support/EngineStateReset.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Application.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"

namespace testsupport {

void EngineStateReset::OnTestStart(const ::testing::TestInfo&)
{
    closeScreensAndHost();
    releaseLastFrame();
}

void EngineStateReset::closeScreensAndHost()
{
    engine::Director::destroyInstance();
    delete engine::Application::sharedApplication();
    engine::AudioEngine::end();
}

void EngineStateReset::releaseLastFrame()
{
    engine::AutoreleasePool::current().drain();
}

} // namespace testsupport
