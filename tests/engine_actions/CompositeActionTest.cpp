/*
 * Checks composite actions, instant actions and call-backs by running them on nodes in a live
 * scene and stepping frames by hand. The fixture provides a listener that logs calls and a node
 * for the actions to run on; the tests compare the log, the node's state and reference counts at
 * chosen frames. Fifteen frames make half a second, so one frame is 1/30 s and a 0.1 s action ends
 * on the third. Objects are created autoreleased, so a test that reads one after its last owner
 * has let go must retain it first.
 */
#include "ActionTestNodes.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/CallFuncNO.h"
#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Integer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using actiontests::Listener;

class CompositeActionTest : public ::testing::Test {
protected:
    CompositeActionTest()
    {
        // The scene has to be running before nodes are added, since the actions advance only as
        // the engine steps its frames.
        m_scene = m_engine.runScene(engine::Scene::create());
        m_listener = Listener::create();
        m_scene->addChild(m_listener);
        m_node = engine::Node::create();
        // The tag shows up in the log: a call-back that receives this node writes "node 5".
        m_node->setTag(5);
        m_scene->addChild(m_node);
    }

    // Makes a new action on each call, so a sequence that lists it several times gets separate
    // instances and not one shared object.
    engine::CallFunc* plainCall() { return engine::CallFunc::create(m_listener, engine::callFuncSelector(&Listener::plain)); }

    // A member, so it is set up before the constructor body runs a scene on it; GoogleTest builds
    // a new fixture for each test, which gives every test its own harness.
    testsupport::EngineHarness m_engine;
    // These are plain pointers without a retain: the scene keeps the two nodes alive, so m_node
    // dangles once a test removes it from the scene.
    engine::Scene* m_scene = nullptr;
    Listener* m_listener = nullptr;
    engine::Node* m_node = nullptr;
};

TEST_F(CompositeActionTest, ASequenceRunsEachActionInTurnAndCallsBack)
{
    m_node->runAction(engine::Sequence::create({
        engine::MoveBy::create(0.5f, {30, 0}),
        plainCall(),
        engine::DelayTime::create(0.5f),
        engine::CallFuncN::create(m_listener, engine::callFuncNSelector(&Listener::withNode)),
        engine::CallFuncO::create(m_listener, engine::objectSelector(&Listener::withObject), engine::Integer::create(1)),
    }));
    // The move needs 15 frames. After 14 it is just short of x = 30, and the call-back behind it
    // must not have run yet.
    m_engine.stepFrames(14);
    EXPECT_TRUE(m_listener->m_calls.empty());
    EXPECT_LT(m_node->getPosition().x, 30.0f);
    m_engine.stepFrame();
    EXPECT_FLOAT_EQ(30.0f, m_node->getPosition().x);
    // The call-back takes no time of its own, so it runs in the very frame that ends the move.
    EXPECT_EQ((std::vector<std::string>{"plain"}), m_listener->m_calls);
    // The delay takes frames 16 to 30; at frame 29 the log still holds one entry.
    m_engine.stepFrames(14);
    EXPECT_EQ(1u, m_listener->m_calls.size());
    m_engine.stepFrame();
    // Two instants in a row share the frame that ends the delay, and they keep their order.
    EXPECT_EQ((std::vector<std::string>{"plain", "node 5", "object"}), m_listener->m_calls);
    EXPECT_EQ(0u, m_node->getNumberOfRunningActions());
}

TEST_F(CompositeActionTest, ALongFrameRunsEveryInstantOfASequenceExactlyOnce)
{
    // The whole sequence lasts 0.3 s, with instants at its start, in its middle and at its end.
    m_node->runAction(engine::Sequence::create(
        {plainCall(), engine::DelayTime::create(0.1f), plainCall(), engine::MoveBy::create(0.2f, {10, 0}), plainCall()}));
    // Moves the clock by 2 s and runs the loop once, so a single frame covers the full sequence.
    // An instant skipped or run twice by such a jump would change the count of 3.
    m_engine.clock().advanceSeconds(2.0);
    engine::Director::instance().mainLoop();
    EXPECT_EQ(3u, m_listener->m_calls.size());
    EXPECT_FLOAT_EQ(10.0f, m_node->getPosition().x);
}

