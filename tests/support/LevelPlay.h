// Finding one's way round a loaded game-play scene in the level and play tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/level/GSF_GameController.h"

using namespace game;

namespace bs::test {

// The controller of the game-play scene, if one is loaded.
inline GSF_GameController* FindGameController() {
  GameObject* go = GameObject::FindWithTag("GameController");
  return go ? go->GetComponent<GSF_GameController>() : nullptr;
}

// An object of the active scene by path ("Root/Child/Grandchild"), active or not.
inline GameObject* FindInActiveScene(Engine& engine, const std::string& path) {
  std::string first = path.substr(0, path.find('/'));
  for (GameObject* root : engine.activeScene().GetRootGameObjects()) {
    if (root->name() != first) continue;
    if (first.size() == path.size()) return root;
    if (Transform* t = root->transform()->Find(path.substr(first.size() + 1)))
      return t->gameObject();
  }
  return nullptr;
}

// Picks the site and level as the level panel does and loads the game-play scene; its first
// frame (Start) has not run yet. Returns the scene's controller.
inline GSF_GameController* LoadGamePlay(Engine& engine, int sceneIndex, int mode, int level) {
  PlayerPrefs::SetInt("SelectedMode", mode);
  GameManager::Instance().CurrentLevel = level;
  EXPECT_TRUE(engine.LoadSceneNow(sceneIndex));
  return FindGameController();
}

}  // namespace bs::test
