/*
 * Checks when timers, per-frame updates and actions run, down to the exact frame. The fixture runs
 * a scene with one recording node; tests schedule selectors on it, step frames of a thirtieth of a
 * second and count the recorded calls. A timer is tied to its node: it waits while the node is
 * paused or off the tree, and goes with cleanup or the node's destruction. One group repeats its
 * checks with the start made from different points of the frame, and two tests use a scheduler of
 * their own.
 */
#include "support/EngineHarness.h"

#include "engine/actions/MoveBy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Records the arguments of its selectors; some of them unschedule or reschedule themselves.
class TimedNode : public engine::Node {
public:
    static TimedNode* create() { return engine::createAutoreleased<TimedNode>(); }
    void tick(float dt) { m_ticks.push_back(dt); }
    void other(float) { ++m_others; }
    void tickOnceThenStop(float dt)
    {
        m_ticks.push_back(dt);
        // Drops the timer whose call is still on the stack.
        unschedule(engine::scheduleSelector(&TimedNode::tickOnceThenStop));
    }
    void stopEverything(float)
    {
        ++m_others;
        // Also drops timers that are due later in the same pass, not just the one running.
        unscheduleAllSelectors();
    }
    void rescheduleSelf(float dt)
    {
        m_ticks.push_back(dt);
        // Replaces the timer that is running now, so each call starts a new interval of one
        // second.
        schedule(engine::scheduleSelector(&TimedNode::rescheduleSelf), 1.0f);
    }
    void scheduleAnotherNow(float)
    {
        // A zero delay asked for during a pass has to wait for the next one; otherwise a timer
        // that reschedules itself could keep a single pass from ending.
        scheduleOnce(engine::scheduleSelector(&TimedNode::other), 0.0f);
    }
    // m_work must be set first, since calling an empty std::function throws.
    void runWork(float) { m_work(); }
    void update(float dt) override { m_updates.push_back(dt); }

    std::function<void()> m_work;
    std::vector<float> m_ticks;
    std::vector<float> m_updates;
    int m_others = 0;
};

class SchedulerTest : public ::testing::Test {
protected:
    // m_engine is declared first, so the engine is up before this body uses it. The two pointers
    // hold no reference: the node lives through its place in the scene.
    SchedulerTest()
    {
        m_scene = m_engine.runScene(engine::Scene::create());
        m_node = TimedNode::create();
        m_scene->addChild(m_node);
    }

    testsupport::EngineHarness m_engine;
    engine::Scene* m_scene = nullptr;
    TimedNode* m_node = nullptr;
};

TEST_F(SchedulerTest, ARepeatingSelectorFirstRunsOneIntervalAfterScheduling)
{
    m_node->schedule(engine::scheduleSelector(&TimedNode::tick), 1.0f);
    // 30 frames make one second. Frame 30 must fire even though thirty float frame times need not
    // add up to exactly 1.
    m_engine.stepFrames(29);
    EXPECT_TRUE(m_node->m_ticks.empty());
    m_engine.stepFrame();
    ASSERT_EQ(1u, m_node->m_ticks.size());
    // The selector gets the time since it was scheduled, not the length of one frame.
    EXPECT_NEAR(1.0f, m_node->m_ticks[0], 1e-4f);
    m_engine.stepSeconds(2.0);
    EXPECT_EQ(3u, m_node->m_ticks.size());
}

TEST_F(SchedulerTest, AZeroDelayOneShotRunsInTheNextFrameNeverInsideTheCallOrThePassRunning)
{
    m_node->scheduleOnce(engine::scheduleSelector(&TimedNode::tick), 0.0f);
    EXPECT_TRUE(m_node->m_ticks.empty());
    m_engine.stepFrame();
    EXPECT_EQ(1u, m_node->m_ticks.size());
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, m_node->m_ticks.size());

    m_node->scheduleOnce(engine::scheduleSelector(&TimedNode::scheduleAnotherNow), 0.0f);
    m_engine.stepFrame();
    EXPECT_EQ(0, m_node->m_others);
    m_engine.stepFrame();
    EXPECT_EQ(1, m_node->m_others);
}

