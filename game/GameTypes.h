// Registration of every game type that scene files name; call after bs::RegisterEngineTypes().
// Each folder of game/ lists its types in its own Types.cpp (see engine/EngineTypes.h).
#pragma once

namespace game {

void RegisterGameTypes();

}  // namespace game
