/*
 * Runs each named test in a forked child and reports the totals. fromArguments recognises the
 * option and builds the run; run first makes sure the process has a single thread, then calls
 * runInChild for one name after another. runInChild forks, waits and turns the child's end into a
 * pass, a skip or a failure text. runAsChild is the other side of the fork: it narrows googletest
 * to one test and ends the process with the status the parent reads.
 */
#include "support/main/ForkedTestRun.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <utility>

namespace testsupport {

namespace {

constexpr const char* kOption = "--each_test_in_child=";
// What each child's last words and the parent's report begin with, so they stand out in the output.
constexpr const char* kReportMark = "[ each test in a child ] ";

std::size_t threadCount()
{
    // Linux keeps one entry per thread of the process in this directory, so counting entries
    // counts threads.
    const std::filesystem::path tasks("/proc/self/task");
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(tasks), std::filesystem::directory_iterator()));
}

std::string describeEnd(int status, unsigned secondsPerTest)
{
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    // The wait does not ask for stopped children, so a status that is not an exit means death by a
    // signal.
    const int signal = WTERMSIG(status);
    const std::string name = std::string("SIG") + (sigabbrev_np(signal) ? sigabbrev_np(signal) : "?");
    // The alarm set in runAsChild kills the child with SIGALRM by default, so this signal is read
    // as the time limit running out.
    if (signal == SIGALRM) return "over its bound of " + std::to_string(secondsPerTest) + " s (" + name + ")";
    return "killed by signal " + name + " (" + strsignal(signal) + ")";
}

} // namespace

std::optional<ForkedTestRun> ForkedTestRun::fromArguments(int argc, char** argv)
{
    const std::size_t optionLength = std::strlen(kOption);
    // The option counts only as the first argument, and what follows it is taken as test names:
    // "--each_test_in_child=30 A.b C.d" gives 30 seconds and two tests.
    if (argc < 2 || std::strncmp(argv[1], kOption, optionLength) != 0) return std::nullopt;
    // Text that is not a number gives 0, and alarm takes 0 as no time limit.
    const unsigned seconds = static_cast<unsigned>(std::strtoul(argv[1] + optionLength, nullptr, 10));
    return ForkedTestRun(seconds, std::vector<std::string>(argv + 2, argv + argc));
}

ForkedTestRun::ForkedTestRun(unsigned secondsPerTest, std::vector<std::string> testNames)
    : m_secondsPerTest(secondsPerTest), m_testNames(std::move(testNames))
{
}

int ForkedTestRun::run() const
{
    // A fork copies the calling thread only: a lock or a queue another thread held would be lost.
    if (const std::size_t threads = threadCount(); threads != 1) {
        std::cerr << kReportMark << "the program has " << threads
                  << " threads before its first test, so it cannot fork one child per test" << std::endl;
        return 1;
    }
    std::vector<std::pair<std::string, std::string>> failures;
    std::vector<std::string> skips;
    for (const std::string& testName : m_testNames) {
        bool skipped = false;
        std::string failure = runInChild(testName, skipped);
        if (!failure.empty()) failures.emplace_back(testName, std::move(failure));
        if (skipped) skips.push_back(testName);
    }
    // The skip flag is set only together with an empty failure, so no test is counted twice: 10
    // tests with 1 failed and 2 skipped leave 7 passed.
    std::cout << kReportMark << m_testNames.size() << " tests, each in a process of its own: "
              << m_testNames.size() - failures.size() - skips.size() << " passed, " << skips.size() << " skipped, "
              << failures.size() << " failed\n";
    for (const std::string& testName : skips) std::cout << kReportMark << "SKIPPED " << testName << '\n';
    for (const auto& [testName, failure] : failures)
        std::cout << kReportMark << "FAILED " << testName << ": " << failure << '\n';
    std::cout.flush();
    if (!failures.empty()) return 1;
    // The skipped status means that every test skipped; an empty list of names gives it too, since
    // 0 equals 0.
    return skips.size() == m_testNames.size() ? kSkippedStatus : 0;
}

std::string ForkedTestRun::runInChild(const std::string& testName, bool& skipped) const
{
    skipped = false;
    // What the parent still buffers would otherwise be written once more by the child.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) return std::string("could not fork: ") + std::strerror(errno);
    // runAsChild ends in an exit, so the child never goes on to the parent's code below.
    if (child == 0) runAsChild(testName, parent);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child is still running; only then is the wait
        // repeated.
        if (errno != EINTR) return std::string("could not wait for its process: ") + std::strerror(errno);
    }
    if (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kSkippedStatus)) {
        skipped = WEXITSTATUS(status) == kSkippedStatus;
        return std::string();
    }
    return describeEnd(status, m_secondsPerTest);
}

void ForkedTestRun::runAsChild(const std::string& testName, int parent) const
{
    // A child dies with its parent, so a run stopped from outside leaves no test behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before prctl took effect, and then no signal would come. The child
    // has a different parent by then, which this comparison detects. _Exit leaves out the exit
    // handlers copied from the parent.
    if (getppid() != parent) std::_Exit(1);
    alarm(m_secondsPerTest);
    // The name is used as a filter pattern, so a wildcard in it could select several tests; the
    // count below accepts exactly one.
    GTEST_FLAG_SET(filter, testName);
    int status = RUN_ALL_TESTS();
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    // A filter that matches nothing can still let RUN_ALL_TESTS return 0, so without this check a
    // misspelt name would pass.
    if (tests.test_to_run_count() != 1) {
        std::cerr << kReportMark << "the program has no test named " << testName << std::endl;
        status = 1;
    } else if (status == 0 && tests.skipped_test_count() == 1) {
        status = kSkippedStatus;
    }
    // A normal exit, so the leak check at exit runs in the child.
    std::exit(status);
}

} // namespace testsupport