TEST_F(SchedulerTest, AOneShotWithADelayRunsOnceAfterIt)
{
    m_node->scheduleOnce(engine::scheduleSelector(&TimedNode::tick), 0.6f);
    // 0.6 s is 18 frames of 1/30 s: nothing after 17, one call in the next.
    m_engine.stepFrames(17);
    EXPECT_TRUE(m_node->m_ticks.empty());
    m_engine.stepFrame();
    EXPECT_EQ(1u, m_node->m_ticks.size());
    m_engine.stepSeconds(5.0);
    EXPECT_EQ(1u, m_node->m_ticks.size());
    EXPECT_FALSE(m_node->isScheduled(engine::scheduleSelector(&TimedNode::tick)));
}

TEST_F(SchedulerTest, EveryFrameUpdateGetsTheFrameTime)
{
    m_node->scheduleUpdate();
    m_engine.stepFrames(3);
    ASSERT_EQ(3u, m_node->m_updates.size());
    for (float dt : m_node->m_updates) EXPECT_NEAR(1.0f / 30.0f, dt, 1e-5f);
    m_node->unscheduleUpdate();
    m_engine.stepFrames(3);
    EXPECT_EQ(3u, m_node->m_updates.size());
}

// Where in the frame cycle a schedule or an action is started.
enum class Origin { BetweenFrames, QueuedWork, AnotherTimer };

// Repeats the timing checks for starts made inside a frame. The frame that runs the start must not
// count towards the interval, or a one-second timer would fire after 29 further frames instead of
// 30.
class StartedWithinAFrameTest : public SchedulerTest, public ::testing::WithParamInterface<Origin> {
protected:
    // Runs `work` from the origin and returns at the moment it ran: between frames at once, else
    // after the frame whose queued work or timer step ran it.
    void startFrom(std::function<void()> work)
    {
        switch (GetParam()) {
        // Nothing is stepped here, so for each origin the caller's next step is the first full
        // frame after the start.
        case Origin::BetweenFrames:
            work();
            return;
        case Origin::QueuedWork:
            engine::MainThreadQueue::instance().post(std::move(work));
            break;
        case Origin::AnotherTimer:
            m_node->m_work = std::move(work);
            m_node->scheduleOnce(engine::scheduleSelector(&TimedNode::runWork), 0.0f);
            break;
        }
        m_engine.stepFrame();
    }
};

TEST_P(StartedWithinAFrameTest, ARepeatingSelectorFirstRunsExactlyOneIntervalLater)
{
    startFrom([this] { m_node->schedule(engine::scheduleSelector(&TimedNode::tick), 1.0f); });
    m_engine.stepFrames(29);
    EXPECT_TRUE(m_node->m_ticks.empty());
    m_engine.stepFrame();
    ASSERT_EQ(1u, m_node->m_ticks.size());
    EXPECT_NEAR(1.0f, m_node->m_ticks[0], 1e-4f);
}

TEST_P(StartedWithinAFrameTest, AZeroDelayOneShotRunsInTheNextFrame)
{
    startFrom([this] { m_node->scheduleOnce(engine::scheduleSelector(&TimedNode::tick), 0.0f); });
    EXPECT_TRUE(m_node->m_ticks.empty());
    m_engine.stepFrame();
    ASSERT_EQ(1u, m_node->m_ticks.size());
    EXPECT_NEAR(1.0f / 30.0f, m_node->m_ticks[0], 1e-5f);
}

