/*
 * Checks the director's frame loop, scene switches, transitions and view scaling by recording what
 * happens instead of drawing it. Small probe classes append a word to a shared list from a timer,
 * an action, a scene exit, a draw call and a destructor, and the tests compare that list with the
 * expected order. Frames are advanced by the harness at 1/30 of a second, so lengths of time can
 * be counted in frames.
 */
#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"

#include "engine/actions/Action.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Points at the running fixture's list. The probes write through it unchecked, so it must be set
// before one of them acts and stay set until the last is gone.
std::vector<std::string>* g_steps = nullptr;

// An action that notes each of its steps.
class NotingAction : public engine::Action {
public:
    static NotingAction* create() { return engine::createAutoreleased<NotingAction>(); }
    bool init() { return true; }
    engine::Action* clone() const override { return create(); }
    // Keeps the action running, so it is stepped in each frame for as long as its node runs.
    bool isDone() const override { return false; }
    void step(float) override { g_steps->push_back("action"); }
};

// A node whose timer notes itself and asks for a scene switch.
class NotingNode : public engine::Node {
public:
    static NotingNode* create() { return engine::createAutoreleased<NotingNode>(); }
    void tick(float)
    {
        g_steps->push_back("timer");
        // Asks for the switch in the middle of the timers. The node is not to leave at once: its
        // exit is expected after the actions of the same frame.
        engine::Director::instance().replaceScene(engine::Scene::create());
    }
    void onExit() override
    {
        // Noted before the base class handles the exit, so the entry marks the moment at which the
        // switch reaches this node.
        g_steps->push_back("scene switch");
        engine::Node::onExit();
    }
};

// Notes every node it is asked to draw.
class NotingRenderer : public engine::Renderer {
public:
    void draw(engine::Node& node) override
    {
        g_steps->push_back("draw " + std::to_string(node.getTag()));
    }
};

// Notes its own destruction, the pool drain.
class DrainProbe : public engine::Ref {
public:
    bool init() { return true; }
    ~DrainProbe() override { g_steps->push_back("drain"); }
};

class DirectorTest : public ::testing::Test {
protected:
    DirectorTest() { g_steps = &m_steps; }
    ~DirectorTest() override
    {
        // Destroying the director can still make nodes exit and objects be freed, and these write
        // to the list. It therefore comes before the pointer is cleared.
        engine::Director::destroyInstance();
        g_steps = nullptr;
    }

    std::vector<std::string> m_steps;
    testsupport::EngineHarness m_engine;
};

// Each stage is given exactly one thing to do, so the list of one frame shows the order directly.
TEST_F(DirectorTest, AFrameRunsQueuedWorkTimersActionsTheSceneSwitchVisitAndDrainInThatOrder)
{
    engine::Director& director = engine::Director::instance();
    NotingRenderer renderer;
    director.setRenderer(&renderer);
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(1);
    NotingNode* node = NotingNode::create();
    node->setTag(2);
    scene->addChild(node);
    m_engine.runScene(scene);
    node->scheduleOnce(engine::scheduleSelector(&NotingNode::tick), 0.0f);
    node->runAction(NotingAction::create());
    engine::MainThreadQueue::instance().post([] { g_steps->push_back("queued work"); });
    // Nothing retains the probe, so the pool holds the last reference and its destructor runs when
    // the pool is drained.
    engine::createAutoreleased<DrainProbe>();
    // Running the scene has already drawn a frame, whose entries must not mix with those of the
    // frame under test.
    m_steps.clear();

    m_engine.stepFrame();
    // The scene drawn is the new one, which has no tag and so shows as -1. Seeing "draw 1" here
    // would mean that the switch came after the visit.
    EXPECT_EQ((std::vector<std::string>{"queued work", "timer", "action", "scene switch", "draw -1", "drain"}), m_steps);
    // The renderer lives on this function's stack, so the director has to let go of it before the
    // function returns.
    director.setRenderer(nullptr);
}

