/*
 * Checks when scenes and nodes enter, exit and die by comparing an ordered list of strings with
 * the expected order. Tracing layers append to one list through a global pointer, which the
 * fixture points at its own vector during a test. Scene requests go to the director and the tests
 * then step a frame, since a request takes effect there and not in the call. Tests clear the list
 * between phases, so an expected list covers the events since the last clear.
 */
#include "support/EngineHarness.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Not owned, and used below without a null check, so it must stay set for as long as a layer or
// node can still log, destruction included.
std::vector<std::string>* g_events = nullptr;

// Writes its enters, exits and destruction to the shared event list.
class TracingLayer : public engine::Layer {
public:
    static TracingLayer* create(const std::string& name)
    {
        TracingLayer* layer = engine::createAutoreleased<TracingLayer>();
        if (layer) layer->m_name = name;
        return layer;
    }
    ~TracingLayer() override { g_events->push_back("~" + m_name); }
    void onEnter() override
    {
        // The base call enters the children first, so a parent logs after them: "enter inner"
        // comes before "enter popup".
        engine::Layer::onEnter();
        g_events->push_back("enter " + m_name);
    }
    void onExit() override
    {
        // Logged before the base passes the exit on to the children, so the parent comes first:
        // "exit popup", then "exit inner".
        g_events->push_back("exit " + m_name);
        engine::Layer::onExit();
    }
    // Removes itself from the tree from inside its own schedule, then reads its own state.
    void removeSelf(float)
    {
        removeFromParent();
        g_events->push_back(m_name + " still here, running " + std::to_string(isRunning()));
    }
    // Replaces the running scene from inside its own schedule.
    void replaceScene(float)
    {
        engine::Director::instance().replaceScene(engine::Scene::create());
        g_events->push_back(m_name + " asked for a new scene");
    }

private:
    std::string m_name;
};

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { g_events = &m_events; }
    // The director goes first because freeing its scenes runs ~TracingLayer, which still writes
    // through g_events. The list outlives this body and m_engine too, as m_events is declared
    // before m_engine.
    ~LifecycleTest() override
    {
        engine::Director::destroyInstance();
        g_events = nullptr;
    }

    engine::Scene* sceneWith(const std::string& name)
    {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(TracingLayer::create(name));
        return scene;
    }

    std::vector<std::string> m_events;
    testsupport::EngineHarness m_engine;
};

TEST_F(LifecycleTest, AChildAddedToARunningSceneHasEnteredWhenAddChildReturns)
{
    engine::Scene* scene = m_engine.runScene(sceneWith("root"));
    TracingLayer* popup = TracingLayer::create("popup");
    popup->addChild(TracingLayer::create("inner"));
    scene->addChild(popup);
    EXPECT_TRUE(popup->isRunning());
    EXPECT_EQ((std::vector<std::string>{"enter root", "enter inner", "enter popup"}), m_events);

    m_events.clear();
    popup->removeFromParent();
    // No frame has been stepped since popup was created, so the autorelease pool still keeps it
    // readable after its parent let go.
    EXPECT_FALSE(popup->isRunning());
    EXPECT_EQ((std::vector<std::string>{"exit popup", "exit inner"}), m_events);
}

TEST_F(LifecycleTest, ASceneRequestTakesEffectAtTheNextFrameAndExitsEveryDescendant)
{
    engine::Director& director = engine::Director::instance();
    engine::Scene* first = sceneWith("first");
    first->getFirstChild()->addChild(TracingLayer::create("hidden controller"));
    // An invisible node must still get its exit.
    first->getFirstChild()->getFirstChild()->setVisible(false);
    director.runWithScene(first);
    EXPECT_EQ(nullptr, director.getRunningScene());
    m_engine.stepFrame();
    EXPECT_EQ(first, director.getRunningScene());

    m_events.clear();
    engine::Scene* second = sceneWith("second");
    director.replaceScene(second);
    EXPECT_EQ(first, director.getRunningScene());
    m_engine.stepFrame();
    EXPECT_EQ(second, director.getRunningScene());
    // The new scene enters between the old one's exit and its destruction. "~first" precedes
    // "~hidden controller" because a destructor's body runs before the base destructor lets go of
    // the children.
    EXPECT_EQ((std::vector<std::string>{"exit first", "exit hidden controller", "enter second", "~first",
                                        "~hidden controller"}),
              m_events);
}

// The second scene is replaced before a frame has run, so it is freed without entering: the list
// holds "~second" but no "enter second".
TEST_F(LifecycleTest, TheLastRequestOfAFrameWins)
{
    engine::Director& director = engine::Director::instance();
    m_engine.runScene(sceneWith("first"));
    director.replaceScene(sceneWith("second"));
    engine::Scene* third = sceneWith("third");
    director.replaceScene(third);
    m_events.clear();
    m_engine.stepFrame();
    EXPECT_EQ(third, director.getRunningScene());
    EXPECT_EQ((std::vector<std::string>{"exit first", "enter third", "~second", "~first"}), m_events);
}

