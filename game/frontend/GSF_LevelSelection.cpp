/*
 * Runs the screen where a site and then one of its levels is chosen. Start brings the scene up and
 * opens the site locks; SelectMode swaps the site list for a level panel and repaints its buttons
 * from that site's progress; PlayLevel or BackBtn leaves through a coroutine that waits behind the
 * loading screen and then asks for a scene. Some sites share a panel and its buttons, so the
 * buttons must be repainted at each choice. The house takes its progress from the save record, the
 * other sites from their own preference keys.
 */
#include "game/frontend/GSF_LevelSelection.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameInit.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SaveData.h"
#include "game/core/SceneLoads.h"
#include "game/frontend/ScreenHelpers.h"

namespace game {

namespace {

// Each site's own unlock key by mode number; the house is always open.
const IntPref* const kUnlockKey[9] = {
    nullptr,
    &PrefKeys::HospitalLocked,
    &PrefKeys::PoliceLocked,
    &PrefKeys::AnimalFarmLock,
    &PrefKeys::FootballStadiumLock,
    &PrefKeys::SpaceStationPortLock,
    &PrefKeys::ShipPortLock,
    &PrefKeys::AirPortLock,
    &PrefKeys::CastleLock,
};

}  // namespace

// Sets the three parts of a button's look together. The label is the Text on the first child, so
// that child must stay first in the scene; a missing button, image or label is skipped.
void SetLevelButton(bs::Button* b, const bs::Sprite& look, bool tappable, bool labelShown) {
  if (!b) return;
  b->SetEnabled(tappable);
  if (auto* img = b->GetComponent<bs::Image>()) img->sprite = look;
  bs::Transform* t = b->transform();
  if (t->childCount() > 0) {
    bs::GameObject* label = t->GetChild(0)->gameObject();
    if (auto* text = label->GetComponent<bs::Text>()) text->SetEnabled(labelShown);
  }
}

// The mark is a child found by the name "Won"; buttons without one are left as they are.
void SetLevelWon(bs::Button* b, bool won) {
  if (!b) return;
  if (bs::Transform* mark = b->transform()->Find("Won")) mark->gameObject()->SetActive(won);
}

void GSF_LevelSelection::Start() {
  EnterSceneRunning();
  if (bs::Slider* bar = FillBar.Get()) bar->value = 0;
  SetShown(LoadingScreen, false);
  // Must come before LevelStatus, which reads SaveData::Instance and falls back to level 1 while
  // the record is empty.
  EnsureGameInitialized();
  LevelStatus();
  ShowBanner();
  if (PrefKeys::HouseDirect.Get() == 1) {
    SelectMode(0);
    // A one-time request: cleared after use, so the next visit starts at the list of sites again.
    PrefKeys::HouseDirect.Set(0);
  }
  // A closed site keeps the lock the scene puts over its button, and the lock takes the tap.
  for (int mode = 1; mode < 9; ++mode)
    if (kUnlockKey[mode]->Get() == 1) SetShown(LockOf(mode), false);
  ScreenOpened("Mode Selection");
}

// The back key is ignored while the loading screen is up, since a scene change is already under
// way.
void GSF_LevelSelection::Update() {
  if (!BackKeyPressed() || IsShown(LoadingScreen)) return;
  // Back walks the way the child came: from a level panel to the sites, from the sites to
  // the menu.
  if (LevelPanelShown() || !IsShown(ModeSelection))
    BackToSites();
  else
    bs::SceneManager::LoadScene(SceneName(PreviousScene));
}

// Sites 1 and 4 share the hospital panel, and 0, 3, 5 and 6 share the general one. A site moved to
// another panel here must also use that panel's button list in its progress method.
bs::Handle<bs::GameObject>& GSF_LevelSelection::PanelOf(int mode) {
  switch (mode) {
    case 1:
    case 4:
      return levelSelectionHospital;
    case 2:
      return levelSelectionPolice;
    case 7:
      return leveselectionAirport;
    case 8:
      return levelSelectionCastle;
    default:
      return levelSelection;
  }
}

bs::Handle<bs::GameObject>& GSF_LevelSelection::LockOf(int mode) {
  static bs::Handle<bs::GameObject> none;
  switch (mode) {
    case 1:
      return hospitalLock;
    case 2:
      return policeLock;
    case 3:
      return animalLock;
    case 4:
      return footballLock;
    case 5:
      return spaceStationLock;
    case 6:
      return ship_portLock;
    case 7:
      return airPortLock;
    case 8:
      return castleLock;
    default:
      none = {};
      return none;
  }
}

bool GSF_LevelSelection::LevelPanelShown() const {
  for (const auto* p : {&levelSelection, &levelSelectionHospital, &leveselectionAirport,
                        &levelSelectionPolice, &levelSelectionCastle})
    if (IsShown(*p)) return true;
  return false;
}

// The number is stored first, because SelectedSite reads it from the preferences. The panel is
// then shown and repainted within the same call, so another site's buttons from a shared panel do
// not linger.
void GSF_LevelSelection::SelectMode(int mid) {
  PrefKeys::SelectedMode.Set(mid);
  SetShown(ModeSelection, false);
  // Keeps the number within the nine known sites; the switch below must have a case for each of
  // them.
  if (mid >= 0 && mid < 9) {
    SetShown(PanelOf(mid), true);
    SetShown(levelselectionBack, true);
    // The title and icon lists may be shorter than the list of sites; the earlier title or icon
    // then stays.
    if (mid < static_cast<int>(siteNames.size())) SetText(siteTitle, siteNames[mid]);
    if (bs::Image* icon = siteIcon.Get(); icon && mid < static_cast<int>(siteIcons.size()))
      icon->sprite = siteIcons[mid];
    switch (mid) {
      case 0:
        LevelStatus();
        break;
      case 1:
        HospitalLevelCheck();
        break;
      case 2:
        PoliceStationLevelCheck();
        break;
      case 3:
        AnimalFarmStatus();
        break;
      case 4:
        FootBallStadiumProgress();
        break;
      case 5:
        SpaceStationMode();
        break;
      case 6:
        ShipPortProgress();
        break;
      case 7:
        AirPortProgressionCheck();
        break;
      case 8:
        CastleProgression();
        break;
    }
  }
  ScreenOpened("Level Selection");
}

void GSF_LevelSelection::BackToSites() {
  // Hides all five panels instead of working out which one is open, so it works from any state.
  for (auto* p : {&levelSelection, &levelSelectionHospital, &leveselectionAirport,
                  &levelSelectionPolice, &levelSelectionCastle})
    SetShown(*p, false);
  SetShown(levelselectionBack, false);
  SetShown(ModeSelection, true);
}

// With Level 3, ten buttons and Locked set, buttons 0 and 1 are open and marked won, button 2 is
// open with the selected look, and buttons 3 to 9 are locked.
void GSF_LevelSelection::LevelStatus() {
  // The save record's Level is the highest open house level, counted from 1: buttons 0 to
  // Level - 1 are open and the last of them is the one to play next.
  int open = SaveData::Instance ? std::max(SaveData::Instance->Level, 1) : 1;
  const int n = static_cast<int>(LevelButtons.size());
  for (int i = 0; i < n; ++i) SetLevelButton(LevelButtons[i].Get(), unlocked, true, true);
  if (Locked)
    for (int i = open; i < n; ++i) SetLevelButton(LevelButtons[i].Get(), locked, false, false);
  const int next = open - 1;
  // Level can exceed the number of buttons once the house is finished: Level 11 with ten buttons
  // gives next 10, so no button is highlighted and all ten are marked won.
  if (next < n) {
    if (bs::Button* b = LevelButtons[next].Get()) {
      if (auto* img = b->GetComponent<bs::Image>()) img->sprite = selected;
      b->SetEnabled(true);
    }
  }
  for (int i = 0; i < n; ++i) SetLevelWon(LevelButtons[i].Get(), i < next);
  if (next < n) bs::Log::Info("House level " + std::to_string(next + 1) + " is next to play");
}

// Here p is the index of the level to play next, counted from 0, unlike the house's Level, which
// counts from 1. All buttons are locked first, which wipes what another site left on them. With p
// at 2 and Locked set, buttons 0 to 2 open, 2 gets the selected look, and 0 and 1 are marked won.
void GSF_LevelSelection::RefreshSite(const std::vector<bs::Handle<bs::Button>>& buttons, int p) {
  const int n = static_cast<int>(buttons.size());
  for (int i = 0; i < n; ++i) SetLevelButton(buttons[i].Get(), locked, false, false);
  if (Locked)
    for (int i = 0; i < n && i <= p; ++i) SetLevelButton(buttons[i].Get(), unlocked, true, true);
  // When p equals the button count the site is finished: no button is next, and every one is
  // marked won below.
  if (p >= 0 && p < n) {
    if (bs::Button* b = buttons[p].Get()) {
      if (auto* img = b->GetComponent<bs::Image>()) img->sprite = selected;
      b->SetEnabled(true);
    }
  }
  // Runs over all buttons, not just the won ones, so marks from a site sharing this list are
  // switched off too.
  for (int i = 0; i < n; ++i) SetLevelWon(buttons[i].Get(), i < p);
}

void GSF_LevelSelection::HospitalLevelCheck() {
  RefreshSite(LevelButtonsHos, PrefKeys::HospitalProgression.Get());
}
void GSF_LevelSelection::PoliceStationLevelCheck() {
  RefreshSite(LevelButtonsPolice, PrefKeys::PoliceProgression.Get());
}
void GSF_LevelSelection::AnimalFarmStatus() {
  RefreshSite(LevelButtons, PrefKeys::AnimalFarmProgression.Get());
}
// Paints the same buttons as the hospital, but from the stadium's own progress, matching the
// shared panel in PanelOf.
void GSF_LevelSelection::FootBallStadiumProgress() {
  RefreshSite(LevelButtonsHos, PrefKeys::FootballStadiumProgression.Get());
}
void GSF_LevelSelection::SpaceStationMode() {
  RefreshSite(LevelButtons, PrefKeys::SpaceStationProgression.Get());
}
void GSF_LevelSelection::ShipPortProgress() {
  RefreshSite(LevelButtons, PrefKeys::ShipPortProgression.Get());
}
void GSF_LevelSelection::AirPortProgressionCheck() {
  RefreshSite(LevelButtonsAirport, PrefKeys::AirPortProgression.Get());
}
void GSF_LevelSelection::CastleProgression() {
  RefreshSite(LevelButtonsCastle, PrefKeys::CastleProgression.Get());
}

void GSF_LevelSelection::PlayLevel(int level) {
  ShowInterstitial();
  // Set before the coroutine starts, so the choice is in the GameManager well before the next
  // scene is asked for.
  GameManager::Instance().CurrentLevel = level;
  StartCoroutine(LevelStart());
}

void GSF_LevelSelection::BackBtn() {
  ShowInterstitial();
  SetShown(LoadingScreen, true);
  StartCoroutine(LoadScene());
}

bs::Routine GSF_LevelSelection::LevelStart() {
  SetShown(LoadingScreen, true);
  // The loading screen stays up for seven seconds before the load is even requested.
  co_await bs::WaitForSecondsRealtime(7.0f);
  SceneRequest load = SceneRequest::Named(SceneName(NextScene));
  // The request is judged one frame later, when the load has been tried; asking Failed straight
  // away could miss the failure.
  co_await bs::NextFrame();
  // The level did not load: the panels are back, to choose again.
  if (load.Failed()) SetShown(LoadingScreen, false);
}

// The way back to PreviousScene, with the same wait and failure check as LevelStart. BackBtn has
// already put the loading screen up.
bs::Routine GSF_LevelSelection::LoadScene() {
  co_await bs::WaitForSecondsRealtime(7.0f);
  SceneRequest load = SceneRequest::Named(SceneName(PreviousScene));
  co_await bs::NextFrame();
  if (load.Failed()) SetShown(LoadingScreen, false);
}

BS_REGISTER_COMPONENT(GSF_LevelSelection) {
  using C = GSF_LevelSelection;
  r.Base<bs::Behaviour>();
  // The registered names repeat the members' spelling letter for letter, including
  // "leveselectionAirport".
  r.Field("PreviousScene", &C::PreviousScene)
      .Field("NextScene", &C::NextScene)
      .Field("LoadingScreen", &C::LoadingScreen)
      .Field("FillBar", &C::FillBar)
      .Field("LevelButtons", &C::LevelButtons)
      .Field("LevelButtonsHos", &C::LevelButtonsHos)
      .Field("LevelButtonsPolice", &C::LevelButtonsPolice)
      .Field("LevelButtonsCastle", &C::LevelButtonsCastle)
      .Field("LevelButtonsAirport", &C::LevelButtonsAirport)
      .Field("Locked", &C::Locked)
      .Field("ModeSelection", &C::ModeSelection)
      .Field("levelSelection", &C::levelSelection)
      .Field("levelselectionBack", &C::levelselectionBack)
      .Field("levelSelectionHospital", &C::levelSelectionHospital)
      .Field("leveselectionAirport", &C::leveselectionAirport)
      .Field("levelSelectionPolice", &C::levelSelectionPolice)
      .Field("levelSelectionCastle", &C::levelSelectionCastle)
      .Field("locked", &C::locked)
      .Field("unlocked", &C::unlocked)
      .Field("selected", &C::selected)
      .Field("hospitalLock", &C::hospitalLock)
      .Field("policeLock", &C::policeLock)
      .Field("animalLock", &C::animalLock)
      .Field("footballLock", &C::footballLock)
      .Field("ship_portLock", &C::ship_portLock)
      .Field("airPortLock", &C::airPortLock)
      .Field("spaceStationLock", &C::spaceStationLock)
      .Field("castleLock", &C::castleLock)
      .Field("siteTitle", &C::siteTitle)
      .Field("siteIcon", &C::siteIcon)
      .Field("siteNames", &C::siteNames)
      .Field("siteIcons", &C::siteIcons);
  // The progress methods are registered beside the button actions, so each can also be run by name
  // to repaint its list.
  r.Op("SelectMode", &C::SelectMode)
      .Op("PlayLevel", &C::PlayLevel)
      .Op("BackBtn", &C::BackBtn)
      .Op("BackToSites", &C::BackToSites)
      .Op("LevelStatus", &C::LevelStatus)
      .Op("HospitalLevelCheck", &C::HospitalLevelCheck)
      .Op("PoliceStationLevelCheck", &C::PoliceStationLevelCheck)
      .Op("AnimalFarmStatus", &C::AnimalFarmStatus)
      .Op("FootBallStadiumProgress", &C::FootBallStadiumProgress)
      .Op("SpaceStationMode", &C::SpaceStationMode)
      .Op("ShipPortProgress", &C::ShipPortProgress)
      .Op("AirPortProgressionCheck", &C::AirPortProgressionCheck)
      .Op("CastleProgression", &C::CastleProgression);
}

}  // namespace game
