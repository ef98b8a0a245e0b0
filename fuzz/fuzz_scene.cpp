// The scene file loader on arbitrary text, with every component type of the engine and the game
// registered, as the game has them: never crashes, and a failed load leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/data/SceneFile.h"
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
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bs::Engine& engine = TheEngine();
  std::string text(reinterpret_cast<const char*>(data), size);
  bs::Scene* scene = engine.NewScene("Fuzz", -1);
  bs::SceneLoadResult r = bs::LoadSceneText(text, "fuzz.json", *scene);
  if (!r.ok && (r.errors.empty() || !scene->GetRootGameObjects().empty())) __builtin_trap();
  engine.DiscardScene(scene);
  return 0;
}
