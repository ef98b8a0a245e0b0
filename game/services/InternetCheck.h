// Watches the connection by fetching a well-known page every few seconds of game time; while
// the fetch fails, a no-connection panel covers the game and the sound is muted.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"

namespace game {

class InternetCheck : public bs::Behaviour {
  BS_COMPONENT(InternetCheck)

 public:
  bs::Handle<bs::GameObject> InternetPanel;
  float checkInterval = 5;
  // The page fetched (a setting) and how long one fetch may take.
  std::string checkUrl;
  float fetchTimeout = 10;

  void Awake() override;
  void Update() override;

  void CheckInternetConnection();

 private:
  bs::Routine Check();
  float timer = 0;
};

}  // namespace game