TEST_F(LifecycleTest, APushedOverSceneStaysAliveAndEntersAgainOnPop)
{
    engine::Director& director = engine::Director::instance();
    engine::Scene* base = m_engine.runScene(sceneWith("base"));
    engine::Node* baseLayer = base->getFirstChild();
    // 100 seconds is far longer than the few frames stepped here, so the selector does not fire;
    // it is there to show that a covered scene keeps its schedules.
    baseLayer->schedule(engine::scheduleSelector(&TracingLayer::removeSelf), 100.0f);
    director.pushScene(sceneWith("web"));
    m_engine.stepFrame();
    EXPECT_EQ(2u, director.getSceneCount());
    EXPECT_FALSE(base->isRunning());
    EXPECT_TRUE(baseLayer->isScheduled(engine::scheduleSelector(&TracingLayer::removeSelf)));

    m_events.clear();
    director.popScene();
    m_engine.stepFrame();
    EXPECT_EQ(base, director.getRunningScene());
    EXPECT_TRUE(base->isRunning());
    EXPECT_EQ((std::vector<std::string>{"exit web", "enter base", "~web"}), m_events);

    // With one scene left the pop is ignored, and base goes on running.
    director.popScene();
    m_engine.stepFrame();
    EXPECT_EQ(base, director.getRunningScene());
}

TEST_F(LifecycleTest, ReplacingTheTopWithASceneCoveredBelowIsRefusedAsPushIs)
{
    engine::Director& director = engine::Director::instance();
    engine::Scene* base = m_engine.runScene(sceneWith("base"));
    engine::Scene* web = sceneWith("web");
    director.pushScene(web);
    m_engine.stepFrame();

    m_events.clear();
    // base already lies under web on the stack, so making it the top as well would put it there
    // twice. The refused request leaves the running scene, the count and the event list as they
    // were.
    director.replaceScene(base);
    m_engine.stepFrame();
    EXPECT_EQ(web, director.getRunningScene());
    EXPECT_EQ(2u, director.getSceneCount());
    EXPECT_TRUE(m_events.empty());

    director.popScene();
    m_engine.stepFrame();
    EXPECT_EQ(base, director.getRunningScene());
    EXPECT_EQ((std::vector<std::string>{"exit web", "enter base", "~web"}), m_events);
}

TEST_F(LifecycleTest, ANodeRemovedInsideItsOwnScheduleStaysAliveUntilTheCallReturns)
{
    engine::Scene* scene = m_engine.runScene(sceneWith("dialog"));
    scene->getFirstChild()->scheduleOnce(engine::scheduleSelector(&TracingLayer::removeSelf), 0.0f);
    m_events.clear();
    m_engine.stepFrame();
    // The removal ends the running state at once, hence "running 0", while "~dialog" comes after
    // the line that the call logged last.
    EXPECT_EQ((std::vector<std::string>{"exit dialog", "dialog still here, running 0", "~dialog"}), m_events);
    EXPECT_EQ(0u, scene->getChildrenCount());
}

TEST_F(LifecycleTest, AScreenReplacingTheSceneFromItsOwnScheduleSurvivesTheCall)
{
    m_engine.runScene(sceneWith("screen"));
    engine::Director::instance().getRunningScene()->getFirstChild()->scheduleOnce(
        engine::scheduleSelector(&TracingLayer::replaceScene), 0.0f);
    m_events.clear();
    m_engine.stepFrame();
    // The line logged after the request comes before "exit screen", so the swap waits until the
    // timer's call is over. The new scene is empty and logs nothing.
    EXPECT_EQ((std::vector<std::string>{"screen asked for a new scene", "exit screen", "~screen"}), m_events);
}

TEST_F(LifecycleTest, DestroyingTheDirectorExitsAndFreesEveryScene)
{
    m_engine.runScene(sceneWith("base"));
    engine::Director::instance().pushScene(sceneWith("top"));
    m_engine.stepFrame();
    m_events.clear();
    engine::Director::destroyInstance();
    // base exited when top covered it, before the clear, so it is freed here without a second
    // exit.
    EXPECT_EQ((std::vector<std::string>{"exit top", "~top", "~base"}), m_events);
    EXPECT_EQ(0u, engine::AutoreleasePool::current().size());
}

// Leaves the tree from inside its own onExit, before the base runs: by itself or by emptying its parent.
class LeavingNode : public engine::Node {
public:
    static LeavingNode* create(bool emptiesParent)
    {
        LeavingNode* node = engine::createAutoreleased<LeavingNode>();
        if (node) node->m_emptiesParent = emptiesParent;
        return node;
    }
    void onExit() override
    {
        g_events->push_back("leaving");
        // Both branches ask for a removal while this exit is in progress, which must not start a
        // second onExit.
        if (m_emptiesParent && getParent()) {
            getParent()->removeAllChildren();
        } else {
            removeFromParent();
        }
        engine::Node::onExit();
    }

private:
    bool m_emptiesParent = false;
};

TEST_F(LifecycleTest, AnOnExitThatRemovesItsNodeOrEmptiesItsParentRunsOnce)
{
    engine::Scene* scene = m_engine.runScene(sceneWith("first"));
    engine::Node* removed = LeavingNode::create(false);
    scene->addChild(removed);
    removed->removeFromParent();
    EXPECT_FALSE(removed->isRunning());
    EXPECT_EQ(nullptr, removed->getParent());

    scene->addChild(LeavingNode::create(true));
    scene->addChild(TracingLayer::create("second"));
    // Keeps the scene readable after the director has dropped it; the release at the end balances
    // this.
    scene->retain();
    m_events.clear();
    engine::Director::instance().replaceScene(engine::Scene::create());
    m_engine.stepFrame();
    // The parent is emptied while it passes the exit on to its children, yet "leaving" and "exit
    // second" appear once each.
    EXPECT_EQ((std::vector<std::string>{"exit first", "leaving", "exit second", "~first", "~second"}), m_events);
    EXPECT_EQ(0u, scene->getChildrenCount());
    scene->release();
}

} // namespace
