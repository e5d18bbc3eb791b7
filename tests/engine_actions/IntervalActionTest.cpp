/*
 * Checks actions that spread a change over time: moves, scales, rotations, fades, tints, eases,
 * blinks and the liquid grid effect. Each test puts fresh nodes into a running scene, starts
 * actions on them, steps a set number of frames and reads the node or the action back. Thirty
 * frames make one second, so a one-second action is halfway at frame 15. Besides the values, the
 * tests check how an action lives: its first step comes in the frame after runAction, and it
 * leaves the node's running actions when it ends.
 */
#include "ActionTestNodes.h"
#include "support/EngineHarness.h"

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Blink.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Liquid.h"
#include "engine/actions/ReverseTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/TintTo.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using actiontests::ColoredNode;

// One row of the table below: prepare sets the node's start state, make creates a one-second
// action, and read turns the property in question into a single number.
struct IntervalCase {
    const char* name;
    std::function<void(ColoredNode*)> prepare;
    std::function<engine::Action*()> make;
    std::function<float(ColoredNode*)> read;
    // Expected values after 15 and 30 frames, in the unit that read returns.
    float atHalf;
    float atEnd;
};

class IntervalActionTest : public ::testing::Test {
protected:
    // The engine member is built first, so a scene can be run on it here; addNode relies on that
    // scene.
    IntervalActionTest() { m_scene = m_engine.runScene(engine::Scene::create()); }

    // Gives each case its own node at default state, so earlier actions cannot affect it. The
    // scene owns the node, and the caller gets a plain pointer.
    ColoredNode* addNode()
    {
        ColoredNode* node = ColoredNode::create();
        m_scene->addChild(node);
        return node;
    }

    testsupport::EngineHarness m_engine;
    engine::Scene* m_scene = nullptr;
};

TEST_F(IntervalActionTest, EachKindReachesItsMiddleAndItsEnd)
{
    const auto x = [](ColoredNode* node) { return node->getPosition().x; };
    // Some rows need a word. Rotating from 350 to 30 takes the short way, +40, and so ends at 390
    // without wrapping. Fade in ignores the prepared 200 and starts from 0. The tint reads red
    // plus blue in thousandths, so red 200 with blue 55 gives 200.055. Ease in at rate 2 gives 0.5
    // squared, or 25 of 100, ease out gives the square root of 0.5, and back out is already past
    // its target at the middle.
    const IntervalCase cases[] = {
        {"move to", [](ColoredNode* n) { n->setPosition(20, 0); }, [] { return engine::MoveTo::create(1, {120, 0}); }, x, 70, 120},
        {"move by", [](ColoredNode* n) { n->setPosition(20, 0); }, [] { return engine::MoveBy::create(1, {-40, 0}); }, x, 0, -20},
        {"scale to", [](ColoredNode* n) { n->setScale(0.5f); }, [] { return engine::ScaleTo::create(1, 1.5f); },
         [](ColoredNode* n) { return n->getScaleY(); }, 1.0f, 1.5f},
        {"scale to x y", [](ColoredNode*) {}, [] { return engine::ScaleTo::create(1, 3.0f, 2.0f); },
         [](ColoredNode* n) { return n->getScaleX(); }, 2.0f, 3.0f},
        {"scale by", [](ColoredNode* n) { n->setScale(2.0f); }, [] { return engine::ScaleBy::create(1, 2.0f); },
         [](ColoredNode* n) { return n->getScale(); }, 3.0f, 4.0f},
        {"rotate by", [](ColoredNode* n) { n->setRotation(10); }, [] { return engine::RotateBy::create(1, 360); },
         [](ColoredNode* n) { return n->getRotation(); }, 190, 370},
        {"rotate to the short way", [](ColoredNode* n) { n->setRotation(350); }, [] { return engine::RotateTo::create(1, 30); },
         [](ColoredNode* n) { return n->getRotation(); }, 370, 390},
        {"fade to", [](ColoredNode* n) { n->setOpacity(200); }, [] { return engine::FadeTo::create(1, 100); },
         [](ColoredNode* n) { return static_cast<float>(n->getOpacity()); }, 150, 100},
        {"fade in", [](ColoredNode* n) { n->setOpacity(200); }, [] { return engine::FadeIn::create(1); },
         [](ColoredNode* n) { return static_cast<float>(n->getOpacity()); }, 128, 255},
        {"fade out", [](ColoredNode*) {}, [] { return engine::FadeOut::create(1); },
         [](ColoredNode* n) { return static_cast<float>(n->getOpacity()); }, 128, 0},
        {"tint", [](ColoredNode* n) { n->setColor({0, 100, 255}); }, [] { return engine::TintTo::create(1, {200, 100, 55}); },
         [](ColoredNode* n) { return n->getColor().r + n->getColor().b / 1000.0f; }, 100.155f, 200.055f},
        {"ease in", [](ColoredNode*) {}, [] { return engine::EaseIn::create(engine::MoveTo::create(1, {100, 0}), 2); }, x, 25, 100},
        {"ease out", [](ColoredNode*) {}, [] { return engine::EaseOut::create(engine::MoveTo::create(1, {100, 0}), 2); }, x,
         70.7107f, 100},
        {"ease in and out", [](ColoredNode*) {}, [] { return engine::EaseInOut::create(engine::MoveTo::create(1, {100, 0}), 3); },
         x, 50, 100},
        {"back out", [](ColoredNode*) {}, [] { return engine::EaseBackOut::create(engine::MoveTo::create(1, {100, 0})); }, x,
         108.7698f, 100},
    };
    for (const IntervalCase& c : cases) {
        ColoredNode* node = addNode();
        c.prepare(node);
        node->runAction(c.make());
        m_engine.stepFrames(15);
        // The loose tolerance allows for rounding to whole bytes: half of 255 is 127.5, and the
        // table expects 128. The end value is held to a far tighter one.
        EXPECT_NEAR(c.atHalf, c.read(node), 0.6f) << c.name;
        m_engine.stepFrames(15);
        EXPECT_NEAR(c.atEnd, c.read(node), 1e-3f) << c.name;
        EXPECT_EQ(0u, node->getNumberOfRunningActions()) << c.name;
    }
}

