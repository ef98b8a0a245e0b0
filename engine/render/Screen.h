// The screen (window or offscreen surface) in pixels.
#pragma once

namespace bs {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // Set by the render system when the window opens or changes size; headless runs use the
  // engine options' size.
  static void SetSize(int w, int h);
  // Never-sleep setting of phones; kept for the game code, no effect on desktop.
  static void SetSleepTimeout(int v);
  static int sleepTimeout();
};

}  // namespace bs