TEST_F(CompositeActionTest, ASpawnRunsSideBySideForTheLongestDuration)
{
    engine::Spawn* spawn = engine::Spawn::create({engine::MoveBy::create(0.5f, {50, 0}), engine::RotateBy::create(1, 90)});
    // A spawn lasts as long as its longest member: the larger of 0.5 s and 1 s.
    EXPECT_FLOAT_EQ(1.0f, spawn->getDuration());
    m_node->runAction(spawn);
    m_engine.stepFrames(15);
    // At half a second the move is complete, while the rotation is halfway: 45 of 90 degrees.
    EXPECT_FLOAT_EQ(50.0f, m_node->getPosition().x);
    EXPECT_NEAR(45.0f, m_node->getRotation(), 1e-3f);
    m_engine.stepFrames(15);
    // The move that ended early must not cut the spawn short; the rotation still gets its second
    // half.
    EXPECT_NEAR(90.0f, m_node->getRotation(), 1e-3f);
    EXPECT_EQ(0u, m_node->getNumberOfRunningActions());
}

TEST_F(CompositeActionTest, RepeatRunsItsActionTheGivenTimesEachFromItsStart)
{
    // One run takes 0.2 s, or 6 frames, so the three runs end at frames 6, 12 and 18.
    m_node->runAction(engine::Repeat::create(
        engine::Sequence::create({engine::MoveBy::create(0.2f, {10, 0}), plainCall()}), 3));
    m_engine.stepFrames(6);
    EXPECT_EQ(1u, m_listener->m_calls.size());
    EXPECT_FLOAT_EQ(10.0f, m_node->getPosition().x);
    m_engine.stepFrames(12);
    EXPECT_EQ(3u, m_listener->m_calls.size());
    // Each run starts its relative move from where the last one ended: 10, 20, then 30. Restarting
    // from the first position would leave x at 10.
    EXPECT_FLOAT_EQ(30.0f, m_node->getPosition().x);
    // A further second shows that no fourth run follows.
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(3u, m_listener->m_calls.size());

    // An inner action without duration has nothing to wait for, so both runs fall in one frame and
    // the log grows from 3 to 5.
    m_node->runAction(engine::Repeat::create(plainCall(), 2));
    m_engine.stepFrame();
    EXPECT_EQ(5u, m_listener->m_calls.size());
}

TEST_F(CompositeActionTest, RepeatForeverGoesOnUntilStopped)
{
    // The returned pointer is kept because stopAction needs the action itself; the node holds it
    // while it runs.
    engine::Action* forever =
        m_node->runAction(engine::RepeatForever::create(engine::Sequence::create({engine::DelayTime::create(0.5f), plainCall()})));
    m_engine.stepSeconds(2.0);
    // A run of 0.5 s fits four times into 2 s, and the end of each run carries straight on into
    // the next.
    EXPECT_EQ(4u, m_listener->m_calls.size());
    EXPECT_EQ(1u, m_node->getNumberOfRunningActions());
    m_node->stopAction(forever);
    m_engine.stepSeconds(2.0);
    EXPECT_EQ(4u, m_listener->m_calls.size());
    EXPECT_EQ(0u, m_node->getNumberOfRunningActions());
}

