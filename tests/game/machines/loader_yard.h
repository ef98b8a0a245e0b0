// The shipped excavator-loader prefab in the small loader yard (tests/fixtures/machines), with
// its control panel worked the way a child works it: touches on the on-screen controls.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/machines/InputHandler.h"
#include "game/machines/RearArron.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LevelPlay.h"

namespace loader_test {

using namespace bs;
using namespace game;

// The build list holds one scene, so index 0 in LoadSceneNow means the loader yard. Both calls
// have to come before that load.
inline void InstallLoaderYard() {
  AddContentRoot(test::FixturePath("machines"));
  SceneManager::SetBuildList({{"LoaderYard", "scenes/LoaderYard.json", nullptr}});
}

// Members are built in the order they are declared, so log exists before the engine is made and is
// destroyed after it.
struct LoaderYard {
  std::unique_ptr<LogCapture> log = std::make_unique<LogCapture>();
  std::unique_ptr<Engine> engine;
  InputHandler* input = nullptr;
  RearArron* arm = nullptr;
  GameObject* vehicle = nullptr;

  explicit LoaderYard(EngineOptions options = {}) {
    // Cleared before the engine is built, so a value set in the shell that runs the tests is not
    // there for it to read.
    unsetenv("BUILDSITE_CONTENT");
    engine = std::make_unique<Engine>(options);
    engine->GetSystem<InputSystem>();
    Input::ResetInputAxes();
    InstallLoaderYard();
    loaded = engine->LoadSceneNow(0);
    vehicle = Find("Excavator");
    // Without the vehicle, input and arm stay null and the constructor still finishes, so a test
    // should check loaded and these pointers before using them.
    if (vehicle) {
      input = vehicle->GetComponent<InputHandler>();
      arm = vehicle->GetComponent<RearArron>();
    }
    engine->RunFrames(1, 50);
  }
  ~LoaderYard() {
    Input::ResetInputAxes();
    engine.reset();
  }

  bool loaded = false;
  GameObject* Find(const std::string& path) { return test::FindInActiveScene(*engine, path); }
  void Run(double seconds) { engine->RunSeconds(seconds, 50); }

  // A missing or hidden control is recorded as a failure but does not stop the test; with no
  // RectTransform the result is the zero point. Layout is forced first so the rectangle is
  // current: x 100 and width 40 give a centre of 120.
  Vector2 Centre(const std::string& path) {
    GameObject* go = Find(path);
    EXPECT_TRUE(go && go->activeInHierarchy()) << path;
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) return {};
    Canvas::ForceUpdateCanvases();
    Rect r = rt->screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  // A finger down on the control, held for `seconds`, then lifted.
  void Hold(const std::string& path, double seconds, int finger = 3) {
    // Worked out once, so the finger lifts where it went down even if the control moves or hides
    // meanwhile.
    Vector2 at = Centre(path);
    Input::SimulateTouch(finger, TouchPhase::Began, at);
    Run(seconds);
    Input::SimulateTouch(finger, TouchPhase::Ended, at);
    engine->RunFrames(2, 50);
  }
  // At 50 frames a second 0.04 s is two frames, enough for the press to be seen before the lift.
  void Tap(const std::string& path) { Hold(path, 0.04); }
  // A finger pressed on the control and dragged by `offset` pixels, held for `seconds`.
  void Drag(const std::string& path, Vector2 offset, double seconds, int finger = 4) {
    Vector2 at = Centre(path);
    Input::SimulateTouch(finger, TouchPhase::Began, at);
    // The press gets a frame of its own at the centre, so the drag starts on the control and not
    // at the offset.
    engine->RunFrames(1, 50);
    Input::SimulateTouch(finger, TouchPhase::Moved, at + offset);
    Run(seconds);
    Input::SimulateTouch(finger, TouchPhase::Ended, at + offset);
    engine->RunFrames(2, 50);
  }
};

constexpr const char* kPanel = "Canvas/Controls/ExcavatorControls";
inline std::string Panel(const std::string& child) {
  return std::string(kPanel) + "/" + child;
}

}  // namespace loader_test
