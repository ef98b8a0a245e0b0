// A screen that asks for the next scene behind a loading screen must not be left with the
// loading screen up when that scene fails to load (a broken or missing scene file): the old
// scene stays, so the screen is still there a frame later and can take its loading screen down.
//
//   SceneRequest load = SceneRequest::Named(SceneName(NextScene));
//   co_await bs::NextFrame();      // the load happens at the end of the frame it was asked in
//   if (load.Failed()) ComeBack();  // only reached when the scene did not change
#pragma once

#include <string>

namespace game {

class SceneRequest {
 public:
  static SceneRequest Named(const std::string& name);
  static SceneRequest Index(int buildIndex);
  // True once the load asked for has failed (or could not even be asked for).
  bool Failed() const;

 private:
  int failuresBefore_ = 0;
  bool asked_ = false;
};

}  // namespace game
