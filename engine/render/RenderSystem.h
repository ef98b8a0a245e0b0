// The render system: draws every enabled camera's view of the scene, then the 2D overlay, and
// shows the frame. Headless runs get the null backend (nothing drawn, particles still
// simulate); other runs open the platform layer's window with an OpenGL ES 3.0 context.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Quality.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

namespace bs {

class RenderBackend;

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;  // GL draws of surfaces (objects sharing a mesh draw together)
  int objects = 0;    // surfaces drawn, over all cameras
  int triangles = 0;
  int shadowCasters = 0;
  int shadowPasses = 0;  // 1 when the shadow map was drawn afresh, 0 when last frame's held
  int overlayTriangles = 0;
  int plainObjects = 0;  // surfaces drawn without shadow look-ups or fog (far, small or exact)
  int viewWidth = 0;     // pixels the 3D view was drawn at
  int viewHeight = 0;
  int tier = 0;  // the quality tier of the frame (RenderQuality::Tier)
};

class RenderSystem : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // After the platform and input (which read the window's events) and the other systems.
  int Order() const override { return 1000; }
  void BeginFrame() override;
  void Animate(float dt, float unscaledDt) override;
  void Render() override;
  void OnSceneUnloading() override;

  // True for the null backend (headless runs, or when no GL context could be made).
  bool isNull() const;
  // False when a window was wanted but could not be opened (the reason is in the log).
  bool ok() const { return ok_; }
  // True once the window was closed by the user (also reported through Engine::Quit).
  bool windowClosed() const;

  // Keeps a copy of the next frame drawn (read back before it is shown); null backend: none.
  void RequestCapture() { captureRequested_ = true; }
  // The captured frame (rows from the top), or null when none was taken.
  std::shared_ptr<Texture2D> TakeCapture() { return std::move(capture_); }
  // Draws only the frames a capture was requested for: picture tests that play a long stretch
  // of a level (the level bot) before the one frame they keep.
  void SetDrawOnlyCaptures(bool on) { drawOnlyCaptures_ = on; }

  const RenderStats& stats() const { return stats_; }
  // Shader programs loaded from the cache of an earlier run rather than compiled.
  int programsFromCache() const;

  // Auto quality's governor (windowed play only; screenshots and picture tests keep the tier
  // they start at, so the same command draws the same picture).
  const AutoQualityGovernor& governor() const { return governor_; }

 private:
  std::unique_ptr<RenderBackend> backend_;
  bool ok_ = true;
  bool captureRequested_ = false;
  bool drawOnlyCaptures_ = false;
  std::shared_ptr<Texture2D> capture_;
  RenderStats stats_;
  AutoQualityGovernor governor_;
  bool governed_ = false;
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};

}  // namespace bs
