#include "support/EngineStateReset.h"
#include "support/main/RunEveryTest.h"

// The entry of a program that tests the engine alone: the engine's state put back before each test.
int main(int argc, char** argv)
{
    return runEveryTest<testsupport::EngineStateReset>(argc, argv);
}
