// The input-script reader (a file named on the command line) on arbitrary bytes: it takes the
// script or refuses it with a "FILE:LINE: ..." reason, and never crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/InputScript.h"
#include "engine/EngineTypes.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "game/GameTypes.h"

namespace {
bs::Engine& TheEngine() {
  static bs::Engine* engine = [] {
    bs::Log::SetEchoToStderr(false);
    bs::RegisterEngineTypes();
    game::RegisterGameTypes();
    return new bs::Engine();
  }();
  return *engine;
}

const std::string& ScriptFile() {
  static const std::string path = "/tmp/buildsite-fuzz-script-" + std::to_string(::getpid());
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TheEngine();
  FILE* f = std::fopen(ScriptFile().c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  std::string error;
  bool ok = app::LoadInputScript(ScriptFile(), error);
  if (!ok && error.rfind(ScriptFile() + ":", 0) != 0) __builtin_trap();
  return 0;
}
