// The UI's part of the frame: in the input phase it lays out every canvas and routes the
// pointers; in the render phase it fills one draw list per canvas for the overlay. Headless
// runs lay out and route the same way and skip the drawing.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Engine.h"

namespace bs {

class Canvas;
class DrawList2D;

class UISystem : public EngineSystem {
 public:
  UISystem();
  ~UISystem() override;

  int Order() const override { return -50; }  // after the input system, before rendering
  void BeginFrame() override;
  void Render() override;
  void OnSceneUnloading() override;

  // Lays out every active canvas now.
  void Layout();
  // Fills the canvases' draw lists now (tests look at them in headless runs).
  void BuildDrawLists();
  // Canvases, bottom first (by sorting order, then creation).
  std::vector<Canvas*> Canvases() const;
  // The draw list of a canvas (null before the first BuildDrawLists).
  const DrawList2D* DrawListOf(const Canvas* c) const;
  void RegisterCanvas(Canvas* c);
  void UnregisterCanvas(Canvas* c);
  // The number of rectangles laid out in the last pass.
  int laidOut() const { return laidOut_; }

  struct Impl;
  Impl& impl() { return *impl_; }

  static UISystem& Get();

 private:
  std::unique_ptr<Impl> impl_;
  int laidOut_ = 0;
};

}  // namespace bs
