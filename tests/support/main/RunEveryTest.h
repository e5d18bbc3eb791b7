#pragma once

#include "support/main/ForkedTestRun.h"

#include <gtest/gtest.h>

// A test program's entry: the test framework's own, with StateReset putting back the process-wide
// state before each test. Asked by its first argument, it runs the named tests each in a child
// process forked from it instead (ForkedTestRun), which is how the test command runs them.
template <class StateReset>
int runEveryTest(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateReset());
    if (const auto forked = testsupport::ForkedTestRun::fromArguments(argc, argv)) return forked->run();
    return RUN_ALL_TESTS();
}
