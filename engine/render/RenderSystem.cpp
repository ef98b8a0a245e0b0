#include "engine/render/RenderSystem.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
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
  // Played in a window, Auto starts from a guess that the governor then corrects. A software
  // rasteriser starts at the lowest tier: there the stretch of a reduced view onto the window
  // costs about what the 0.82 view saves, so only the smallest view is a real gain. Offscreen
  // pictures (screenshots, picture tests) keep the full-size view, so the same command draws
  // the same picture on every machine.
  governed_ = !backend_->isNull() && !backend_->drawsOffscreen();
  governor_ = AutoQualityGovernor(
      governed_ && backend_->softwareRasteriser() ? RenderQuality::kLowTier : 1);
  RenderQuality::SetAutoTier(governor_.tier());
}

RenderSystem::~RenderSystem() {
  backend_.reset();
  // The next engine of this process (tests) starts from the default sky and light.
  RenderSettings::Reset();
}

int RenderSystem::programsFromCache() const {
  return backend_->programsFromCache();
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
  if (!governed_) return;
  auto now = std::chrono::steady_clock::now();
  // Only frames of play count: the background and a frozen game are no measure of the scene.
  bool playing = !Engine::Get().applicationPaused() && Time::timeScale() > 0;
  if (lastFrame_ && playing && RenderQuality::Choice() == QualityChoice::Auto) {
    if (governor_.AddFrame(std::chrono::duration<double>(now - *lastFrame_).count())) {
      RenderQuality::SetAutoTier(governor_.tier());
      Log::Info(std::string("Auto quality: now drawing at ") + RenderQuality::Current().name);
    }
  }
  lastFrame_ = now;
}

void RenderSystem::OnSceneUnloading() {
  RenderSettings::Reset();
}

}  // namespace bs
