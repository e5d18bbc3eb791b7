#include "LayoutTestFixture.h"

#include "engine/base/Color.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Colorable.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace {

using engine::Color3B;
using engine::createAutoreleased;
using engine::LayoutAnimationManager;
using engine::Node;
using engine::Point;

// A node with a colour, so its opacity and colour can be animated.
class Swatch : public Node, public engine::Colorable {
public:
    static Swatch* create() { return createAutoreleased<Swatch>(); }
    std::uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(std::uint8_t opacity) override { m_opacity = opacity; }
    const Color3B& getColor() const override { return m_color; }
    void setColor(const Color3B& color) override { m_color = color; }

private:
    std::uint8_t m_opacity = 255;
    Color3B m_color;
};

class SwatchLoader : public engine::CustomNodeLoader<Swatch> {
public:
    SwatchLoader() { addColorProperties<Swatch>(); }
};

// Counts timeline ends and notes which one ended; may remove the root that played.
class EndListener : public engine::Ref {
public:
    void ended()
    {
        ends.push_back(manager->getLastCompletedSequenceName());
        if (removeRoot) manager->getRootNode()->removeFromParent();
        if (!thenRun.empty()) manager->runSequence(thenRun);
    }

    LayoutAnimationManager* manager = nullptr;
    std::vector<std::string> ends;
    bool removeRoot = false;
    std::string thenRun;
};

// Counts its calls into a place that outlives it, and notes its own end.
class EndCounter : public engine::Ref {
public:
    EndCounter(int& calls, bool& destroyed) : m_calls(calls), m_destroyed(destroyed) {}
    ~EndCounter() override { m_destroyed = true; }
    void ended() { ++m_calls; }

private:
    int& m_calls;
    bool& m_destroyed;
};

class LayoutAnimationTest : public LayoutTestFixture {
protected:
    void SetUp() override
    {
        LayoutTestFixture::SetUp();
        m_listener = new EndListener();
    }
    void TearDown() override
    {
        m_listener->release();
        LayoutTestFixture::TearDown();
    }

    // Reads the file (with the colour node registered) and puts its root on stage.
    LayoutAnimationManager* stage(const std::string& name)
    {
        m_root = read(name, "Swatch", createAutoreleased<SwatchLoader>());
        if (!m_root) return nullptr;
        auto* manager = dynamic_cast<LayoutAnimationManager*>(m_root->getUserObject());
        m_listener->manager = manager;
        if (manager) manager->setCompletedCallback(m_listener, engine::callFuncSelector(&EndListener::ended));
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(m_root);
        m_engine.runScene(scene);
        return manager;
    }

    Node* m_root = nullptr;
    EndListener* m_listener = nullptr;
};

const char* const kMover = R"(
<timeline name="Intro" duration="1" autoplay="true"/>
<timeline name="Hop" id="7" duration="0.5"/>
<node kind="Node">
  <node kind="Node" tag="1">
    <animate timeline="Intro" property="position"><key time="0" value="0,0"/><key time="1" value="90,30"/></animate>
    <animate timeline="Hop" property="position"><key time="0" value="0,0"/><key time="0.5" value="0,60"/></animate>
  </node>
</node>)";

TEST_F(LayoutAnimationTest, TheDefaultTimelinePlaysOnlyWhileTheRootIsOnStage)
{
    write("Animation/Mover.layout", kMover);
    Node* root = read("Animation/Mover");
    ASSERT_NE(root, nullptr);
    auto* manager = dynamic_cast<LayoutAnimationManager*>(root->getUserObject());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getRootNode(), root);
    EXPECT_EQ(manager->getAutoPlaySequenceId(), 0);
    EXPECT_EQ(manager->getRunningSequenceName(), "Intro");
    Node* mover = root->getChildByTag(1);
    root->retain();
    m_engine.stepSeconds(2.0);
    EXPECT_EQ(mover->getPosition(), Point(0, 0));

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    root->release();
    m_engine.runScene(scene);
    m_engine.stepSeconds(0.5);
    EXPECT_NEAR(mover->getPosition().x, 45.0f, 3.1f);
    EXPECT_NEAR(mover->getPosition().y, 15.0f, 1.1f);
    m_engine.stepSeconds(0.6);
    EXPECT_EQ(mover->getPosition(), Point(90, 30));
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_EQ(manager->getLastCompletedSequenceName(), "Intro");
}