// Children with a negative z come first, then the parent, then the others by rising z. An
// invisible node takes its whole subtree with it, so neither 5 nor 6 is drawn.
TEST_F(DirectorTest, VisitDrawsVisibleNodesWithNegativeZBeforeTheirParent)
{
    engine::Director& director = engine::Director::instance();
    NotingRenderer renderer;
    director.setRenderer(&renderer);
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(1);
    engine::Node* back = engine::Node::create();
    scene->addChild(back, -1, 2);
    engine::Node* front = engine::Node::create();
    scene->addChild(front, 1, 3);
    front->addChild(engine::Node::create(), 0, 4);
    engine::Node* hidden = engine::Node::create();
    scene->addChild(hidden, 0, 5);
    hidden->setVisible(false);
    hidden->addChild(engine::Node::create(), 0, 6);
    m_engine.runScene(scene);
    EXPECT_EQ((std::vector<std::string>{"draw 2", "draw 1", "draw 3", "draw 4"}), m_steps);
    director.setRenderer(nullptr);
}

TEST_F(DirectorTest, NoFrameRunsWhileStoppedAndTheStoppedSpanIsNotCounted)
{
    engine::Director& director = engine::Director::instance();
    m_engine.runScene(engine::Scene::create());
    const auto framesBefore = director.getTotalFrames();
    director.stopAnimation();
    m_engine.stepFrames(3);
    EXPECT_EQ(framesBefore, director.getTotalFrames());
    // Time passes while stopped. The next frame must report 1/30 of a second, not something over
    // 60 seconds, or timers and actions would jump ahead.
    m_engine.clock().advanceSeconds(60.0);
    director.startAnimation();
    m_engine.stepFrame();
    EXPECT_EQ(framesBefore + 1, director.getTotalFrames());
    EXPECT_NEAR(1.0 / 30.0, director.getDeltaTime(), 1e-6);
}

TEST_F(DirectorTest, ThePoolIsEmptyAfterEveryFrame)
{
    m_engine.runScene(engine::Scene::create());
    engine::Node::create();
    engine::Node* handedOver = engine::Node::create();
    // Creation already placed the node in the pool; the extra reference taken here is handed to it
    // by the next call, so the pool has two releases to make for one node.
    handedOver->retain();
    handedOver->autorelease();
    m_engine.stepFrame();
    EXPECT_EQ(0u, engine::AutoreleasePool::current().size());
}

// The frame that makes the switch counts as progress 0. A length of 1 second is 30 further frames:
// after 29 the transition is still on, and the 30th ends it.
TEST_F(DirectorTest, ATransitionReplacesAtTheNextFrameAndLastsItsLength)
{
    engine::Director& director = engine::Director::instance();
    m_engine.runScene(engine::Scene::create());
    engine::Scene* next = engine::Scene::create();
    director.replaceScene(next, engine::SceneTransition::tiledFade(1.0f));
    m_engine.stepFrame();
    EXPECT_EQ(next, director.getRunningScene());
    EXPECT_TRUE(director.isInTransition());
    EXPECT_EQ(engine::SceneTransition::Kind::TiledFade, director.getTransitionKind());
    m_engine.stepFrames(29);
    EXPECT_TRUE(director.isInTransition());
    m_engine.stepFrame();
    EXPECT_FALSE(director.isInTransition());

    // A length of zero switches at the next frame without entering a transition at all.
    director.replaceScene(engine::Scene::create(), engine::SceneTransition::fade(0.0f));
    m_engine.stepFrame();
    EXPECT_FALSE(director.isInTransition());
}

// The switch frame stands at 0, so the 15 frames of the loop reach 14/30, still the first half.
// The one after is at 15/30, exactly the middle, and belongs to the incoming scene.
TEST_F(DirectorTest, ATransitionDrawsTheOutgoingSceneUntilItsMiddleThenTheIncomingOne)
{
    engine::Director& director = engine::Director::instance();
    testsupport::RecordingRenderer renderer;
    director.setRenderer(&renderer);
    engine::Scene* old = m_engine.runScene(engine::Scene::create());
    engine::Node* oldContent = engine::Node::create();
    old->addChild(oldContent);
    engine::Scene* next = engine::Scene::create();
    engine::Node* newContent = engine::Node::create();
    next->addChild(newContent);
    director.replaceScene(next, engine::SceneTransition::fade(1.0f));
    // The old scene has exited at the switch but is drawn, frozen, through the first half.
    for (int frame = 0; frame < 15; ++frame) {
        // Cleared before each frame, so that a find answers for that frame alone.
        renderer.clear();
        m_engine.stepFrame();
        EXPECT_FALSE(old->isRunning());
        EXPECT_NE(renderer.find(oldContent), nullptr) << frame;
        EXPECT_EQ(renderer.find(newContent), nullptr) << frame;
    }
    renderer.clear();
    m_engine.stepFrame();
    EXPECT_NEAR(director.getTransitionProgress(), 0.5f, 1e-4f);
    EXPECT_EQ(renderer.find(oldContent), nullptr);
    EXPECT_NE(renderer.find(newContent), nullptr);
    director.setRenderer(nullptr);
}

