#pragma once

#include <functional>

namespace testsupport {

// The sound effects the game plays while `run` runs, with the effects turned on: effect ids are
// handed out in order, so two probes around it count what came between.
unsigned int effectsPlayedWhile(const std::function<void()>& run);

} // namespace testsupport
