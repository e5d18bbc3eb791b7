#include "support/JavaVm.h"
#include "support/LogCapture.h"
#include "support/RecordingActivity.h"
#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "Scene/CommonItem/WebViewLayer.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <vector>

using engine::Director;

namespace {

const char* const kPageAddress = "https://www.example.com/";

// What the back button calls back.
class BackTarget : public engine::Ref {
public:
    void onBack() { ++calls; }

    int calls = 0;
};

class WebViewLayerTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override
    {
        testsupport::javaVm(HOSTBOXES_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
    }
    void TearDown() override
    {
        for (BackTarget* target : m_targets) target->release();
    }

    std::vector<std::string> hostCalls() { return testsupport::RecordingActivity::takeCalls(m_env); }
    BackTarget* newTarget()
    {
        m_targets.push_back(new BackTarget());
        return m_targets.back();
    }
    static void setFrameSize(float width, float height)
    {
        Director::instance().getOpenGLView()->setFrameSize(width, height);
    }
    // Shows the screen through the navigator and steps the frame in which its scene is pushed.
    WebViewLayer* showWebView(engine::Ref* target, engine::CallFuncSelector selector)
    {
        ScenesManager::shareManage()->showWebView(target, selector);
        m_engine.stepFrame();
        engine::Scene* running = Director::instance().getRunningScene();
        return running ? dynamic_cast<WebViewLayer*>(running->getFirstChild()) : nullptr;
    }
    static engine::ControlButton* buttonTitled(WebViewLayer* layer, const std::string& title)
    {
        for (engine::Node* child : layer->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            if (button && button->getTitleForState(engine::kControlStateNormal) == title) return button;
        }
        ADD_FAILURE() << "no button " << title;
        return nullptr;
    }
    static std::string shown(int x, int y, int width, int height)
    {
        return "showWebView|" + std::to_string(x) + "|" + std::to_string(y) + "|" + std::to_string(width) + "|"
               + std::to_string(height);
    }

