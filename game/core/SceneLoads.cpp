/*
 * Asks for a scene load and later tells whether it failed, by comparing the engine's count of
 * failed loads.
 */
#include "game/core/SceneLoads.h"

#include "engine/scene/Scene.h"

namespace game {

SceneRequest SceneRequest::Named(const std::string& name) {
  SceneRequest r;
  // Counted before asking, so a failure counted during the call itself still shows in Failed.
  r.failuresBefore_ = bs::SceneManager::failedLoads();
  r.asked_ = bs::SceneManager::LoadScene(name);
  return r;
}

SceneRequest SceneRequest::Index(int buildIndex) {
  SceneRequest r;
  r.failuresBefore_ = bs::SceneManager::failedLoads();
  r.asked_ = bs::SceneManager::LoadScene(buildIndex);
  return r;
}

bool SceneRequest::Failed() const {
  return !asked_ || bs::SceneManager::failedLoads() != failuresBefore_;
}

}  // namespace game