TEST_P(StartedWithinAFrameTest, AnActionEndsExactlyItsDurationLater)
{
    // 30 units in one second is 1 unit per frame, so the node is at 29 after 29 frames with the
    // action still listed. Frame 30 lands on 30 and removes the action.
    startFrom([this] { m_node->runAction(engine::MoveBy::create(1.0f, {30, 0})); });
    EXPECT_FLOAT_EQ(0.0f, m_node->getPosition().x);
    m_engine.stepFrame();
    EXPECT_NEAR(1.0f, m_node->getPosition().x, 1e-4f);
    m_engine.stepFrames(28);
    EXPECT_NEAR(29.0f, m_node->getPosition().x, 1e-3f);
    EXPECT_EQ(1u, m_node->getNumberOfRunningActions());
    m_engine.stepFrame();
    EXPECT_FLOAT_EQ(30.0f, m_node->getPosition().x);
    EXPECT_EQ(0u, m_node->getNumberOfRunningActions());
}

// Runs each TEST_P above once per origin. The function names the runs after the origin, where the
// default would be an index.
INSTANTIATE_TEST_SUITE_P(EveryOrigin, StartedWithinAFrameTest,
                         ::testing::Values(Origin::BetweenFrames, Origin::QueuedWork, Origin::AnotherTimer),
                         [](const ::testing::TestParamInfo<Origin>& info) {
                             switch (info.param) {
                             case Origin::BetweenFrames: return "BetweenFrames";
                             case Origin::QueuedWork: return "QueuedWork";
                             case Origin::AnotherTimer: return "AnotherTimer";
                             }
                             return "";
                         });

TEST_F(SchedulerTest, SelectorsUnscheduleThemselvesOrAllOfTheirNodeFromInside)
{
    // An interval of 0 means every frame, so without the unschedule three frames would give three
    // ticks.
    m_node->schedule(engine::scheduleSelector(&TimedNode::tickOnceThenStop), 0.0f);
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, m_node->m_ticks.size());

    // Both timers are due in the third frame. stopEverything was scheduled first and runs first,
    // so tick must be skipped: m_ticks still holds just the entry from above.
    m_node->schedule(engine::scheduleSelector(&TimedNode::stopEverything), 0.1f);
    m_node->schedule(engine::scheduleSelector(&TimedNode::tick), 0.1f);
    m_engine.stepFrames(3);
    EXPECT_EQ(1, m_node->m_others);
    EXPECT_EQ(1u, m_node->m_ticks.size());
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(1, m_node->m_others);
}

TEST_F(SchedulerTest, SchedulingAScheduledSelectorReplacesItWithAFreshPhase)
{
    m_node->schedule(engine::scheduleSelector(&TimedNode::tick), 1.0f);
    m_engine.stepFrames(20);
    // The 20 elapsed frames, about 0.67 s, already exceed the new interval, so keeping the old
    // phase would fire too early. With a fresh one the tick comes in frame 15.
    m_node->schedule(engine::scheduleSelector(&TimedNode::tick), 0.5f);
    EXPECT_EQ(1u, engine::Director::instance().getScheduler().timerCount(m_node));
    m_engine.stepFrames(14);
    EXPECT_TRUE(m_node->m_ticks.empty());
    m_engine.stepFrame();
    EXPECT_EQ(1u, m_node->m_ticks.size());

    m_node->unschedule(engine::scheduleSelector(&TimedNode::tick));
    m_node->schedule(engine::scheduleSelector(&TimedNode::rescheduleSelf), 1.0f);
    m_engine.stepSeconds(3.0);
    // The one tick from before plus three, one for each second.
    EXPECT_EQ(4u, m_node->m_ticks.size());
}

TEST_F(SchedulerTest, OffStageSchedulesWaitExitPausesWithTheRemainingTimeAndCleanupDrops)
{
    // Kept by the test while it is off the tree.
    TimedNode* offStage = TimedNode::create();
    offStage->retain();
    offStage->scheduleOnce(engine::scheduleSelector(&TimedNode::tick), 1.0f);
    m_engine.stepSeconds(2.0);
    EXPECT_TRUE(offStage->m_ticks.empty());
    m_scene->addChild(offStage);
    // 15 frames use up half of the one-second delay. Removal without cleanup keeps the rest, and
    // the 5 seconds off the tree do not count, so the call is due 15 frames after the node is
    // added again.
    m_engine.stepFrames(15);
    m_scene->removeChild(offStage, engine::Cleanup::No);
    m_engine.stepSeconds(5.0);
    EXPECT_TRUE(offStage->m_ticks.empty());
    m_scene->addChild(offStage);
    m_engine.stepFrames(14);
    EXPECT_TRUE(offStage->m_ticks.empty());
    m_engine.stepFrame();
    EXPECT_EQ(1u, offStage->m_ticks.size());

    offStage->scheduleOnce(engine::scheduleSelector(&TimedNode::tick), 0.0f);
    // Removal with the default argument cleans up, so the timer is dropped and adding the node
    // again does not bring it back.
    offStage->removeFromParent();
    m_scene->addChild(offStage);
    m_engine.stepFrames(2);
    EXPECT_EQ(1u, offStage->m_ticks.size());
    offStage->release();
}

