#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

// The forked run of a program's tests (support/main/ForkedTestRun), driven on a program whose
// tests end every way a test can: what its parent reports and the status it exits with.
namespace {

struct ForkedRun {
    std::string output;
    int exitStatus;
};

// Runs the on-purpose program's `testNames` each in a child, as ctest does, its errors in its output.
ForkedRun runForked(const std::string& testNames)
{
    const std::string command = std::string(ON_PURPOSE_PROGRAM) + " --each_test_in_child=60 " + testNames + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    ForkedRun run{std::string(), -1};
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), read);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    return run;
}

TEST(ForkedTestRunTest, PassingTestsEachInAFreshProcessExitWithZero)
{
    // LeavesAMark's mark would fail FindsNoMark in one process.
    const ForkedRun run = runForked("OnPurpose.Passes OnPurpose.LeavesAMark OnPurpose.FindsNoMark");
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("3 tests, each in a process of its own: 3 passed, 0 skipped, 0 failed"), std::string::npos)
        << run.output;
}

struct FailingCase {
    const char* test;
    const char* report;
};

class ForkedTestRunFailureTest : public ::testing::TestWithParam<FailingCase> {
};

TEST_P(ForkedTestRunFailureTest, NamesTheFailedTestAndHowItEndedAndGoesOn)
{
    const std::string test = GetParam().test;
    const ForkedRun run = runForked(test + " OnPurpose.Passes");
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_NE(run.output.find("2 tests, each in a process of its own: 1 passed, 0 skipped, 1 failed"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("FAILED " + test + ": " + GetParam().report + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[       OK ] OnPurpose.Passes"), std::string::npos) << run.output;
}

const FailingCase kFailingCases[] = {
    {"OnPurpose.Fails", "exit status 1"},
    {"OnPurpose.Aborts", "killed by signal SIGABRT (Aborted)"},
    {"OnPurpose.IsKilled", "killed by signal SIGKILL (Killed)"},
    {"OnPurpose.OverrunsItsBound", "over its bound of 60 s (SIGALRM)"},
    {"OnPurpose.NoSuchTest", "exit status 1"},
#if defined(__SANITIZE_ADDRESS__)
    // The leak check runs at each child's exit.
    {"OnPurpose.Leaks", "exit status 1"},
#endif
};

INSTANTIATE_TEST_SUITE_P(EveryEnd, ForkedTestRunFailureTest, ::testing::ValuesIn(kFailingCases),
    [](const ::testing::TestParamInfo<FailingCase>& info) { return std::string(info.param.test).substr(10); });

TEST(ForkedTestRunTest, SkippedTestsAreNamedAndARunOfOnlySkippedOnesSaysSo)
{
    const ForkedRun some = runForked("OnPurpose.IsSkipped OnPurpose.Passes");
    EXPECT_EQ(some.exitStatus, 0) << some.output;
    EXPECT_NE(some.output.find("2 tests, each in a process of its own: 1 passed, 1 skipped, 0 failed"), std::string::npos)
        << some.output;
    EXPECT_NE(some.output.find("SKIPPED OnPurpose.IsSkipped\n"), std::string::npos) << some.output;
    // ctest's SKIP_RETURN_CODE: the entry shows as skipped, not passed.
    const ForkedRun all = runForked("OnPurpose.IsSkipped");
    EXPECT_EQ(all.exitStatus, 77) << all.output;
}

TEST(ForkedTestRunTest, AFailedTestsOwnOutputShows)
{
    const ForkedRun run = runForked("OnPurpose.Fails");
    EXPECT_NE(run.output.find("failed on purpose"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[  FAILED  ] OnPurpose.Fails"), std::string::npos) << run.output;
}

TEST(ForkedTestRunTest, ATestThatIsNotThereFails)
{
    const ForkedRun run = runForked("OnPurpose.NoSuchTest");
    EXPECT_NE(run.output.find("the program has no test named OnPurpose.NoSuchTest"), std::string::npos) << run.output;
}

} // namespace
