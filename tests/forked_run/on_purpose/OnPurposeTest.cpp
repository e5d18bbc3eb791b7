#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>

#include <cstdlib>

// Tests that end every way a test can, for the forked run's own test to run: never registered
// with ctest.
namespace {

// Set by one test and read by another: only a fresh process for each keeps it unset.
bool g_markLeftBehind = false;
// Where the leaking test drops its only pointer, so the compiler keeps the allocation.
int* volatile g_lost = nullptr;

TEST(OnPurpose, Passes)
{
    SUCCEED();
}

TEST(OnPurpose, LeavesAMark)
{
    g_markLeftBehind = true;
}

TEST(OnPurpose, FindsNoMark)
{
    EXPECT_FALSE(g_markLeftBehind);
}

TEST(OnPurpose, IsSkipped)
{
    GTEST_SKIP() << "skipped on purpose";
}

TEST(OnPurpose, Fails)
{
    ADD_FAILURE() << "failed on purpose";
}

TEST(OnPurpose, Aborts)
{
    prctl(PR_SET_DUMPABLE, 0); // no core file
    std::abort();
}

TEST(OnPurpose, IsKilled)
{
    raise(SIGKILL);
}

// The signal the alarm of a test's bound sends, raised at once.
TEST(OnPurpose, OverrunsItsBound)
{
    raise(SIGALRM);
}

TEST(OnPurpose, Leaks)
{
    g_lost = new int[4];
    g_lost = nullptr;
}

} // namespace