struct ViewCase {
    float frameWidth;
    float frameHeight;
    engine::Rect viewPort;
    float scale;
};

// The smaller ratio fits the whole design area and the rest is split evenly. For 1080 x 1920 the
// ratios are 2.25 and 2.67; 720 x 2.25 is 1620, which leaves 300, or 150 on either side. For 1536
// x 2048 the height decides, and the bars stand left and right.
TEST(GLViewTest, ShowAllScalesByTheSmallerRatioAndCentres)
{
    const ViewCase cases[] = {
        {1080, 1920, {0, 150, 1080, 1620}, 2.25f},
        {480, 720, {0, 0, 480, 720}, 1.0f},
        {960, 1440, {0, 0, 960, 1440}, 2.0f},
        {1536, 2048, {85.3333f, 0, 1365.3333f, 2048}, 2048.0f / 720.0f},
        {720, 720, {120, 0, 480, 720}, 1.0f},
    };
    for (const ViewCase& c : cases) {
        engine::GLView* view = engine::GLView::create();
        view->setFrameSize(c.frameWidth, c.frameHeight);
        view->setDesignResolutionSize(480, 720, engine::ResolutionPolicy::ShowAll);
        const engine::Rect& rect = view->getViewPortRect();
        EXPECT_NEAR(c.viewPort.origin.x, rect.origin.x, 1e-3f) << c.frameWidth;
        EXPECT_NEAR(c.viewPort.origin.y, rect.origin.y, 1e-3f) << c.frameWidth;
        EXPECT_NEAR(c.viewPort.size.width, rect.size.width, 1e-3f) << c.frameWidth;
        EXPECT_NEAR(c.viewPort.size.height, rect.size.height, 1e-3f) << c.frameWidth;
        EXPECT_FLOAT_EQ(c.scale, view->getScaleX());
        EXPECT_FLOAT_EQ(c.scale, view->getScaleY());
        EXPECT_EQ(engine::Size(480, 720), view->getDesignResolutionSize());
    }
    // These tests use no harness and run no frame, so the views left in the pool have to be
    // released by hand.
    engine::AutoreleasePool::current().drain();
}

// Host pixels count down from the top and design points up from the bottom. For (540, 960): 540 /
// 2.25 is 240, and (960 - 150) / 2.25 is 360 from the top, which is 720 - 360 = 360 from the
// bottom.
TEST(GLViewTest, HostPixelsBecomeDesignPointsFromTheBottomLeft)
{
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(1080, 1920);
    view->setDesignResolutionSize(480, 720, engine::ResolutionPolicy::ShowAll);
    const engine::Point top = view->toDesignPoint(0, 150);
    EXPECT_NEAR(0.0f, top.x, 1e-3f);
    EXPECT_NEAR(720.0f, top.y, 1e-3f);
    const engine::Point middle = view->toDesignPoint(540, 960);
    EXPECT_NEAR(240.0f, middle.x, 1e-3f);
    EXPECT_NEAR(360.0f, middle.y, 1e-3f);
    engine::AutoreleasePool::current().drain();
}

TEST_F(DirectorTest, TheWindowSizeIsTheDesignResolution)
{
    EXPECT_EQ(engine::Size(480, 720), engine::Director::instance().getWinSize());
    // A new frame size changes the scale and the bars, but layout code that asks for the window
    // size keeps getting the design size.
    engine::Director::instance().getOpenGLView()->setFrameSize(1080, 1920);
    EXPECT_EQ(engine::Size(480, 720), engine::Director::instance().getWinSize());
}

} // namespace
