// The backends behind the render system (private to the render module).
#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace bs {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual bool isNull() const = 0;
  virtual void BeginFrame() {}
  // True on a software rasteriser (Mesa's llvmpipe and the like): Auto quality starts lower.
  virtual bool softwareRasteriser() const { return false; }
  // True when frames go to an offscreen surface (screenshots, picture tests): nobody watches.
  virtual bool drawsOffscreen() const { return false; }
  // Programs this backend took from the shader cache instead of compiling them.
  virtual int programsFromCache() const { return 0; }
  // Draws the frame; with `capture`, reads it back into *captured before showing it.
  virtual void Render(RenderStats& stats, bool capture, std::shared_ptr<Texture2D>* captured) = 0;
};

// Headless runs: nothing is drawn.
class NullRenderBackend final : public RenderBackend {
 public:
  bool isNull() const override { return true; }
  void Render(RenderStats& stats, bool, std::shared_ptr<Texture2D>*) override;
};

// GL drawing into the platform window; null with the reason in *error on failure.
std::unique_ptr<RenderBackend> MakeGlBackend(const EngineOptions& options, std::string* error);

}  // namespace bs
