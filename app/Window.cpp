// The window build and the offscreen screenshot: both draw through the render system's GL
// backend into the platform layer's window; the screenshot asks for an offscreen surface so it
// needs no display.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Commands.h"
#include "app/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UISystem.h"

namespace app {

namespace {

bs::EngineOptions WindowOptions(const Options& o) {
  bs::EngineOptions eo;
  eo.headless = false;
  eo.windowWidth = o.width;
  eo.windowHeight = o.height;
  eo.fullscreen = o.fullscreen;
  return eo;
}

// Keys and the pointer are read even in scenes without a canvas.
void CreateSystems(bs::Engine& engine) {
  engine.GetSystem<bs::InputSystem>();
  engine.GetSystem<bs::UISystem>();
}

int SceneIndex(const Options& o) {
  int index = o.scene.empty() ? 0 : bs::SceneManager::BuildIndexOf(o.scene);
  if (index < 0) bs::Log::Error("No scene named \"" + o.scene + "\" in the build list");
  return index;
}

}  // namespace

int RunWindow(const Options& o) {
  int index = SceneIndex(o);
  if (index < 0) return 1;
  bs::Engine engine(WindowOptions(o));
  auto& render = engine.GetSystem<bs::RenderSystem>();
  if (!render.ok()) return 1;
  // With no display SDL falls back to drawing offscreen, and the game would play on where
  // nobody sees it. Only a driver named on purpose (SDL_VIDEODRIVER) may draw there.
  std::string driver = engine.GetSystem<bs::PlatformSystem>().backend()->videoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    bs::Log::Error(
        "No display: the game's window needs a desktop session (X11 or Wayland). Without one, "
        "buildsite --headless plays a scene and buildsite --screenshot FILE.png draws one");
    return 1;
  }
  CreateSystems(engine);
  // A frame on screen at once, before the first scene loads: the window shows at start rather
  // than staying blank (or showing what was under it) while the scene's content is read.
  engine.Step(0.0);
  if (!engine.LoadSceneNow(index)) return 1;

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double slowest = 0, total = 0;
  int frames = 0;
  while (!engine.quitRequested() && !render.windowClosed()) {
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // A stall (window dragged, debugger) must not turn into one huge step.
    engine.Step(std::clamp(dt, 0.0, 0.25));
    if (frames > 0) {
      slowest = std::max(slowest, dt);
      total += dt;
    }
    ++frames;
  }
  if (frames > 1)
    bs::Log::Info("Window closed after " + std::to_string(frames) + " frames, mean frame " +
                  std::to_string(total / (frames - 1) * 1000.0) + " ms, slowest " +
                  std::to_string(slowest * 1000.0) + " ms");
  return 0;
}

int RunScreenshot(const Options& o) {
  int index = SceneIndex(o);
  if (index < 0) return 1;
  // An explicit video driver (x11 under Xvfb) is honoured; otherwise no display is needed.
  bs::EngineOptions eo = WindowOptions(o);
  eo.offscreen = true;
  bs::Engine engine(eo);
  auto& render = engine.GetSystem<bs::RenderSystem>();
  if (!render.ok() || render.isNull()) return 1;
  CreateSystems(engine);
  if (!engine.LoadSceneNow(index)) return 1;
  // A scripted player can bring the scene to the moment worth a picture (a closed dialog,
  // a truck on the move).
  if (!o.inputScript.empty()) {
    std::string error;
    if (!LoadInputScript(o.inputScript, error)) {
      bs::Log::Error("Input script: " + error);
      return 2;
    }
  }
  // The scene runs on a steady 60 frames a second up to the moment of the picture, so the
  // same command gives the same image.
  const double dt = 1.0 / 60.0;
  int frames = std::max(0, static_cast<int>(std::ceil(o.after / dt - 1e-6)));
  for (int i = 0; i < frames && !engine.quitRequested(); ++i) engine.Step(dt);
  render.RequestCapture();
  engine.Step(dt);
  auto image = render.TakeCapture();
  if (!image) {
    bs::Log::Error("No frame was drawn for the screenshot");
    return 1;
  }
  if (!image->SavePng(o.screenshot)) {
    bs::Log::Error("Cannot write the screenshot to \"" + o.screenshot + "\"");
    return 1;
  }
  bs::Log::Info("Screenshot of \"" + engine.activeScene().name() + "\" (" +
                std::to_string(image->width) + "x" + std::to_string(image->height) +
                ") written to " + o.screenshot);
  return 0;
}

}  // namespace app
