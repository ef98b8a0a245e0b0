// The first screen of the game: a short loading pause, then (until a grown-up agrees) the
// consent dialogue with the privacy policy and the terms, then the next scene of the start.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class ParentGate;

class ConsentScript : public bs::Behaviour {
  BS_COMPONENT(ConsentScript)

 public:
  int nextSceneIndex = 1;
  std::string PrivacyPolicyLink;
  std::string TermConditionsLink;
  bs::Handle<bs::GameObject> LoadingScreen;
  // The grown-up check in front of the two links.
  bs::Handle<ParentGate> gate;

  void Yes();
  void No();
  void openPrivacyPolicy();
  void openTermPolicy();
  void OffLoading();

  bs::GameObject* dialogue() const { return dialog_.Get(); }

  void Start() override;

 private:
  bs::Handle<bs::GameObject> dialog_;
};

}  // namespace game
