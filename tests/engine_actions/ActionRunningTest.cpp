/*
 * Checks how actions run, pause and end on nodes, by stepping the engine and reading the nodes'
 * positions. Thirty frames make up one second, so a move of 30 units in a second covers one unit a
 * frame. runAction starts an action, stepping advances it, and pausing, leaving the stage or
 * cleanup decides whether it waits or is dropped. The last test drives an ActionManager directly
 * with its own time steps.
 */
#include "ActionTestNodes.h"
#include "support/EngineHarness.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

class ActionRunningTest : public ::testing::Test {
protected:
    // The scene has to be running before a test adds nodes, as the actions of a node off stage do
    // not advance.
    ActionRunningTest() { m_scene = m_engine.runScene(engine::Scene::create()); }

    engine::Node* addNode()
    {
        engine::Node* node = engine::Node::create();
        m_scene->addChild(node);
        return node;
    }

    testsupport::EngineHarness m_engine;
    // Not retained here. It keeps naming the scene started in the constructor, even after a test
    // has run another one.
    engine::Scene* m_scene = nullptr;
};

TEST_F(ActionRunningTest, OneActionRunsOnOneNodeAClonedCopyRunsElsewhereAndAStoppedOneRestarts)
{
    engine::Node* first = addNode();
    engine::Node* second = addNode();
    engine::Action* move = engine::MoveBy::create(1, {30, 0});
    first->runAction(move);
    // Has no effect, because move already runs on first; the count of 0 shows it. A clone has no
    // such tie.
    second->runAction(move);
    EXPECT_EQ(0u, second->getNumberOfRunningActions());
    second->runAction(move->clone());
    m_engine.stepFrames(15);
    EXPECT_FLOAT_EQ(15.0f, first->getPosition().x);
    EXPECT_FLOAT_EQ(15.0f, second->getPosition().x);

    // Keeps the action alive between the stop and the second run, when no node is running it.
    move->retain();
    first->stopAction(move);
    EXPECT_EQ(nullptr, move->getTarget());
    // Starts over with its full length: 15 units done plus 30 more in 30 frames make 45.
    first->runAction(move);
    m_engine.stepFrames(30);
    EXPECT_FLOAT_EQ(45.0f, first->getPosition().x);
    move->release();
}

TEST_F(ActionRunningTest, StopOneStopAllAndCount)
{
    engine::Node* node = addNode();
    engine::Action* x = node->runAction(engine::MoveBy::create(1, {10, 0}));
    node->runAction(engine::MoveBy::create(1, {0, 20}));
    node->runAction(engine::RotateBy::create(1, 90));
    EXPECT_EQ(3u, node->getNumberOfRunningActions());
    // Stopped before any frame has passed, so x stays at 0 while the other two actions reach 20
    // and 90.
    node->stopAction(x);
    EXPECT_EQ(2u, node->getNumberOfRunningActions());
    m_engine.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(0.0f, node->getPosition().x);
    EXPECT_FLOAT_EQ(20.0f, node->getPosition().y);
    EXPECT_FLOAT_EQ(90.0f, node->getRotation());
    node->runAction(engine::MoveBy::create(1, {10, 0}));
    node->runAction(engine::MoveBy::create(1, {10, 0}));
    node->stopAllActions();
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
    m_engine.stepFrames(3);
    EXPECT_FLOAT_EQ(0.0f, node->getPosition().x);
}

TEST_F(ActionRunningTest, OffStageActionsWaitExitPausesThemAndCleanupDropsThem)
{
    engine::Node* node = engine::Node::create();
    // Keeps the node alive while it has no parent.
    node->retain();
    node->runAction(engine::MoveTo::create(1, {30, 0}));
    m_engine.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(0.0f, node->getPosition().x);
    m_scene->addChild(node);
    m_engine.stepFrames(10);
    EXPECT_NEAR(10.0f, node->getPosition().x, 1e-3f);
    // Cleanup::No keeps the action and its progress: 10 frames before and 10 after the gap give
    // 20, and the second spent off stage does not count.
    node->removeFromParent(engine::Cleanup::No);
    m_engine.stepSeconds(1.0);
    EXPECT_NEAR(10.0f, node->getPosition().x, 1e-3f);
    m_scene->addChild(node);
    m_engine.stepFrames(10);
    EXPECT_NEAR(20.0f, node->getPosition().x, 1e-3f);

    // Cleanup::Yes drops the action for good, so the node stays at 20 after it returns.
    node->removeFromParent(engine::Cleanup::Yes);
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
    m_scene->addChild(node);
    m_engine.stepSeconds(1.0);
    EXPECT_NEAR(20.0f, node->getPosition().x, 1e-3f);
    node->release();
}

