#include "support/EngineHarness.h"
#include "support/JavaVm.h"
#include "support/LogCapture.h"
#include "support/RecordingActivity.h"

#include "Scene/UI/CUIWebView.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <vector>

using testsupport::RecordingActivity;

namespace {

class CUIWebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::javaVm(SCENE_UI_HOST_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(RecordingActivity::start(m_env));
        m_webView = CUIWebView::create();
        ASSERT_NE(nullptr, m_webView);
    }

    std::vector<std::string> hostCalls() { return RecordingActivity::takeCalls(m_env); }

    // The autorelease pool the web view lives in.
    testsupport::EngineHarness m_engine;
    JNIEnv* m_env = nullptr;
    CUIWebView* m_webView = nullptr;
};

TEST_F(CUIWebViewTest, TheFrameReachesTheHostTruncatedTowardZeroThenTheAddress)
{
    struct Case {
        float x, y, width, height;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {10.9f, 20.2f, 300.7f, 400.0f, "showWebView|10|20|300|400"},
        {-10.9f, -0.5f, 1079.99f, 0.0f, "showWebView|-10|0|1079|0"},
    };
    // The library must keep none of the activities or addresses it handled.
    RecordingActivity::useNewActivityPerCall(m_env);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        m_webView->showWebView("https://www.example.com/notice", c.x, c.y, c.width, c.height);
        EXPECT_EQ((std::vector<std::string>{c.expected, "updateURL|https://www.example.com/notice"}), hostCalls());
    }
    m_webView->updateURL("https://www.example.com/其他");
    m_webView->removeWebView();
    EXPECT_EQ((std::vector<std::string>{"updateURL|https://www.example.com/其他", "removeWebView"}), hostCalls());
    EXPECT_TRUE(RecordingActivity::nothingHeld(m_env));
}

TEST_F(CUIWebViewTest, AMissingHostMethodIsLoggedAndTheRestStillGoes)
{
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(RecordingActivity::useActivityOf(m_env, "com/mq/zirq/UrlOnlyActivity"));
    m_webView->showWebView("https://www.example.com/", 10.9f, 20.2f, 300.7f, 400.0f);
    EXPECT_EQ(std::vector<std::string>{"updateURL|https://www.example.com/"}, hostCalls());
    EXPECT_TRUE(log.logged("jni:showWebView 函数不存在"));
    EXPECT_FALSE(log.mentioned("jni:updateURL"));
    m_webView->removeWebView();
    EXPECT_TRUE(hostCalls().empty());
    EXPECT_TRUE(log.logged("jni:removeWebView 函数不存在"));

    // An activity with none of them: each one is logged.
    ASSERT_NO_FATAL_FAILURE(RecordingActivity::useActivityOf(m_env, "java/lang/Object"));
    m_webView->showWebView("https://www.example.com/", 0.0f, 0.0f, 10.0f, 10.0f);
    m_webView->updateURL("https://www.example.com/");
    EXPECT_EQ(2u, log.countMentions("jni:updateURL 函数不存在"));
    EXPECT_EQ(2u, log.countMentions("jni:showWebView 函数不存在"));
    EXPECT_FALSE(m_env->ExceptionCheck());
}

TEST_F(CUIWebViewTest, WithoutAnActivityNothingIsCalledOrLogged)
{
    RecordingActivity::useNoActivity(m_env);
    testsupport::LogCapture log;
    m_webView->showWebView("https://www.example.com/", 0.0f, 0.0f, 480.0f, 720.0f);
    m_webView->updateURL("https://www.example.com/");
    m_webView->removeWebView();
    EXPECT_TRUE(hostCalls().empty());
    EXPECT_FALSE(log.mentioned("函数不存在"));
    EXPECT_FALSE(m_env->ExceptionCheck());
}

} // namespace
