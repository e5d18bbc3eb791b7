#pragma once

#include <gtest/gtest.h>

// A test program's entry: the test framework's own, with StateReset putting back the process-wide
// state before each test.
template <class StateReset>
int runEveryTest(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateReset());
    return RUN_ALL_TESTS();
}
