#include "engine/base/RandomSource.h"

namespace engine {
namespace {

// The 48-bit linear congruential generator of the drand48 family.
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;
constexpr std::uint64_t kSeedLow = 0x330E;

RandomSource*& installed()
{
    static RandomSource* source = nullptr;
    return source;
}

} // namespace

RandomSource::RandomSource()
{
    seed(0);
}

RandomSource::~RandomSource() = default;

RandomSource& RandomSource::current()
{
    static RandomSource builtIn;
    RandomSource* source = installed();
    return source ? *source : builtIn;
}

RandomSource* RandomSource::setCurrent(RandomSource* source)
{
    RandomSource* previous = installed();
    installed() = source;
    return previous;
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
