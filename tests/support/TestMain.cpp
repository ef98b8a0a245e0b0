// The main of every test program: the program's types are registered as the game registers
// them, then the tests run.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "game/GameTypes.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  bs::RegisterEngineTypes();
  game::RegisterGameTypes();
  return RUN_ALL_TESTS();
}