TEST_F(SchedulerTest, PausingANodeSuspendsOnlyItsOwnSchedules)
{
    TimedNode* child = TimedNode::create();
    m_node->addChild(child);
    m_node->schedule(engine::scheduleSelector(&TimedNode::tick), 0.0f);
    child->schedule(engine::scheduleSelector(&TimedNode::tick), 0.0f);
    m_node->pause();
    m_engine.stepFrames(3);
    EXPECT_TRUE(m_node->m_ticks.empty());
    EXPECT_EQ(3u, child->m_ticks.size());
    m_node->resume();
    m_engine.stepFrame();
    // Frames missed during the pause are not made up: one tick, not four.
    EXPECT_EQ(1u, m_node->m_ticks.size());
}

TEST_F(SchedulerTest, ANodePausedBeforeItHasTimersHoldsThoseItIsGivenLater)
{
    m_node->pause();
    m_node->schedule(engine::scheduleSelector(&TimedNode::tick), 0.0f);
    m_engine.stepFrames(3);
    EXPECT_TRUE(m_node->m_ticks.empty());

    // Its entry goes with its last timer; the node stays paused all the same.
    m_node->unscheduleAllSelectors();
    m_node->scheduleOnce(engine::scheduleSelector(&TimedNode::other), 0.0f);
    m_engine.stepFrames(3);
    EXPECT_EQ(0, m_node->m_others);
    EXPECT_TRUE(m_node->isPaused());

    m_node->resume();
    m_engine.stepFrames(2);
    EXPECT_EQ(1, m_node->m_others);

    // Resumed off stage, it still waits for the enter.
    TimedNode* offStage = TimedNode::create();
    offStage->retain();
    offStage->pause();
    offStage->resume();
    offStage->schedule(engine::scheduleSelector(&TimedNode::tick), 0.0f);
    m_engine.stepFrames(2);
    EXPECT_TRUE(offStage->m_ticks.empty());
    m_scene->addChild(offStage);
    // The scene now keeps the node alive, so the test's own reference can go.
    offStage->release();
    m_engine.stepFrames(2);
    EXPECT_EQ(2u, offStage->m_ticks.size());
}

TEST_F(SchedulerTest, ARemovedAndFreedNodeLeavesNoTimerBehind)
{
    TimedNode* doomed = TimedNode::create();
    m_scene->addChild(doomed);
    doomed->schedule(engine::scheduleSelector(&TimedNode::tick), 0.0f);
    // Removal without cleanup leaves the timer in place, so it has to go when the node is freed.
    doomed->removeFromParent(engine::Cleanup::No);
    m_engine.stepFrames(2);
    EXPECT_EQ(0u, engine::Director::instance().getScheduler().timerCount(doomed));
}

// The sanitizer reports the use of the freed node when its emptied entry is still run.
TEST_F(SchedulerTest, ANodeThatUnscheduledItsTimersOneByOneIsNotVisitedOnceFreed)
{
    TimedNode* doomed = TimedNode::create();
    m_scene->addChild(doomed);
    doomed->scheduleUpdate();
    doomed->schedule(engine::scheduleSelector(&TimedNode::tick), 0.0f);
    // A second, live target gives the pass something to visit beside the emptied entry; its three
    // ticks at the end show that the pass went on.
    m_node->schedule(engine::scheduleSelector(&TimedNode::tick), 0.0f);
    m_engine.stepFrame();
    doomed->unscheduleUpdate();
    doomed->unschedule(engine::scheduleSelector(&TimedNode::tick));
    doomed->removeFromParent(engine::Cleanup::No);
    m_node->m_ticks.clear();
    m_engine.stepFrames(3);
    EXPECT_EQ(3u, m_node->m_ticks.size());
}