TEST_F(ActionRunningTest, PausingANodeHoldsItsActionsWhereTheyAre)
{
    engine::Node* node = addNode();
    node->runAction(engine::MoveBy::create(1, {30, 0}));
    m_engine.stepFrames(10);
    node->pause();
    // The action does not see these 10 frames, so 30 frames in all move the node by 20.
    m_engine.stepFrames(10);
    EXPECT_NEAR(10.0f, node->getPosition().x, 1e-3f);
    node->resume();
    m_engine.stepFrames(10);
    EXPECT_NEAR(20.0f, node->getPosition().x, 1e-3f);
}

TEST_F(ActionRunningTest, ANodePausedBeforeItHasActionsHoldsThoseItIsGivenLater)
{
    engine::Node* node = addNode();
    node->pause();
    node->runAction(engine::MoveBy::create(1, {30, 0}));
    m_engine.stepFrames(3);
    EXPECT_FLOAT_EQ(0.0f, node->getPosition().x);

    // Its entry goes with its last action; the node stays paused all the same.
    node->stopAllActions();
    // Gives the engine a frame with no actions left on the node, so the next action has to take
    // the paused state from the node itself.
    m_engine.stepFrame();
    node->runAction(engine::MoveBy::create(1, {30, 0}));
    m_engine.stepFrames(3);
    EXPECT_FLOAT_EQ(0.0f, node->getPosition().x);

    node->resume();
    m_engine.stepFrames(10);
    EXPECT_NEAR(10.0f, node->getPosition().x, 1e-3f);

    // Entering the stage resumes a node paused off stage.
    engine::Node* offStage = engine::Node::create();
    // This pause does not last, because addChild lifts it; a pause set on a node already on stage
    // holds until resume.
    offStage->pause();
    offStage->runAction(engine::MoveBy::create(1, {30, 0}));
    m_scene->addChild(offStage);
    EXPECT_FALSE(offStage->isPaused());
    m_engine.stepFrames(10);
    EXPECT_NEAR(10.0f, offStage->getPosition().x, 1e-3f);
}

TEST_F(ActionRunningTest, AnActionRunFromACallBackWaitsForTheNextFrame)
{
    engine::Node* node = addNode();
    // A move of length 0 finishes in the first frame that reaches it. Were it picked up in the
    // same pass, x would already be 5 after one frame.
    node->runAction(engine::CallFunc::create([node] { node->runAction(engine::MoveBy::create(0, {5, 0})); }));
    m_engine.stepFrame();
    EXPECT_FLOAT_EQ(0.0f, node->getPosition().x);
    EXPECT_EQ(1u, node->getNumberOfRunningActions());
    m_engine.stepFrame();
    EXPECT_FLOAT_EQ(5.0f, node->getPosition().x);
}

TEST_F(ActionRunningTest, ReplacingTheSceneDropsTheOldTreesActions)
{
    engine::Node* node = addNode();
    // Lets the test question the node after its scene has been replaced.
    node->retain();
    node->runAction(engine::MoveBy::create(1, {30, 0}));
    m_engine.runScene(engine::Scene::create());
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
    EXPECT_FALSE(node->isRunning());
    node->release();
}

TEST_F(ActionRunningTest, ANodeEmptiedAndGivenAnActionInsideThePassTakesTheNewPausedState)
{
    engine::ActionManager manager;
    engine::Node* caller = engine::Node::create();
    engine::Node* other = engine::Node::create();
    // other is added before caller and moves first in the pass: 0.1 seconds at 1 unit a second
    // give the 0.1 checked below.
    manager.addAction(engine::MoveBy::create(10, {10, 0}), other, false);
    manager.addAction(engine::CallFunc::create([&manager, other] {
                          manager.removeAllActionsFromTarget(other);
                          // The new action arrives paused while the old one was running. Had the
                          // running state been kept, the next 0.5 seconds at 30 units a second
                          // would already give 15.1; that value must come only after resumeTarget.
                          manager.addAction(engine::MoveBy::create(1, {30, 0}), other, true);
                      }),
                      caller, false);
    manager.update(0.1f);
    manager.update(0.5f);
    EXPECT_FLOAT_EQ(0.1f, other->getPosition().x);
    EXPECT_EQ(1u, manager.numberOfRunningActionsInTarget(other));
    manager.resumeTarget(other);
    manager.update(0.5f);
    EXPECT_FLOAT_EQ(15.1f, other->getPosition().x);
}

} // namespace
