/*
 * Opens the game with a timed loading screen, then either asks for consent or goes straight on to
 * the next scene. Start prepares the links and schedules OffLoading, which reads the stored answer
 * and picks the way; Yes and No both end in the same scene load.
 */
#include "game/frontend/ConsentScript.h"

#include "engine/data/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/services/Analytics.h"
#include "game/core/PrefKeys.h"
#include "game/frontend/BuildSettings.h"
#include "game/frontend/ParentGate.h"
#include "game/frontend/ScreenHelpers.h"

namespace game {

void ConsentScript::Start() {
  bs::Analytics::Initialize();
  // Links set in the scene win; the built-in addresses only fill empty ones.
  if (PrivacyPolicyLink.empty()) PrivacyPolicyLink = kPrivacyPolicyLink;
  if (TermConditionsLink.empty()) TermConditionsLink = kTermsLink;
  // The dialogue is found by position: it must stay the first child of this object.
  if (transform()->childCount() > 0) dialog_ = transform()->GetChild(0)->gameObject();
  Invoke("OffLoading", 5.0f);
}

void ConsentScript::OffLoading() {
  SetShown(LoadingScreen, false);
  // The key reads the other way round from its name: nonzero means the answer was already given,
  // because Yes stores 1. No is then used just for its scene change.
  if (PrefKeys::IsFirstTime.Get() != 0)
    No();
  else
    SetShown(dialog_, true);
}

void ConsentScript::Yes() {
  PrefKeys::IsFirstTime.Set(1);
  // The answer must survive a phone that ends the game right after the dialogue.
  PrefKeys::Flush();
  SetShown(dialog_, false);
  bs::SceneManager::LoadScene(nextSceneIndex);
}

// Stores nothing, so after a refusal the dialogue is shown again at the next start.
void ConsentScript::No() {
  SetShown(dialog_, false);
  bs::SceneManager::LoadScene(nextSceneIndex);
}

void ConsentScript::openPrivacyPolicy() {
  if (ParentGate* g = gate.Get()) g->Ask(PrivacyPolicyLink);
}

void ConsentScript::openTermPolicy() {
  if (ParentGate* g = gate.Get()) g->Ask(TermConditionsLink);
}

BS_REGISTER_COMPONENT(ConsentScript) {
  using C = ConsentScript;
  r.Base<bs::Behaviour>();
  r.Field("nextSceneIndex", &C::nextSceneIndex)
      .Field("PrivacyPolicyLink", &C::PrivacyPolicyLink)
      .Field("TermConditionsLink", &C::TermConditionsLink)
      .Field("LoadingScreen", &C::LoadingScreen)
      .Field("gate", &C::gate);
  r.Op("Yes", &C::Yes)
      .Op("No", &C::No)
      .Op("openPrivacyPolicy", &C::openPrivacyPolicy)
      .Op("openTermPolicy", &C::openTermPolicy)
      .Op("OffLoading", &C::OffLoading);
}

}  // namespace game
