// The platform layer: the one place that knows the device. It owns the window and its
// OpenGL ES 3.0 context, the event pump, text input, app background and foreground, the size of
// the drawn surface, gamepads and quit. Render, input and the app reach the device only
// through it.
//
// Two backends sit behind PlatformBackend: the window backend (SDL on desktop, see
// SdlPlatform.cpp) and the headless backend, which touches no device at all and plays the
// events that tests and the input-script runner inject. A headless engine always gets the
// headless backend, so a headless run starts nothing of SDL.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlatformEvent.h"
#include "engine/scene/Engine.h"

namespace bs {

struct SurfaceSize {
  int width = 0, height = 0;
};

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;

  virtual bool headless() const = 0;
  // False when the device's event layer could not start (the reason is in the log); injected
  // events still arrive.
  virtual bool eventsAvailable() const = 0;
  // Appends the device's events since the last call, oldest first.
  virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;

  // Opens the game window with an OpenGL ES 3.0 context made current; false with the reason.
  virtual bool OpenWindow(const EngineOptions& options, std::string* error) = 0;
  virtual void CloseWindow() = 0;
  virtual bool hasWindow() const = 0;
  virtual void MakeContextCurrent() = 0;
  virtual void SwapWindow() = 0;
  // What draws the frames ("x11", "wayland", "offscreen", "headless").
  virtual std::string videoDriver() const = 0;
  // The surface GL draws into, in pixels; without a window, the size the options ask for.
  virtual SurfaceSize drawableSize() const = 0;

  // Text entry: shows the phone keyboard; on desktop the window starts sending Text events.
  virtual void SetTextInput(bool on) = 0;
  virtual bool textInput() const = 0;
};

// The window backend of this build: SDL on desktop. The one function a port replaces.
std::shared_ptr<PlatformBackend> MakeWindowPlatform(const EngineOptions& options);
// The backend of headless runs: no device, only injected events.
std::shared_ptr<PlatformBackend> MakeHeadlessPlatform(const EngineOptions& options);

// The engine's side of the platform: pumps the backend at the very start of each frame, turns
// quit and background/foreground into engine calls, and keeps the frame's events for input.
class PlatformSystem : public EngineSystem {
 public:
  PlatformSystem();  // the headless backend for headless engines, the window backend otherwise
  explicit PlatformSystem(std::shared_ptr<PlatformBackend> backend);
  ~PlatformSystem() override;

  int Order() const override { return -200; }  // before input reads the events
  void BeginFrame() override;

  // This frame's events: the device's, then the injected ones, in order.
  const std::vector<PlatformEvent>& events() const { return events_; }
  // An event of our own, seen in the next frame as if the device had sent it.
  void Inject(PlatformEvent e) { injected_.push_back(std::move(e)); }

  // Shared, so whatever still holds the window (the GL backend) keeps it until it is done.
  const std::shared_ptr<PlatformBackend>& backend() const { return backend_; }
  bool headless() const { return backend_->headless(); }
  // True once a Quit event came (the window's close button).
  bool closeRequested() const { return closeRequested_; }

 private:
  std::shared_ptr<PlatformBackend> backend_;
  std::vector<PlatformEvent> events_;
  std::vector<PlatformEvent> injected_;
  bool closeRequested_ = false;
};

}  // namespace bs
