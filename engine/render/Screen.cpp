#include "engine/render/Screen.h"

#include "engine/scene/Engine.h"

namespace bs {

namespace {
int gWidth = 0, gHeight = 0;
int gSleepTimeout = -2;  // the system setting
}  // namespace

int Screen::width() {
  if (gWidth > 0) return gWidth;
  return Engine::Exists() ? Engine::Get().options().windowWidth : 1280;
}
int Screen::height() {
  if (gHeight > 0) return gHeight;
  return Engine::Exists() ? Engine::Get().options().windowHeight : 720;
}
// Desktop monitors rarely report a useful figure on an offscreen surface; the UI
// scales from its reference resolution, so a fixed typical value serves.
float Screen::dpi() {
  return 96.0f;
}
void Screen::SetSize(int w, int h) {
  gWidth = w > 0 ? w : 0;
  gHeight = h > 0 ? h : 0;
}
void Screen::SetSleepTimeout(int v) {
  gSleepTimeout = v;
}
int Screen::sleepTimeout() {
  return gSleepTimeout;
}

}  // namespace bs
