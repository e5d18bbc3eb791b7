#pragma once

#include "engine/base/Clock.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

#include <cstddef>
#include <cstdint>
#include <string>

// What the fuzz targets share: a scratch folder, writing an input to a file, a quiet log and a
// clock that moves one frame per step, so runs do not depend on the real time.
namespace fuzzsupport {

// A new folder named after the target, with a trailing separator: in memory (/dev/shm) where the
// system has it, so a database's syncs cost no disk, else under /tmp. It is removed when the
// process exits normally; a crash leaves it for a look.
std::string scratchFolder(const char* target);
void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size);
// Drops the engine's and the protobuf library's log lines: every input logs, and the output
// would only slow the run (and fill the disk of a long one).
void quietLog();
// Stops as soon as an invariant of the code under test fails, so the input is kept.
void require(bool holds);

class SteppedClock : public engine::Clock {
public:
    engine::ClockTime now() const override { return m_now; }
    void stepFrame();

private:
    engine::ClockTime m_now{1767225600, 0};
};

// The director running a scene on a stepped clock, for targets whose nodes must run.
class RunningScene {
public:
    RunningScene();
    // Puts the node on the scene, runs that many frames, and takes it off again.
    void play(engine::Node* node, int frames);

private:
    SteppedClock m_clock;
    engine::Scene* m_scene = nullptr;
};

} // namespace fuzzsupport