TEST_F(CompositeActionTest, InstantActionsShowHidePlaceAndRemoveSelf)
{
    // The delay keeps the sequence running after the first frame, so the check sees Hide take
    // effect at the start and not only when the sequence ends.
    m_node->runAction(engine::Sequence::create({engine::Hide::create(), engine::DelayTime::create(0.1f)}));
    m_engine.stepFrame();
    EXPECT_FALSE(m_node->isVisible());
    // The earlier sequence is still in its delay here; its Hide has already run and must not undo
    // this Show.
    m_node->runAction(engine::Sequence::create({engine::Show::create(), engine::Place::create({7, 8})}));
    m_engine.stepFrame();
    EXPECT_TRUE(m_node->isVisible());
    EXPECT_EQ(engine::Point(7, 8), m_node->getPosition());

    bool destroyed = false;
    Listener* doomed = Listener::create();
    doomed->m_destroyed = &destroyed;
    m_scene->addChild(doomed);
    // The call-back's target is the very node being removed, so node and action hold each other.
    // Removal has to let the action go, or the node would never be freed and the flag would stay
    // false.
    doomed->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), engine::RemoveSelf::create(), engine::CallFunc::create(doomed, engine::callFuncSelector(&Listener::plain))}));
    // The delay ends on the third frame, so two frames leave the node in place.
    m_engine.stepFrames(2);
    EXPECT_FALSE(destroyed);
    m_engine.stepFrame();
    EXPECT_TRUE(destroyed);
    // The listener and the tagged node from the fixture remain.
    EXPECT_EQ(2u, m_scene->getChildrenCount());
}

TEST_F(CompositeActionTest, ACallBackKeepsItsTargetAliveUntilItRunsAndMayRemoveTheNodeItRunsOn)
{
    bool destroyed = false;
    // The card is never added to the scene, so once the autorelease pool lets go, the action is
    // its only owner.
    Listener* card = Listener::create();
    card->m_destroyed = &destroyed;
    m_node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.5f), engine::CallFuncN::create(card, engine::callFuncNSelector(&Listener::removeTarget))}));
    m_engine.stepFrames(5);
    // Several frames have passed since the card was created, so only the action's hold can explain
    // that it still lives.
    EXPECT_FALSE(destroyed);
    EXPECT_NE(nullptr, m_node->getParent());
    // Frame 15 ends the delay. The call frees the node its own action runs on, and the card still
    // writes to its log after that, so the card must be held until the call returns.
    m_engine.stepFrames(10);
    // The call ran (the node left the scene and was freed) and the finished action let the card go.
    EXPECT_EQ(1u, m_scene->getChildrenCount());
    EXPECT_TRUE(destroyed);
}

TEST_F(CompositeActionTest, AStoppedCallBackReleasesItsTargetAndObject)
{
    bool destroyed = false;
    Listener* card = Listener::create();
    card->m_destroyed = &destroyed;
    engine::Integer* object = engine::Integer::create(9);
    // Lets the test read the count after the action has let go; without it the object would be
    // freed along with the action.
    object->retain();
    engine::Action* call = m_node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFuncO::create(card, engine::objectSelector(&Listener::withObject), object)}));
    m_engine.stepFrame();
    EXPECT_FALSE(destroyed);
    // One reference is the test's and one is the action's; the autoreleased one was given up at
    // the end of the frame.
    EXPECT_EQ(2u, object->getReferenceCount());
    // Stopped long before its 1 s delay ends, so the target and object must be released without
    // the call having run.
    m_node->stopAction(call);
    m_engine.stepFrame();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(1u, object->getReferenceCount());
    object->release();
}

TEST_F(CompositeActionTest, AKeptCallBackLetsItsTargetAndObjectGoOnceItHasRun)
{
    bool destroyed = false;
    Listener* card = Listener::create();
    card->m_destroyed = &destroyed;
    engine::Integer* object = engine::Integer::create(9);
    object->retain();
    // The screen keeps the action (to look at it later): that must not keep the card alive.
    engine::Action* call = engine::CallFuncNO::create(card, engine::callFuncNOSelector(&Listener::withNodeAndObject), object);
    // With this reference the action outlives its run, so the card can only be freed if the action
    // drops its target by itself.
    call->retain();
    m_node->runAction(call);
    // The same object goes to a second call-back with a listener that survives, whose log proves
    // that node and object both arrive.
    m_node->runAction(engine::CallFuncNO::create(m_listener, engine::callFuncNOSelector(&Listener::withNodeAndObject), object));
    m_engine.stepFrame();
    EXPECT_EQ((std::vector<std::string>{"node 5 and object"}), m_listener->m_calls);
    EXPECT_TRUE(destroyed);
    // Both actions have given the object up, including the one that is still retained.
    EXPECT_EQ(1u, object->getReferenceCount());
    EXPECT_EQ(1u, call->getReferenceCount());
    call->release();
    object->release();
}

