#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Runs the named tests of a test program each in a child process forked from this one, after
// static initialisation and the test framework's start, so every test starts as in a fresh process
// without paying the program's start again. Children run one after another, so their output does
// not interleave; each one runs its test and exits normally (the leak check still runs in it).
// The parent then names every test that failed, crashed, was killed or skipped itself. The test program's main
// runs it when its first argument asks for it; the parent runs no test of its own.
class ForkedTestRun {
public:
    // The run that `--each_test_in_child=SECONDS NAME...` asks for (SECONDS bounds each test),
    // or nothing when the first argument is not that.
    static std::optional<ForkedTestRun> fromArguments(int argc, char** argv);

    // The exit status of a child whose test skipped itself, and of a run whose every test did:
    // ctest shows such an entry as skipped (its SKIP_RETURN_CODE), not as passed.
    static constexpr int kSkippedStatus = 77;

    ForkedTestRun(unsigned secondsPerTest, std::vector<std::string> testNames);

    // Runs every test in a child of its own and returns the program's exit status: 0 when none
    // failed and not all skipped themselves. The children exit from within it.
    int run() const;

private:
    // Runs `testName` in a new child and waits for it; false in `skipped` unless it skipped
    // itself. Returns an empty text when it passed or skipped, else what went wrong. Does not
    // return in the child.
    std::string runInChild(const std::string& testName, bool& skipped) const;
    [[noreturn]] void runAsChild(const std::string& testName, int parent) const;

    unsigned m_secondsPerTest;
    std::vector<std::string> m_testNames;
};

} // namespace testsupport
