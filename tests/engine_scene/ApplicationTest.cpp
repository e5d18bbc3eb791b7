/*
 * Drives an application through the shared base pointer, as a host would, and checks which hooks
 * run, what run returns and when the shared pointer is cleared.
 */
#include "support/EngineHarness.h"

#include "engine/base/Application.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Derives privately, as the game's application does; counts its hooks.
class PrivateApplication : private engine::Application {
public:
    explicit PrivateApplication(bool launchSucceeds) : m_launchSucceeds(launchSucceeds) {}

    // Public, since the private base leaves a test no other way to see which hooks were reached.
    std::vector<std::string> m_calls;

private:
    bool onLaunch() override
    {
        m_calls.push_back("launch");
        setAnimationInterval(1.0 / 30.0);
        return m_launchSucceeds;
    }
    void onEnterBackground() override { m_calls.push_back("background"); }
    void onEnterForeground() override { m_calls.push_back("foreground"); }

    bool m_launchSucceeds;
};

TEST(ApplicationTest, RunLaunchesOnceAndTheHostReachesTheHooksOfAPrivatelyDerivedApplication)
{
    testsupport::EngineHarness engine;
    // Differs from the value set in onLaunch, so finding 1/30 later proves that the hook's setting
    // took effect.
    engine::Director::instance().setAnimationInterval(1.0 / 60.0);
    {
        PrivateApplication application(true);
        engine::Application* shared = engine::Application::sharedApplication();
        ASSERT_NE(nullptr, shared);
        EXPECT_EQ(0, shared->run());
        // A second run reports success again but must not add another "launch" to the list.
        EXPECT_EQ(0, shared->run());
        shared->enterBackground();
        shared->enterForeground();
        EXPECT_EQ((std::vector<std::string>{"launch", "background", "foreground"}), application.m_calls);
        EXPECT_TRUE(shared->isLaunched());
        EXPECT_DOUBLE_EQ(1.0 / 30.0, engine::Director::instance().getAnimationInterval());
        EXPECT_EQ(engine::TargetPlatform::Android, shared->getTargetPlatform());
        shared->setCurrentLanguage(engine::LanguageType::Chinese);
        EXPECT_EQ(engine::LanguageType::Chinese, shared->getCurrentLanguage());
    }
    // The application registered itself when built and has just been destroyed at the end of the
    // block.
    EXPECT_EQ(nullptr, engine::Application::sharedApplication());

    PrivateApplication failing(false);
    // A launch that returns false turns into exit code 1.
    EXPECT_EQ(1, engine::Application::sharedApplication()->run());
    EXPECT_EQ(1u, failing.m_calls.size());
}

} // namespace
