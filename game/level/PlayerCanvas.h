// The group of the player's on-screen controls, faded out while a machine plays a scripted
// pick or drop.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/SceneSingleton.h"

namespace bs {
class CanvasGroup;
class Text;
class Transform;
}  // namespace bs

namespace game {

class PlayerCanvas : public bs::Behaviour {
  BS_COMPONENT(PlayerCanvas)

 public:
  // The scene's one player canvas: the cached one, or the first found when the cache is empty
  // or its object has gone.
  static PlayerCanvas* Instance() { return SceneSingleton<PlayerCanvas>::Find(); }

  bs::Handle<bs::Transform> objectiveContentParent;
  bs::Handle<bs::Text> objectiveContent;
  bs::Handle<bs::CanvasGroup> playerUICanvasGroup;

  void DisablePlayerUI();
  void EnablePLayerUI();

 private:
  std::vector<bs::Handle<bs::Text>> questObjectiveTexts;
};

}  // namespace game
