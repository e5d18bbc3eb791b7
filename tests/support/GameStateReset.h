#pragma once

#include <gtest/gtest.h>

namespace testsupport {

// Before each test, puts back what the game keeps for the whole process (the director with its
// scenes, the host's application, the audio engine, the data hub with the player record and the
// text tables, the music's state, the marks screens leave for the next one, the developer tools'
// settings), so a test sees a fresh start whatever ran before it in the same process. Every test
// program's main installs it.
class GameStateReset : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
};

} // namespace testsupport
