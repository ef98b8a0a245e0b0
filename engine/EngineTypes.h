// Registration of every type that scene files can name. Nothing registers itself before main:
// the program, each test program, the benchmarks and the fuzz targets call these once at start
// (calling them again changes nothing).
//
// Each module lists its types in its own Types.cpp, one `BS_TYPE(Class);` line per type
// registered with BS_REGISTER_COMPONENT, BS_REGISTER_RECORD or BS_REGISTER_ENUM in its class
// files (engine/data/TypeList.h). A new class is added to its folder's list; a folder with
// types but no list yet gets a Types.h/.cpp pair and a line below (or in game/GameTypes.cpp).
#pragma once

namespace bs {

void RegisterEngineTypes();

}  // namespace bs
