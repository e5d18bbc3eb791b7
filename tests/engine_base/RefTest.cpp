/*
 * Follows the reference count of a small counted object through creation, the autorelease pool's
 * drain, a retained slot and a failed init. Destructions are counted in a static, so each test
 * starts by setting it to zero and ends with a drain that leaves no object for the next.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

// Counts its destructions; init fails on request.
class Probe : public engine::Ref {
public:
    static int s_destroyed;
    bool init(bool succeed) { return succeed; }
    ~Probe() override { ++s_destroyed; }
};
int Probe::s_destroyed = 0;

class RefTest : public ::testing::Test {
protected:
    void SetUp() override { Probe::s_destroyed = 0; }
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(RefTest, AnAutoreleasedObjectLivesUntilTheDrainAndARetainedOneBeyondIt)
{
    Probe* dropped = engine::createAutoreleased<Probe>(true);
    Probe* kept = engine::createAutoreleased<Probe>(true);
    ASSERT_NE(nullptr, dropped);
    kept->retain();
    // One reference belongs to the pool and one to the retain above; the drain takes the first, so
    // "kept" survives with a count of 1.
    EXPECT_EQ(2u, kept->getReferenceCount());
    EXPECT_TRUE(engine::AutoreleasePool::current().contains(dropped));

    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(1, Probe::s_destroyed);
    EXPECT_EQ(1u, kept->getReferenceCount());
    kept->release();
    EXPECT_EQ(2, Probe::s_destroyed);
}

TEST_F(RefTest, CreateGivesNullAndLeavesNothingWhenInitFails)
{
    EXPECT_EQ(nullptr, engine::createAutoreleased<Probe>(false));
    EXPECT_EQ(1, Probe::s_destroyed);
    EXPECT_EQ(0u, engine::AutoreleasePool::current().size());
}

TEST_F(RefTest, AssigningARetainedSlotKeepsTheSameObjectAlive)
{
    Probe* probe = engine::createAutoreleased<Probe>(true);
    Probe* slot = nullptr;
    engine::assignRetained(slot, probe);
    // After both calls the slot must hold exactly one reference. With none the drain would destroy
    // the probe, and with two the null assignment below would leave it alive.
    engine::assignRetained(slot, probe);
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(0, Probe::s_destroyed);
    engine::assignRetained(slot, static_cast<Probe*>(nullptr));
    EXPECT_EQ(1, Probe::s_destroyed);
}

} // namespace
