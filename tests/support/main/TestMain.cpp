#include "support/GameStateReset.h"
#include "support/main/RunEveryTest.h"

// Every game test program's entry: the game's and the engine's state put back before each test.
int main(int argc, char** argv)
{
    return runEveryTest<testsupport::GameStateReset>(argc, argv);
}
