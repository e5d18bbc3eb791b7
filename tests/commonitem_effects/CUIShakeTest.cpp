/*
 * Steps the CUIShake action frame by frame on a node resting at (100, 200) and compares the node's
 * offset with what the random draws should give. A test either installs a scripted source, so that
 * the offsets can be worked out by hand, or seeds the current source and checks only bounds and
 * the return to rest. The source is set through a static call, so it has to be installed before
 * frames are stepped and dropped once its object is gone.
 */
#include "support/EngineHarness.h"

#include "Scene/CommonItem/CUIShake.h"

#include "engine/base/RandomSource.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Point;

namespace {

// Draws from a list, over and over.
class ScriptedSource : public engine::RandomSource {
public:
    explicit ScriptedSource(std::vector<long> draws) : m_draws(std::move(draws)) {}
    // The modulo wraps the index, so the list must hold at least one draw. A shake takes two draws
    // a frame, x first and then y, so a list of two gives each axis its own fixed value.
    long next() override { return m_draws[m_next++ % m_draws.size()]; }

private:
    std::vector<long> m_draws;
    std::size_t m_next = 0;
};

constexpr long kTop = (1L << 31) - 1;

class CUIShakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_engine.runScene(engine::Scene::create());
        m_node = engine::Node::create();
        m_node->setPosition(Point(100, 200));
        engine::Director::instance().getRunningScene()->addChild(m_node);
    }
    // A scripted source is a local of its test and is destroyed by now, so the pointer to it must
    // not stay installed.
    void TearDown() override { engine::RandomSource::setCurrent(nullptr); }

    testsupport::EngineHarness m_engine;
    engine::Node* m_node = nullptr;
};

TEST_F(CUIShakeTest, OffsetsAreTheDrawsScaledByTheElapsedFraction)
{
    // u = 0 gives -strength, u = 3/4 gives half the strength.
    ScriptedSource source({0, 3L << 29});
    engine::RandomSource::setCurrent(&source);
    m_node->runAction(CUIShake::createWithStrength(1.0f, 10.0f, 4.0f));
    // 15 frames of 1/30 s: t = 0.5.
    m_engine.stepFrames(15);
    EXPECT_NEAR(m_node->getPosition().x, 100 - 10 * 0.5f, 1e-3);
    EXPECT_NEAR(m_node->getPosition().y, 200 + 2 * 0.5f, 1e-3);
}

TEST_F(CUIShakeTest, NoStrengthNeverMovesAndFullStrengthStaysWithinItsBounds)
{
    const struct {
        float strength;
        long draw;
    } cases[] = {{0.0f, 0}, {0.0f, kTop}, {10.0f, 0}, {10.0f, kTop}, {10.0f, 1L << 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        ScriptedSource source({c.draw});
        engine::RandomSource::setCurrent(&source);
        m_node->setPosition(Point(100, 200));
        m_node->runAction(CUIShake::create(0.7f, c.strength));
        float largest = 0.0f;
        // 0.7 s is 21 frames of 1/30 s, so 25 frames run past the end and the checks after the
        // loop see a finished action.
        for (int frame = 0; frame < 25; ++frame) {
            m_engine.stepFrame();
            const Point off = m_node->getPosition() - Point(100, 200);
            largest = std::fmax(largest, std::fmax(std::fabs(off.x), std::fabs(off.y)));
            ASSERT_LE(std::fabs(off.x), c.strength);
            ASSERT_LE(std::fabs(off.y), c.strength);
        }
        if (c.strength == 0.0f) {
            EXPECT_EQ(0.0f, largest);
        }
        EXPECT_EQ(Point(100, 200), m_node->getPosition());
        EXPECT_EQ(0u, m_node->getNumberOfRunningActions());
        // This source dies at the end of the loop body, before the next case installs its own.
        engine::RandomSource::setCurrent(nullptr);
    }
}

TEST_F(CUIShakeTest, TheNodeGrowsAwayFromItsPlaceAndIsBackThereAtTheEnd)
{
    engine::RandomSource::current().seed(7);
    m_node->runAction(CUIShake::create(0.7f, 10.0f));
    m_engine.stepFrame();
    const Point first = m_node->getPosition() - Point(100, 200);
    // The first of 21 frames has t = 1/21, so an offset is at most 10 / 21, about 0.476; the 1e-4
    // leaves room for float rounding.
    EXPECT_LE(std::fabs(first.x), 10.0f / 21 + 1e-4f);
    EXPECT_LE(std::fabs(first.y), 10.0f / 21 + 1e-4f);
    bool moved = false;
    for (int frame = 0; frame < 20; ++frame) {
        m_engine.stepFrame();
        moved = moved || m_node->getPosition() != Point(100, 200);
    }
    EXPECT_TRUE(moved);
    m_engine.stepSeconds(0.2);
    EXPECT_EQ(Point(100, 200), m_node->getPosition());
}

TEST_F(CUIShakeTest, AnEarlyStopPutsTheNodeBackAndAPositionSetMeanwhileIsLost)
{
    engine::RandomSource::current().seed(3);
    engine::Action* shake = m_node->runAction(CUIShake::create(0.7f, 10.0f));
    m_engine.stepFrames(5);
    // The shake places the node relative to where it stood at the start, so the next frame brings
    // it back within 10 points of (100, 200).
    m_node->setPosition(Point(300, 300));
    m_engine.stepFrame();
    EXPECT_LE(std::fabs(m_node->getPosition().x - 100), 10.0f);
    EXPECT_LE(std::fabs(m_node->getPosition().y - 200), 10.0f);

    m_node->setPosition(Point(300, 300));
    m_node->stopAction(shake);
    EXPECT_EQ(Point(100, 200), m_node->getPosition());
}

TEST_F(CUIShakeTest, ACloneShakesItsOwnNodeWithTheSameStrengths)
{
    // With one repeated draw both nodes get the same offsets, whichever is stepped first. The
    // second node starts at (0, 0), so its position is its offset: 6 * 0.5 = 3 and 2 * 0.5 = 1.
    ScriptedSource source({kTop});
    engine::RandomSource::setCurrent(&source);
    CUIShake* shake = CUIShake::createWithStrength(1.0f, 6.0f, 2.0f);
    engine::Node* other = engine::Node::create();
    engine::Director::instance().getRunningScene()->addChild(other);
    m_node->runAction(shake);
    other->runAction(shake->clone());
    m_engine.stepFrames(15);
    EXPECT_EQ(m_node->getPosition() - Point(100, 200), other->getPosition());
    EXPECT_NEAR(other->getPosition().x, 3.0f, 1e-3);
    EXPECT_NEAR(other->getPosition().y, 1.0f, 1e-3);
}

} // namespace
