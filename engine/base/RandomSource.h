#pragma once

#include <cstdint>

namespace engine {

// The one source of random draws: the game seeds it once and draws from it, as it would with
// srand48 and lrand48. The base is the same 48-bit generator, so a seed gives the C library's
// sequence; tests install a derived source that draws what they script. Main thread only.
class RandomSource {
public:
    RandomSource();
    virtual ~RandomSource();

    // The source in use; the built-in one unless another was installed.
    static RandomSource& current();
    // Installs `source` (borrowed; null restores the built-in one) and returns the previous one.
    // A source destroyed while installed hands back to the built-in one.
    static RandomSource* setCurrent(RandomSource* source);

    // As srand48: the same seed restarts the same sequence.
    virtual void seed(long value);
    // As lrand48: a draw in [0, 2^31).
    virtual long next();
    // next() over 2^31: a draw in [0, 1).
    double nextUnit();

private:
    std::uint64_t m_state;
};

} // namespace engine