TEST_F(IntervalActionTest, MoveScaleAndRotateToEndExactlyOnTheirTargets)
{
    // Values a layout file or a screen would give; start + (target - start) x 1 misses several.
    const float starts[] = {0.1f, 13.7f, -33.3f, 217.9f, 0.7f};
    // Every start is paired with every target, so the 25 pairs include rises, falls, sign changes
    // and an angle beyond a full turn.
    const float targets[] = {120.3f, 0.3f, 66.6f, -5.1f, 479.9f};
    for (float start : starts) {
        for (float target : targets) {
            ColoredNode* node = addNode();
            node->setPosition(start, -start);
            node->setScale(start / 100.0f);
            node->setRotation(start);
            // The three actions run side by side on one node and must not disturb each other, as
            // each writes a different property.
            node->runAction(engine::MoveTo::create(0.5f, {target, target * 0.5f}));
            // Wrapped in an ease to show that the ease, too, hands on a final progress that lands
            // exactly on the target.
            node->runAction(engine::EaseInOut::create(engine::ScaleTo::create(0.5f, target / 100.0f), 2));
            node->runAction(engine::RotateTo::create(0.5f, target));
            m_engine.stepFrames(15);
            ASSERT_EQ(0u, node->getNumberOfRunningActions());
            // Compared for equality and not within a tolerance: a layout that reads the position
            // back should get precisely the number it asked for.
            EXPECT_EQ(engine::Point(target, target * 0.5f), node->getPosition()) << start << " to " << target;
            EXPECT_EQ(target / 100.0f, node->getScaleX()) << start << " to " << target;
            EXPECT_EQ(target / 100.0f, node->getScaleY()) << start << " to " << target;
            // The short way round may add or take a whole turn, never a fraction of a degree.
            const float turns = (node->getRotation() - target) / 360.0f;
            EXPECT_EQ(std::round(turns), turns) << start << " to " << target;
        }
    }
}