TEST_F(CompositeActionTest, AKeptCallBackActionRunsAgainFromItsStartCallBackIncluded)
{
    // Each case runs the kept action once, then once more (or a clone of it) to its end.
    struct Case {
        const char* name;
        // Frames of the first run: past its end, or stopped midway.
        int firstFrames;
        // Stops the action after the first run's frames, before it could end by itself.
        bool stopAfterFirst;
        // Runs a clone the second time in place of the kept action.
        bool runClone;
        // The log expected after both runs together.
        std::vector<std::string> calls;
    };
    // The move takes 3 frames, so 5 frames run past its end and 1 frame stops at a third of it.
    // The stopped case logs one call, since only its second run gets as far as the call-back.
    const std::vector<Case> cases = {
        {"finished, then run again", 5, false, false, {"node 5", "node 5"}},
        {"stopped midway, then run again", 1, true, false, {"node 5"}},
        {"finished, then its clone run", 5, false, true, {"node 5", "node 5"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        testsupport::LogCapture log;
        m_listener->m_calls.clear();
        m_node->setPosition(engine::Point());
        engine::Action* kept = engine::Sequence::create(
            {engine::MoveBy::create(0.1f, {30, 0}),
             engine::CallFuncN::create(m_listener, engine::callFuncNSelector(&Listener::withNode))});
        // The action must survive the end of its first run to be started again or cloned.
        kept->retain();
        m_node->runAction(kept);
        m_engine.stepFrames(test.firstFrames);
        if (test.stopAfterFirst) m_node->stopAction(kept);
        // The second run starts from here: x is 30 after a finished run, and 10 after one frame of
        // the stopped one. The expected ends are therefore 60 and 40.
        const float firstX = m_node->getPosition().x;
        m_node->runAction(test.runClone ? kept->clone() : kept);
        m_engine.stepFrames(5);
        EXPECT_EQ(test.calls, m_listener->m_calls);
        EXPECT_FLOAT_EQ(firstX + 30.0f, m_node->getPosition().x);
        EXPECT_EQ(0u, m_node->getNumberOfRunningActions());
        // A restart must find its call-back's target again without logging that it was dropped.
        EXPECT_EQ(0u, log.countMentions("dropped"));
        kept->release();
    }
}

TEST_F(CompositeActionTest, AKeptCallBackWhoseTargetWentCallsNothingAndItsCloneHoldsTheTargetItself)
{
    bool destroyed = false;
    Listener* card = Listener::create();
    // The test's own reference keeps the card alive after the first run, when the kept action no
    // longer holds it.
    card->retain();
    card->m_destroyed = &destroyed;
    engine::Action* kept = engine::CallFunc::create(card, engine::callFuncSelector(&Listener::plain));
    kept->retain();
    m_node->runAction(kept);
    m_engine.stepFrame();
    // Between runs the kept action does not hold the card, its clone does.
    engine::Action* copy = kept->clone();
    copy->retain();
    // From here the clone is the card's only owner; the flag below would turn true if the clone
    // had not taken a hold of its own.
    card->release();
    EXPECT_FALSE(destroyed);
    m_node->runAction(copy);
    m_engine.stepFrame();
    // The clone gives the card up after its run although the clone itself is still retained.
    EXPECT_TRUE(destroyed);
    testsupport::LogCapture log;
    // The target is gone by now, so this run has to notice that, log it once and finish, not call
    // into freed memory.
    m_node->runAction(kept);
    m_engine.stepFrame();
    EXPECT_EQ(1u, log.countMentions("nothing is called"));
    EXPECT_EQ(0u, m_node->getNumberOfRunningActions());
    copy->release();
    kept->release();
}

TEST_F(CompositeActionTest, ACallBackInsideARepeatKeepsItsTargetForEveryRun)
{
    bool destroyed = false;
    Listener* card = Listener::create();
    card->m_destroyed = &destroyed;
    // Each run takes 3 frames. The target must not be let go after the first call, because two
    // more runs need it.
    m_node->runAction(engine::Repeat::create(
        engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create(card, engine::callFuncSelector(&Listener::plain))}), 3));
    m_engine.stepFrames(6);
    // Reading the card is allowed here because the third run is still to come and the repeat holds
    // it.
    EXPECT_EQ(2u, card->m_calls.size());
    EXPECT_FALSE(destroyed);
    // The third run ends at frame 9, within these 4 frames, and then the last hold goes.
    m_engine.stepFrames(4);
    EXPECT_TRUE(destroyed);
}