    JNIEnv* m_env = nullptr;
    std::vector<BackTarget*> m_targets;
};

TEST_F(WebViewLayerTest, ThePageLiesOverTheFrameAsTheViewMapsItInPixels)
{
    // The frame stands at (10, 0) with 460 x 630 points in the 480 x 720 design area.
    struct Case {
        float frameWidth, frameHeight;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {480.0f, 720.0f, shown(10, 90, 460, 630)},
        // Scale 2.25, bars of 150 pixels above and below.
        {1080.0f, 1920.0f, shown(22, 352, 1035, 1417)},
        // Scale 1.5, bars of 100 pixels.
        {720.0f, 1280.0f, shown(15, 235, 690, 945)},
        // Scale 1, bars of 400 pixels left and right.
        {1280.0f, 720.0f, shown(410, 90, 460, 630)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        setFrameSize(c.frameWidth, c.frameHeight);
        testsupport::LogCapture log;
        ASSERT_NE(nullptr, showWebView(nullptr, nullptr));
        EXPECT_EQ(2u, Director::instance().getSceneCount());
        EXPECT_EQ((std::vector<std::string>{c.expected, std::string("updateURL|") + kPageAddress}), hostCalls());
        EXPECT_EQ(1u, log.countMentions("[WebViewLayer] page frame"));

        Director::instance().popScene();
        m_engine.stepFrame();
        EXPECT_EQ(std::vector<std::string>{"removeWebView"}, hostCalls());
        EXPECT_EQ(scene(), Director::instance().getRunningScene());
    }
}

TEST_F(WebViewLayerTest, BackPopsTheSceneThenRunsTheCallBackIfThereIsOne)
{
    BackTarget* target = newTarget();
    WebViewLayer* layer = showWebView(target, engine::callFuncSelector(&BackTarget::onBack));
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(2u, target->getReferenceCount());
    hostCalls();

    tap(buttonTitled(layer, "返回"));
    EXPECT_EQ(1, target->calls);
    m_engine.stepFrame();
    EXPECT_EQ(scene(), Director::instance().getRunningScene());
    EXPECT_EQ(std::vector<std::string>{"removeWebView"}, hostCalls());
    // The layer went with its scene, and let the target go.
    EXPECT_EQ(1u, target->getReferenceCount());
    EXPECT_EQ(1, target->calls);

    // Without a call-back, back only pops.
    layer = showWebView(nullptr, nullptr);
    ASSERT_NE(nullptr, layer);
    hostCalls();
    tap(buttonTitled(layer, "返回"));
    m_engine.stepFrame();
    EXPECT_EQ(scene(), Director::instance().getRunningScene());
    EXPECT_EQ(std::vector<std::string>{"removeWebView"}, hostCalls());
}

TEST_F(WebViewLayerTest, AHalfGivenCallBackKeepsTheOneBefore)
{
    BackTarget* kept = newTarget();
    BackTarget* other = newTarget();
    WebViewLayer* layer = showWebView(kept, engine::callFuncSelector(&BackTarget::onBack));
    ASSERT_NE(nullptr, layer);
    layer->setBackEvent(nullptr, engine::callFuncSelector(&BackTarget::onBack));
    layer->setBackEvent(other, nullptr);
    EXPECT_EQ(1u, other->getReferenceCount());

    tap(buttonTitled(layer, "返回"));
    m_engine.stepFrame();
    EXPECT_EQ(1, kept->calls);
    EXPECT_EQ(0, other->calls);

    // A whole new one replaces it and lets the old target go.
    layer = showWebView(kept, engine::callFuncSelector(&BackTarget::onBack));
    ASSERT_NE(nullptr, layer);
    layer->setBackEvent(other, engine::callFuncSelector(&BackTarget::onBack));
    EXPECT_EQ(1u, kept->getReferenceCount());
    tap(buttonTitled(layer, "返回"));
    EXPECT_EQ(1, kept->calls);
    EXPECT_EQ(1, other->calls);
}

TEST_F(WebViewLayerTest, ComingBackFromACoveringSceneShowsThePageOverTheFrameAgain)
{
    WebViewLayer* layer = showWebView(nullptr, nullptr);
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ((std::vector<std::string>{shown(10, 90, 460, 630), std::string("updateURL|") + kPageAddress}), hostCalls());

    Director::instance().pushScene(engine::Scene::create());
    m_engine.stepFrame();
    EXPECT_EQ(std::vector<std::string>{"removeWebView"}, hostCalls());

    // The view changed meanwhile: the frame follows it.
    setFrameSize(1080.0f, 1920.0f);
    Director::instance().popScene();
    m_engine.stepFrame();
    EXPECT_EQ(layer, Director::instance().getRunningScene()->getFirstChild());
    EXPECT_EQ((std::vector<std::string>{shown(22, 352, 1035, 1417), std::string("updateURL|") + kPageAddress}),
              hostCalls());
}

TEST_F(WebViewLayerTest, RefreshOnlyNotesThePress)
{
    WebViewLayer* layer = showWebView(nullptr, nullptr);
    ASSERT_NE(nullptr, layer);
    hostCalls();
    testsupport::LogCapture log;
    tap(buttonTitled(layer, "刷新"));
    m_engine.stepFrame();
    EXPECT_TRUE(hostCalls().empty());
    EXPECT_TRUE(log.logged("[WebViewLayer] refresh pressed"));
    EXPECT_EQ(layer, Director::instance().getRunningScene()->getFirstChild());
}

TEST_F(WebViewLayerTest, OnlyAnHttpsPageAddressIsTaken)
{
    struct Case {
        const char* name;
        engine::LayoutPropertyValue value;
        bool taken;
    };
    const std::vector<Case> cases = {
        {WebViewLayer::kPageUrlProperty, engine::LayoutPropertyValue::ofString("https://www.example.com/a"), true},
        {WebViewLayer::kPageUrlProperty, engine::LayoutPropertyValue::ofString("http://www.example.com/a"), false},
        {WebViewLayer::kPageUrlProperty, engine::LayoutPropertyValue::ofString("www.example.com"), false},
        {WebViewLayer::kPageUrlProperty, engine::LayoutPropertyValue::ofInt(443), false},
        {"Title", engine::LayoutPropertyValue::ofString("https://www.example.com/a"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.stringValue());
        WebViewLayer* layer = WebViewLayer::create();
        EXPECT_EQ(c.taken, layer->assignCustomProperty(layer, c.name, c.value));
    }

    // A layer without an address shows no page.
    testsupport::LogCapture log;
    scene()->addChild(WebViewLayer::create());
    m_engine.stepFrame();
    EXPECT_TRUE(hostCalls().empty());
    EXPECT_TRUE(log.mentioned("no page is shown"));
}

} // namespace
