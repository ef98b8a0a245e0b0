#include "engine/platform/Platform.h"

#include <utility>

namespace bs {

PlatformSystem::PlatformSystem()
    : PlatformSystem(
          !Engine::Exists() || Engine::Get().options().headless
              ? MakeHeadlessPlatform(Engine::Exists() ? Engine::Get().options() : EngineOptions{})
              : MakeWindowPlatform(Engine::Get().options())) {}

PlatformSystem::PlatformSystem(std::shared_ptr<PlatformBackend> backend)
    : backend_(std::move(backend)) {}

PlatformSystem::~PlatformSystem() = default;

void PlatformSystem::BeginFrame() {
  events_.clear();
  backend_->PollEvents(events_);
  for (auto& e : injected_) events_.push_back(std::move(e));
  injected_.clear();
  if (!Engine::Exists()) return;
  Engine& engine = Engine::Get();
  for (const PlatformEvent& e : events_) {
    switch (e.type) {
      case PlatformEvent::Type::Quit:
        closeRequested_ = true;
        engine.Quit();
        break;
      // Going away saves the preferences: a phone may end the process in the background
      // without another word. Held keys and fingers are let go by the input system.
      case PlatformEvent::Type::Background:
      case PlatformEvent::Type::Minimized:
        engine.SetApplicationPaused(true);
        break;
      case PlatformEvent::Type::Foreground:
      case PlatformEvent::Type::Restored:
        engine.SetApplicationPaused(false);
        break;
      default:
        break;
    }
  }
}

}  // namespace bs