TEST_F(LayoutAnimationTest, TimelinesRunByNameOrIdAndCallBackAtTheirEnd)
{
    write("Animation/Mover.layout", kMover);
    LayoutAnimationManager* manager = stage("Animation/Mover");
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->getSequences().size(), 2u);
    EXPECT_EQ(manager->getSequenceId("Hop"), 7);
    EXPECT_FLOAT_EQ(manager->getSequenceDuration("Hop"), 0.5f);
    EXPECT_EQ(manager->getSequenceId("Jump"), -1);
    EXPECT_FLOAT_EQ(manager->getSequenceDuration("Jump"), 0.0f);

    // A missing timeline runs nothing and leaves the running one alone.
    EXPECT_FALSE(manager->runSequence("Jump"));
    EXPECT_FALSE(manager->runSequence(3, 0.0f));
    EXPECT_EQ(manager->getRunningSequenceName(), "Intro");

    // A new run replaces the running one, which then never calls back.
    m_engine.stepSeconds(0.5);
    ASSERT_TRUE(manager->runSequence(7, 0.0f));
    Node* mover = m_root->getChildByTag(1);
    EXPECT_EQ(mover->getPosition(), Point(0, 0));
    m_engine.stepSeconds(0.6);
    EXPECT_EQ(mover->getPosition(), Point(0, 60));
    EXPECT_EQ(m_listener->ends, std::vector<std::string>{"Hop"});

    ASSERT_TRUE(manager->runSequence("Intro"));
    m_engine.stepSeconds(1.1);
    EXPECT_EQ(m_listener->ends, (std::vector<std::string>{"Hop", "Intro"}));
}

TEST_F(LayoutAnimationTest, TheCompletionTargetIsHeldWhileATimelineRuns)
{
    write("Animation/Mover.layout", kMover);
    LayoutAnimationManager* manager = stage("Animation/Mover");
    ASSERT_NE(manager, nullptr);
    int calls = 0;
    bool destroyed = false;
    // Its owner lets it go while the timeline runs: the call still reaches it, then it goes.
    auto* counter = new EndCounter(calls, destroyed);
    manager->setCompletedCallback(counter, engine::callFuncSelector(&EndCounter::ended));
    EXPECT_EQ(1u, m_listener->getReferenceCount());
    counter->release();
    m_engine.stepSeconds(0.5);
    EXPECT_FALSE(destroyed);
    m_engine.stepSeconds(0.6);
    EXPECT_EQ(1, calls);
    EXPECT_TRUE(destroyed);

    // Held from the run to the stop; borrowed in between.
    manager->setCompletedCallback(m_listener, engine::callFuncSelector(&EndListener::ended));
    EXPECT_EQ(1u, m_listener->getReferenceCount());
    ASSERT_TRUE(manager->runSequence("Hop"));
    EXPECT_EQ(2u, m_listener->getReferenceCount());
    manager->stopSequence();
    EXPECT_EQ(1u, m_listener->getReferenceCount());
    ASSERT_TRUE(manager->runSequence("Hop"));
    m_root->removeFromParent();
    m_engine.stepFrame();
    EXPECT_EQ(1u, m_listener->getReferenceCount());
    EXPECT_TRUE(m_listener->ends.empty());
}

TEST_F(LayoutAnimationTest, StoppingLeavesTheNodesWhereTheyAreAndCallsNoOne)
{
    write("Animation/Mover.layout", kMover);
    LayoutAnimationManager* manager = stage("Animation/Mover");
    ASSERT_NE(manager, nullptr);
    m_engine.stepSeconds(0.5);
    manager->stopSequence();
    const Point stopped = m_root->getChildByTag(1)->getPosition();
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(m_root->getChildByTag(1)->getPosition(), stopped);
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_TRUE(m_listener->ends.empty());
}

TEST_F(LayoutAnimationTest, ANamedNextTimelineFollowsAndALoopRunsUntilStopped)
{
    write("Animation/Status.layout", R"(
<timeline name="Start" duration="0.5" autoplay="true" next="Loop"/>
<timeline name="Loop" duration="0.5" next="Loop"/>
<node kind="Node">
  <animate timeline="Loop" property="rotation"><key time="0" value="0"/><key time="0.5" value="180"/></animate>
</node>)");
    LayoutAnimationManager* manager = stage("Animation/Status");
    ASSERT_NE(manager, nullptr);
    m_engine.stepSeconds(2.1);
    EXPECT_EQ(m_listener->ends, (std::vector<std::string>{"Start", "Loop", "Loop", "Loop"}));
    EXPECT_EQ(manager->getRunningSequenceName(), "Loop");
    EXPECT_NEAR(m_root->getRotation(), 36.0f, 13.0f);
    manager->stopSequence();
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(m_listener->ends.size(), 4u);
}

