/*
 * Checks the engine's random source against the C library's 48-bit generator, then its range and
 * repeatability. The last test swaps in a scripted source through the process-wide current one.
 * Every installed source must be taken out again, or later users of the current source would draw
 * from it.
 */
#include "engine/base/RandomSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using engine::RandomSource;

TEST(RandomSourceTest, ASeedGivesTheCLibrarySequence)
{
    for (long seed : {0L, 1L, 20260101L, -5L, 0x7FFFFFFFL}) {
        SCOPED_TRACE(seed);
        RandomSource source;
        source.seed(seed);
        srand48(seed);
        // Each pass advances both generators by one, so a single extra or missing draw would break
        // the rest of the sequence.
        for (int i = 0; i < 200; ++i) ASSERT_EQ(lrand48(), source.next());
    }
}

TEST(RandomSourceTest, DrawsStayInRangeAndTheSameSeedRepeats)
{
    RandomSource source;
    source.seed(42);
    std::vector<long> first;
    for (int i = 0; i < 1000; ++i) {
        const long draw = source.next();
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 1L << 31);
        first.push_back(draw);
    }
    source.seed(42);
    for (long expected : first) ASSERT_EQ(expected, source.next());
    for (int i = 0; i < 1000; ++i) {
        const double unit = source.nextUnit();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
}

// A source a test scripts: draws come from a list.
class ScriptedSource : public RandomSource {
public:
    explicit ScriptedSource(std::vector<long> draws)
        : m_draws(std::move(draws))
    {
    }
    void seed(long value) override { seeded = value; }
    // Wraps at the end of the list: with two draws, the third call returns the first again. The
    // list must not be empty, since its size is the divisor.
    long next() override { return m_draws.at(m_index++ % m_draws.size()); }
    long seeded = -1;

private:
    std::vector<long> m_draws;
    std::size_t m_index = 0;
};

TEST(RandomSourceTest, ATestCanInstallItsOwnSourceAndRestoreTheBuiltInOne)
{
    RandomSource& builtIn = RandomSource::current();
    ScriptedSource scripted({0, 1073741824});
    EXPECT_EQ(nullptr, RandomSource::setCurrent(&scripted));
    RandomSource::current().seed(1234);
    EXPECT_EQ(1234, scripted.seeded);
    EXPECT_EQ(0, RandomSource::current().next());
    // The scripted class does not override nextUnit, so this shows that it is built on next:
    // 1073741824 is 2^30, and divided by 2^31 gives exactly 0.5.
    EXPECT_EQ(0.5, RandomSource::current().nextUnit());

    EXPECT_EQ(&scripted, RandomSource::setCurrent(nullptr));
    EXPECT_EQ(&builtIn, &RandomSource::current());

    // One that goes while installed hands back to the built-in source instead of dangling.
    {
        ScriptedSource shortLived({7});
        RandomSource::setCurrent(&shortLived);
        EXPECT_EQ(7, RandomSource::current().next());
    }
    EXPECT_EQ(&builtIn, &RandomSource::current());
}

} // namespace
