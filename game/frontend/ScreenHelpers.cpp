/*
 * Wraps engine and ad calls for the menu screens; where a handle or the ad facade resolves to
 * null, the call is skipped.
 */
#include "game/frontend/ScreenHelpers.h"

#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/services/Analytics.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"

namespace game {

void EnterSceneRunning() {
  bs::Time::SetTimeScale(1);
  bs::AudioListener::pause = false;
}

void SetShown(const bs::Handle<bs::GameObject>& go, bool shown) {
  if (bs::GameObject* g = go.Get()) g->SetActive(shown);
}

// An unset object counts as hidden.
bool IsShown(const bs::Handle<bs::GameObject>& go) {
  bs::GameObject* g = go.Get();
  return g && g->activeSelf();
}

// Sets each entry once, straight to its final state, so the chosen one isn't switched off and on
// again. An index of -1 equals no i and hides them all.
void ShowOnly(const std::vector<bs::Handle<bs::GameObject>>& list, int index) {
  for (size_t i = 0; i < list.size(); ++i) SetShown(list[i], static_cast<int>(i) == index);
}

void SetText(const bs::Handle<bs::Text>& t, const std::string& s) {
  if (bs::Text* text = t.Get()) text->text = s;
}

bool AdFacadeExists() {
  return AdsManager::Instance() != nullptr;
}

// Asks for the facade at each call, so no pointer to it is kept here.
void ShowBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void ShowInterstitial() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
}

void ScreenOpened(const std::string& name) {
  bs::Analytics::ProgressionEvent(bs::ProgressionStatus::Start, name);
}

}  // namespace game