// Drops its own timers from inside one and schedules another, paused, in the same call.
class StartingOver : public engine::Ref {
public:
    bool init(engine::Scheduler& scheduler)
    {
        m_scheduler = &scheduler;
        return true;
    }
    void first(float)
    {
        ++m_firsts;
        // Runs inside this target's own timer. The entry being dropped was running, while the
        // timer scheduled next is asked for as paused.
        m_scheduler->unscheduleAllForTarget(this);
        m_scheduler->schedule(this, engine::scheduleSelector(&StartingOver::second), 0.0f, true);
    }
    void second(float) { ++m_seconds; }

    engine::Scheduler* m_scheduler = nullptr;
    int m_firsts = 0;
    int m_seconds = 0;
};

TEST(SchedulerEntryTest, ATargetDroppedAndScheduledAgainInsideThePassTakesTheNewPausedState)
{
    engine::Scheduler scheduler;
    auto* target = engine::createAutoreleased<StartingOver>(scheduler);
    scheduler.schedule(target, engine::scheduleSelector(&StartingOver::first), 0.0f, false);
    // The first update runs first(); the other two would run second() if the old entry's running
    // state were carried over to the new one.
    for (int frame = 0; frame < 3; ++frame) scheduler.update(0.1f);
    EXPECT_EQ(1, target->m_firsts);
    EXPECT_EQ(0, target->m_seconds);
    EXPECT_TRUE(scheduler.isTargetPaused(target));
    scheduler.resumeTarget(target);
    scheduler.update(0.1f);
    EXPECT_EQ(1, target->m_seconds);
    // No frame step drains the pool here, so the test does it itself, after the scheduler has
    // dropped its timers for the target.
    scheduler.unscheduleAll();
    engine::AutoreleasePool::current().drain();
}

// A node kept by two schedulers: each finds its own timers (the one scheduled second by look-up),
// pausing or dropping them in one leaves the other's, and the node outlives the one that goes.
TEST_F(SchedulerTest, ANodeOnTwoSchedulersKeepsTheirTimersApart)
{
    {
        // The inner scope destroys this scheduler while it still has a timer for m_node; the tick
        // in the frame after it shows that the director's timer goes on.
        engine::Scheduler local;
        local.schedule(m_node, engine::scheduleSelector(&TimedNode::other), 0.0f, false);
        m_node->schedule(engine::scheduleSelector(&TimedNode::tick), 0.0f);
        // The node asks the director's scheduler, so it does not see the timer kept in local.
        EXPECT_TRUE(m_node->isScheduled(engine::scheduleSelector(&TimedNode::tick)));
        EXPECT_FALSE(m_node->isScheduled(engine::scheduleSelector(&TimedNode::other)));
        EXPECT_EQ(1u, local.timerCount(m_node));
        local.pauseTarget(m_node);
        local.update(0.1f);
        m_engine.stepFrame();
        EXPECT_EQ(0, m_node->m_others);
        EXPECT_EQ(1u, m_node->m_ticks.size());
        local.resumeTarget(m_node);
        local.update(0.1f);
        EXPECT_EQ(1, m_node->m_others);
        // Clears the node's timers on the director's side; the one in local stays.
        m_node->unscheduleAllSelectors();
        EXPECT_EQ(1u, local.timerCount(m_node));
        m_node->schedule(engine::scheduleSelector(&TimedNode::tick), 0.0f);
    }
    m_engine.stepFrame();
    EXPECT_EQ(2u, m_node->m_ticks.size());
    m_node->removeFromParent();
    m_engine.stepFrame();
}

} // namespace
