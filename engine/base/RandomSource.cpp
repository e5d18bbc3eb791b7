#include "engine/base/RandomSource.h"

#include "engine/base/CurrentInstance.h"

namespace engine {
namespace {

// The 48-bit linear congruential generator of the drand48 family.
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;
constexpr std::uint64_t kSeedLow = 0x330E;

} // namespace

RandomSource::RandomSource()
{
    seed(0);
}

RandomSource::~RandomSource()
{
    CurrentInstance<RandomSource>::forget(this);
}

RandomSource& RandomSource::current()
{
    static RandomSource builtIn;
    return CurrentInstance<RandomSource>::get(builtIn);
}

RandomSource* RandomSource::setCurrent(RandomSource* source)
{
    return CurrentInstance<RandomSource>::install(source);
}

void RandomSource::seed(long value)
{
    // Only the low 32 bits of the seed count, as in srand48.
    m_state = ((static_cast<std::uint64_t>(value) & 0xFFFFFFFFULL) << 16 | kSeedLow) & kMask;
}

long RandomSource::next()
{
    m_state = (kMultiplier * m_state + kIncrement) & kMask;
    return static_cast<long>(m_state >> 17);
}

double RandomSource::nextUnit()
{
    return static_cast<double>(next()) / 2147483648.0;
}

} // namespace engine
