// The full-screen fade layer: darkens the whole picture (FadeIn) or clears it (FadeOut) over a
// given time. It runs on unscaled time, so it also works while the game is frozen at time
// scale 0, and is drawn above every other 2D layer. Headless runs keep the alpha moving with
// nothing to draw.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"

namespace bs {

class DrawList2D;

class ScreenFader : public EngineSystem {
 public:
  ScreenFader();
  ~ScreenFader() override;

  static ScreenFader& Get();

  // Darkens from the current alpha to fully dark over `seconds` (0: at once).
  static void FadeIn(float seconds) { Get().FadeTo(1.0f, seconds); }
  // Clears from the current alpha to fully clear over `seconds`.
  static void FadeOut(float seconds) { Get().FadeTo(0.0f, seconds); }
  static void Darken(float seconds) { FadeIn(seconds); }
  static void Clear(float seconds) { FadeOut(seconds); }
  // 0 clear .. 1 fully dark.
  static float Alpha() { return Get().alpha(); }
  static bool IsFading() { return Get().fading(); }

  void FadeTo(float targetAlpha, float seconds);
  void SetAlpha(float a);
  float alpha() const { return alpha_; }
  bool fading() const { return alpha_ != target_; }
  void SetColor(const Color& c) { color_ = c; }
  const Color& color() const { return color_; }

  // Above the UI and the on-screen controls.
  static constexpr int kLayer = 100000;

  int Order() const override { return 100; }
  void Animate(float dt, float unscaledDt) override;
  // A new scene starts clear: a fade left dark by the scene that is going would hide it.
  void OnSceneUnloading() override;

 private:
  void Rebuild();

  float alpha_ = 0;
  float start_ = 0;
  float target_ = 0;
  float duration_ = 0;
  double elapsed_ = 0;
  Color color_ = Color::black();
  DrawList2D* list_ = nullptr;
  bool registered_ = false;
};

}  // namespace bs