TEST_F(IntervalActionTest, FadesAndTintsUnderAnOvershootingEaseStopAtTheBytesEnds)
{
    ColoredNode* node = addNode();
    // The start values lie at the ends of the byte range, so the overshoot pushes opacity and red
    // above 255 and green below 0.
    node->setOpacity(0);
    node->setColor({0, 255, 128});
    // At progress 0.4 the ease gives about 1.03, which makes the opacity about 262. Stored in a
    // byte without a limit, that would wrap round to 6.
    node->runAction(engine::EaseBackOut::create(engine::FadeTo::create(1, 255)));
    node->runAction(engine::EaseBackOut::create(engine::TintTo::create(1, {255, 0, 128})));
    std::vector<int> opacities;
    for (int frame = 0; frame < 30; ++frame) {
        m_engine.stepFrame();
        opacities.push_back(node->getOpacity());
        // Never a flash back to dark: the back-out passes 255 and comes back to it.
        if (frame > 10) {
            EXPECT_EQ(255, node->getOpacity()) << "frame " << frame;
            EXPECT_EQ(255, node->getColor().r) << "frame " << frame;
            EXPECT_EQ(0, node->getColor().g) << "frame " << frame;
        }
    }
    // The opacity may only rise or stay level over all 30 frames, which also covers the early ones
    // that the loop does not compare with 255.
    EXPECT_TRUE(std::is_sorted(opacities.begin(), opacities.end()));
}

TEST_F(IntervalActionTest, TheLiquidRippleAndItsReverseRunTheirTimeAndLeaveTheTreeAlone)
{
    // The skill screen's grid icon: scale to 1, a reversed ripple of 6 s, scale to 1, forever.
    ColoredNode* icon = addNode();
    icon->setScale(1.2f);
    icon->setPosition(100, 200);
    // A child gives the test something to notice if the effect were to rearrange the node's tree.
    icon->addChild(engine::Node::create());
    engine::Liquid* ripple = engine::Liquid::create(6.0f, engine::Size(2, 3), 2, 5.0f);
    ASSERT_NE(ripple, nullptr);
    EXPECT_EQ(ripple->getGridSize(), engine::Size(2, 3));
    EXPECT_EQ(ripple->getWaves(), 2u);
    EXPECT_FLOAT_EQ(ripple->getAmplitude(), 5.0f);
    // Reversing keeps the duration, so one round of the sequence below lasts 0.1 + 6 + 0.1 = 6.2
    // s.
    engine::ActionInterval* backwards = ripple->reverse();
    EXPECT_FLOAT_EQ(backwards->getDuration(), 6.0f);
    icon->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 1.0f), backwards, engine::ScaleTo::create(0.1f, 1.0f)})));

    // Stops 1.5 s into the ripple, when the first scale from 1.2 to 1 is over and must have ended
    // exactly on 1.
    m_engine.stepSeconds(0.1 + 1.5);
    EXPECT_EQ(icon->getScale(), 1.0f);
    // The total is now 6.3 s, which is 0.1 s into the second round, so the step from one round to
    // the next is covered as well.
    m_engine.stepSeconds(4.5 + 0.1 + 0.1);
    EXPECT_EQ(icon->getPosition(), engine::Point(100, 200));
    EXPECT_EQ(icon->getScale(), 1.0f);
    EXPECT_EQ(icon->getRotation(), 0.0f);
    EXPECT_EQ(icon->getChildrenCount(), 1u);
    // The repeating action counts as one, however many steps it has inside.
    EXPECT_EQ(icon->getNumberOfRunningActions(), 1u);
    // A grid with no columns is refused: create returns null, so callers with variable sizes must
    // check the result.
    EXPECT_EQ(engine::Liquid::create(1.0f, engine::Size(0, 3), 2, 5.0f), nullptr);
}

