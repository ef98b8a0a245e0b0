// The start-up hand-over: the title scene stays up for six seconds of real time while the
// game gets going, then the main menu opens. A main menu that does not load (a broken or
// missing scene file) must not leave the child on a title that never moves on: the site choice
// opens instead, and when that fails too the title offers to try again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace game {

class off : public bs::Behaviour {
  BS_COMPONENT(off)

 public:
  void Start() override;
  // The "Try again" button of the failure panel.
  void Retry();

  // Shown while the menu is on its way; hidden with the failure panel up.
  bs::Handle<bs::GameObject> LoadingPanel;
  // Shown when no menu scene would load, with a button that calls Retry.
  bs::Handle<bs::GameObject> FailedPanel;

 private:
  bs::Routine OpenMenu();
  bs::Routine OpenFirstThatLoads();
  bool opening_ = false;
};

}  // namespace game