TEST_F(CompositeActionTest, ACallBackThatStopsItsCompositeAndRunsItAgainRestartsItInTheNextFrame)
{
    // Each kind starts with the call-back that restarts it, followed by a move and a plain call.
    const auto makeRestarter = [this](engine::Action** composite) {
        // Takes the address of the composite pointer, because the call-back has to exist before
        // the composite that contains it. The pointer is read only when the call runs, and by then
        // it is filled in.
        return engine::CallFunc::create([this, composite] {
            m_listener->m_calls.push_back("restart");
            // Stops the composite from inside its own step, so the engine must keep it alive until
            // this call is over; the next line starts that same object again.
            m_node->stopAllActions();
            m_node->runAction(*composite);
        });
    };
    // Four ways to wrap the restarting call. In each of them something follows it, so a composite
    // that carried on after being stopped would show up in the log or in the node's position.
    const std::vector<std::function<engine::Action*(engine::FiniteTimeAction*)>> kinds = {
        [this](engine::FiniteTimeAction* restart) {
            return engine::Sequence::create({restart, engine::MoveBy::create(1.0f, {30, 0}), plainCall()});
        },
        [this](engine::FiniteTimeAction* restart) {
            return engine::Spawn::create({restart, engine::MoveBy::create(1.0f, {30, 0}), plainCall()});
        },
        [this](engine::FiniteTimeAction* restart) {
            return engine::Repeat::create(engine::Sequence::create({restart, plainCall()}), 3);
        },
        [this](engine::FiniteTimeAction* restart) {
            return engine::RepeatForever::create(engine::Sequence::create({restart, plainCall()}));
        },
    };
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        SCOPED_TRACE(kind);
        m_listener->m_calls.clear();
        m_node->setPosition(engine::Point());
        // Null until the next line assigns it. It must stay in scope as long as the call-back can
        // run, since the lambda holds its address.
        engine::Action* composite = nullptr;
        composite = kinds[kind](makeRestarter(&composite));
        m_node->runAction(composite);
        m_engine.stepFrame();
        // The stopped composite went no further in the frame that stopped it.
        EXPECT_EQ((std::vector<std::string>{"restart"}), m_listener->m_calls);
        EXPECT_FLOAT_EQ(0.0f, m_node->getPosition().x);
        // The restarted composite counts as running but waits for the next frame; taking its first
        // step at once would restart it without end.
        EXPECT_EQ(1u, m_node->getNumberOfRunningActions());
        m_engine.stepFrame();
        EXPECT_EQ((std::vector<std::string>{"restart", "restart"}), m_listener->m_calls);
        // Ends the cycle before composite goes out of scope and the next kind uses the node.
        m_node->stopAllActions();
    }
}

} // namespace