TEST_F(LayoutAnimationTest, TheCallBackMayRunAnotherTimelineOrRemoveTheRoot)
{
    write("Animation/Mover.layout", kMover);
    LayoutAnimationManager* manager = stage("Animation/Mover");
    ASSERT_NE(manager, nullptr);
    m_listener->thenRun = "Hop";
    m_engine.stepSeconds(1.1);
    EXPECT_EQ(manager->getRunningSequenceName(), "Hop");
    m_listener->thenRun.clear();
    m_listener->removeRoot = true;
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(m_listener->ends, (std::vector<std::string>{"Intro", "Hop"}));
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(LayoutAnimationTest, EveryPropertyMovesBetweenItsKeys)
{
    write("Animation/Glow.layout", R"(
<timeline name="Glow" duration="1" autoplay="true"/>
<node kind="Node">
  <node kind="Node" class="Swatch" tag="1" opacity="10" visible="false">
    <animate timeline="Glow" property="scale"><key time="0" value="1"/><key time="1" value="3,5"/></animate>
    <animate timeline="Glow" property="opacity"><key time="0" value="0"/><key time="1" value="200"/></animate>
    <animate timeline="Glow" property="color"><key time="0" value="#000000"/><key time="1" value="200,100,50"/></animate>
    <animate timeline="Glow" property="visible"><key time="0.4" value="true"/><key time="0.8" value="false"/></animate>
    <animate timeline="Glow" property="rotation"><key time="0.5" value="90"/><key time="1" value="180"/></animate>
  </node>
</node>)");
    ASSERT_NE(stage("Animation/Glow"), nullptr);
    auto* swatch = dynamic_cast<Swatch*>(m_root->getChildByTag(1));
    ASSERT_NE(swatch, nullptr);
    // Before its first key a property keeps the file's value.
    EXPECT_FALSE(swatch->isVisible());
    EXPECT_EQ(swatch->getRotation(), 0.0f);
    m_engine.stepSeconds(0.5);
    EXPECT_NEAR(swatch->getScaleX(), 2.0f, 0.15f);
    EXPECT_NEAR(swatch->getScaleY(), 3.0f, 0.3f);
    EXPECT_NEAR(swatch->getOpacity(), 100, 8);
    EXPECT_NEAR(swatch->getColor().r, 100, 8);
    EXPECT_NEAR(swatch->getColor().g, 50, 4);
    EXPECT_TRUE(swatch->isVisible());
    EXPECT_NEAR(swatch->getRotation(), 90.0f, 7.0f);
    m_engine.stepSeconds(0.6);
    EXPECT_FALSE(swatch->isVisible());
    EXPECT_EQ(swatch->getOpacity(), 200);
    EXPECT_EQ(swatch->getColor(), Color3B(200, 100, 50));
    EXPECT_FLOAT_EQ(swatch->getRotation(), 180.0f);
}

TEST_F(LayoutAnimationTest, ATweenMovesToTheFirstKeysBeforeTheTimelineStarts)
{
    write("Animation/Slide.layout", R"(
<timeline name="Slide" duration="1"/>
<node kind="Node">
  <animate timeline="Slide" property="position"><key time="0" value="100,0"/><key time="1" value="200,0"/></animate>
</node>)");
    LayoutAnimationManager* manager = stage("Animation/Slide");
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->runSequence(0, 1.0f));
    EXPECT_EQ(m_root->getPosition(), Point(0, 0));
    m_engine.stepSeconds(0.5);
    EXPECT_NEAR(m_root->getPosition().x, 50.0f, 4.0f);
    m_engine.stepSeconds(0.5);
    EXPECT_NEAR(m_root->getPosition().x, 100.0f, 4.0f);
    m_engine.stepSeconds(1.1);
    EXPECT_EQ(m_root->getPosition(), Point(200, 0));
    EXPECT_EQ(m_listener->ends, std::vector<std::string>{"Slide"});
}

} // namespace
