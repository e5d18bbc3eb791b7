#pragma once

#include <gtest/gtest.h>

namespace testsupport {

// Before each test, puts back what the engine keeps for the whole process (the director with its
// scenes, the host's application, the audio engine, what the last frame left to release), so a
// test sees a fresh start whatever ran before it in the same process. The main of every program
// that tests the engine alone installs it; GameStateReset does the same around the game's state.
class EngineStateReset : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;

    // The screens go first, then the host's application, so the next start launches anew.
    static void closeScreensAndHost();
    // What the last frame left to release, which may hold a holder.
    static void releaseLastFrame();
};

} // namespace testsupport
