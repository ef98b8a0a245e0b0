#include "engine/render/RenderSystem.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace bs {

void NullRenderBackend::Render(RenderStats& stats, bool, std::shared_ptr<Texture2D>*) {
  stats = {};
  stats.cameras = static_cast<int>(Camera::allCameras().size());
}

RenderSystem::RenderSystem() {
  if (Engine::Exists() && !Engine::Get().options().headless) {
    std::string error;
    backend_ = MakeGlBackend(Engine::Get().options(), &error);
    if (!backend_) {
      Log::Error("Cannot open the game window: " + error);
      ok_ = false;
    }
  }
  if (!backend_) backend_ = std::make_unique<NullRenderBackend>();
}

RenderSystem::~RenderSystem() {
  backend_.reset();
  // The next engine of this process (tests) starts from the default sky and light.
  RenderSettings::Reset();
}

bool RenderSystem::isNull() const {
  return backend_->isNull();
}
bool RenderSystem::windowClosed() const {
  if (backend_->isNull() || !Engine::Exists()) return false;
  auto* platform = Engine::Get().FindSystem<PlatformSystem>();
  return platform && platform->closeRequested();
}

void RenderSystem::BeginFrame() {
  backend_->BeginFrame();
}

void RenderSystem::Animate(float dt, float) {
  // Copy: a system may be switched off by nothing here, but keep iteration safe anyway.
  std::vector<ParticleSystem*> systems = ParticleSystem::Active();
  for (ParticleSystem* p : systems) p->Simulate(dt);
}

void RenderSystem::Render() {
  bool capture = captureRequested_;
  captureRequested_ = false;
  if (drawOnlyCaptures_ && !capture) return;
  backend_->Render(stats_, capture, &capture_);
}

void RenderSystem::OnSceneUnloading() {
  RenderSettings::Reset();
}

}  // namespace bs