TEST_F(IntervalActionTest, TheLiquidRippleSwingsTheInnerCornersOfItsGridWhileItRunsOnItsNode)
{
    ColoredNode* node = addNode();
    engine::Liquid* ripple = engine::Liquid::create(6.0f, engine::Size(2, 3), 2, 5.0f);
    // The ripple is read while it runs and released by the test at the end, so the test holds its
    // own reference.
    ripple->retain();
    EXPECT_EQ(node->getGridEffect(), nullptr);
    node->runAction(ripple);
    m_engine.stepSeconds(1.5);
    // The node points to the ripple as its grid effect only while the ripple runs; it was null
    // before and is null again after the end.
    EXPECT_EQ(node->getGridEffect(), ripple);

    // 2 columns by 3 rows over the window: six tiles, row by row from the bottom-left.
    const engine::Size window(480, 720);
    const std::vector<engine::GridQuad> quads = ripple->gridQuads(window);
    ASSERT_EQ(quads.size(), 6u);
    constexpr float kTurn = 6.28318530718f;
    // The phase is read from the action, so the expected corners follow its actual progress. At a
    // phase of 0.25 with 2 waves the angle is half a turn.
    const float angle = kTurn * 2.0f * ripple->getPhase();
    // Each corner: its place on the window (at rest), its texture point, and its swing.
    const auto expectCorner = [&](const engine::GridVertex& vertex, int column, int row) {
        const float restX = 240.0f * float(column);
        const float restY = 240.0f * float(row);
        // Of the 12 grid corners only two lie off the window's border: column 1 in rows 1 and 2.
        // The others must stay at rest, or the picture would pull away from the window's edges.
        const bool inner = column == 1 && row > 0 && row < 3;
        // The horizontal swing depends on the corner's height, and the vertical one on its
        // horizontal place. With the angle at half a turn, row 1 gives 5 x sin(300 degrees), about
        // -4.33, and row 2 gives about +4.33.
        const float dx = inner ? 5.0f * std::sin(angle + kTurn * restY / 720.0f) : 0.0f;
        const float dy = inner ? 5.0f * std::sin(angle + kTurn * restX / 480.0f) : 0.0f;
        EXPECT_NEAR(vertex.position.x, restX + dx, 1e-3f) << column << "," << row;
        EXPECT_NEAR(vertex.position.y, restY + dy, 1e-3f) << column << "," << row;
        // Texture points stay at their resting fractions while the positions move; that difference
        // is what bends the picture.
        EXPECT_FLOAT_EQ(vertex.texCoord.x, float(column) / 2.0f);
        EXPECT_FLOAT_EQ(vertex.texCoord.y, float(row) / 3.0f);
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Quads are stored row by row with two to a row, so column 1 of row 2 is at index 5.
            // The corners within a quad go bottom-left, bottom-right, top-left, top-right.
            const engine::GridQuad& quad = quads[std::size_t(row * 2 + column)];
            expectCorner(quad[0], column, row);
            expectCorner(quad[1], column + 1, row);
            expectCorner(quad[2], column, row + 1);
            expectCorner(quad[3], column + 1, row + 1);
        }
    }
    // The inner corners really swing at this phase, and differently from each other.
    EXPECT_GT(std::fabs(quads[0][3].position.x - 240.0f), 0.5f);
    EXPECT_NE(quads[0][3].position.x, quads[2][3].position.x);

    // Brings the total to 6.5 s, past the ripple's 6 s, so the node must have given the effect up.
    m_engine.stepSeconds(5.0);
    EXPECT_EQ(node->getGridEffect(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    ripple->release();
}

TEST_F(IntervalActionTest, AReversedActionRunsFromItsEndToItsStart)
{
    ColoredNode* node = addNode();
    engine::Liquid* ripple = engine::Liquid::create(3.0f, engine::Size(2, 3), 2, 5.0f);
    // The phase is read after the reversing action has ended and let the ripple go.
    ripple->retain();
    node->runAction(engine::ReverseTime::create(ripple));
    m_engine.stepSeconds(0.75);
    // A quarter of the 3 s has passed, so the inner action stands at 1 - 0.25 = 0.75.
    EXPECT_NEAR(ripple->getPhase(), 0.75f, 1e-4f);
    m_engine.stepSeconds(2.25);
    // At the end the inner action is back at its start.
    EXPECT_NEAR(ripple->getPhase(), 0.0f, 1e-4f);
    ripple->release();
}

TEST_F(IntervalActionTest, ANewActionTakesItsFirstStepInTheNextFrameAndZeroLengthPlacesAtOnce)
{
    ColoredNode* node = addNode();
    // A zero duration must not lead to a division by zero: the action goes straight to its end on
    // its first step.
    node->runAction(engine::MoveTo::create(0, {40, 60}));
    node->runAction(engine::FadeOut::create(0));
    // runAction only registers the actions; the node is untouched until a frame is stepped.
    EXPECT_EQ(engine::Point(0, 0), node->getPosition());
    EXPECT_EQ(2u, node->getNumberOfRunningActions());
    m_engine.stepFrame();
    EXPECT_EQ(engine::Point(40, 60), node->getPosition());
    EXPECT_EQ(0, node->getOpacity());
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
}

TEST_F(IntervalActionTest, FadesAndTintsLeaveANodeWithoutOpacityAsItIs)
{
    // A bare node offers no opacity or colour, so fades and tints find nothing to change. They
    // must still run out their time and end.
    engine::Node* plain = engine::Node::create();
    m_scene->addChild(plain);
    plain->setScale(0.5f);
    plain->runAction(engine::FadeOut::create(0));
    plain->runAction(engine::FadeTo::create(0.5f, 10));
    plain->runAction(engine::TintTo::create(0.5f, {1, 2, 3}));
    // A scale beside them shows that the node's other actions work on undisturbed.
    plain->runAction(engine::ScaleTo::create(0.1f, 1.0f));
    m_engine.stepSeconds(1.0);
    // A fade out to nothing must not fall back on hiding a node that has no opacity.
    EXPECT_TRUE(plain->isVisible());
    EXPECT_FLOAT_EQ(1.0f, plain->getScale());
    EXPECT_EQ(0u, plain->getNumberOfRunningActions());
}

TEST_F(IntervalActionTest, BlinkTogglesVisibilityAndGivesItBackAtTheEnd)
{
    ColoredNode* node = addNode();
    // 0.95 s keeps the blink's edges off the frame grid.
    node->runAction(engine::Blink::create(0.95f, 2));
    std::string seen;
    for (int frame = 0; frame < 30; ++frame) {
        m_engine.stepFrame();
        seen += node->isVisible() ? 'v' : '-';
    }
    // Seven frames each of hidden, visible and hidden, then nine visible: the blink ends during
    // frame 29, and the node stays visible after that.
    EXPECT_EQ("-------vvvvvvv-------vvvvvvvvv", seen);
    EXPECT_TRUE(node->isVisible());

    node->runAction(engine::Blink::create(1, 2));
    // Three frames in, the blink is still in its first hidden part, which at 0.5 s a blink lasts
    // about 7 frames.
    m_engine.stepFrames(3);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    // Stopping midway gives the visibility back at once, without another frame; otherwise a
    // stopped blink could leave its node hidden for good.
    EXPECT_TRUE(node->isVisible());
}

// An action of one's own: notes its start, its progress and its stop.
class NotingInterval : public engine::ActionInterval {
public:
    // The caller owns the notes and must keep them alive as long as the action or a clone of it
    // can run.
    static NotingInterval* create(float duration, std::vector<std::string>* notes)
    {
        NotingInterval* action = engine::createAutoreleased<NotingInterval>(duration);
        // Creation can yield null, so the notes are attached only to a real action. They are not
        // set yet during init, which therefore must not write to them.
        if (action) action->m_notes = notes;
        return action;
    }
    bool init(float duration) { return initWithDuration(duration); }
    // The clone writes into the same notes, so its entries mix with those of the action it came
    // from.
    engine::Action* clone() const override { return create(getDuration(), m_notes); }
    void startWithTarget(engine::Node* target) override
    {
        // The base class goes first, so the action has its target before the start is noted.
        engine::ActionInterval::startWithTarget(target);
        m_notes->push_back("start " + std::to_string(target->getTag()));
    }
    // Rounds to whole percent so that the notes compare as text: 1/3 becomes 33 and 2/3 becomes
    // 67.
    void update(float progress) override { m_notes->push_back(std::to_string(static_cast<int>(progress * 100 + 0.5f))); }
    void stop() override
    {
        m_notes->push_back("stop");
        // The base class comes last because it ends the action's hold on its target; the target
        // reads as null afterwards.
        engine::ActionInterval::stop();
    }

private:
    std::vector<std::string>* m_notes = nullptr;
};

TEST_F(IntervalActionTest, ADerivedIntervalActionIsStartedUpdatedWithTheFractionAndStopped)
{
    std::vector<std::string> notes;
    ColoredNode* node = addNode();
    node->setTag(7);
    NotingInterval* action = NotingInterval::create(0.1f, &notes);
    // The target is read again after the run, when the node no longer holds the action.
    action->retain();
    node->runAction(action);
    // The target is set as soon as runAction returns, before the first frame.
    EXPECT_EQ(node, action->getTarget());
    EXPECT_FLOAT_EQ(0.1f, action->getDuration());
    // The action takes 3 frames; the fourth shows that nothing is noted after the stop.
    m_engine.stepFrames(4);
    // A full progress of 100 has to come before the stop, so a derived action can rely on reaching
    // its end state when it runs out by itself.
    EXPECT_EQ((std::vector<std::string>{"start 7", "33", "67", "100", "stop"}), notes);
    EXPECT_EQ(nullptr, action->getTarget());
    action->release();
}

} // namespace
