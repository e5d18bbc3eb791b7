#include "support/GameStateReset.h"

#include <gtest/gtest.h>

// Every test program's entry: the test framework's own, with the game's state put back before
// each test.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::GameStateReset());
    return RUN_ALL_TESTS();
}
