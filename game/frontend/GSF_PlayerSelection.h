// The garage: every vehicle of the game on a turning stage, one at a time, with its three
// ratings and its lock (a vehicle opens at a house level). Play starts the chosen site's next
// level, loading the game-play scene in the background behind a filling bar.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "game/frontend/PlayerAttributes.h"
#include "game/frontend/Selection_Elements.h"
#include "game/level/Level_Data.h"

namespace bs {
class Text;
}

namespace game {

class GSF_PlayerSelection : public bs::Behaviour {
  BS_COMPONENT(GSF_PlayerSelection)

 public:
  Scenes PreviousScene = Scenes::MainMenu;
  Selection_Elements Selection_UI;
  std::vector<PlayerAttributes> Players;
  // The stage the vehicles stand on; it turns slowly, degrees a second.
  bs::Handle<bs::GameObject> turntable;
  float turnSpeed = 25;
  // The level numbers of each site, by mode number, so Play never asks for a level a site
  // does not have.
  std::vector<int> siteLevels = {10, 11, 11, 10, 11, 10, 10, 10, 10};
  // The coin balance on the garage's store button (optional).
  bs::Handle<bs::Text> coinsText;

  void Previous();
  void Next();
  void PlayLevel();
  void BackBtn();
  void GetPlayerInfo();

  int current() const { return current_; }
  // The level Play starts on the chosen site: the one marked next on its level panel.
  int NextLevelOfSelectedSite() const;

  void Start() override;
  void Update() override;

 private:
  bs::Routine LevelStart();
  std::shared_ptr<bs::AsyncOperation> async_;
  int current_ = 0;
};

}  // namespace game
