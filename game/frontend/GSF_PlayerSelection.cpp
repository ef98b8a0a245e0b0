/*
 * Works around one index, current_, into Players: Previous and Next move it and then run
 * GetPlayerInfo, which clamps it and redraws the screen from that record. The same pass sets the
 * record's Locked flag, which PlayLevel reads, so the lock is decided when a vehicle is displayed.
 * PlayLevel hands the vehicle and level to GameManager and starts the LevelStart coroutine. While
 * async_ is set, Update fills the bar from it and ignores the back key, and PlayLevel refuses
 * further presses.
 */
#include "game/frontend/GSF_PlayerSelection.h"

#include <algorithm>
#include <string>

#include "engine/data/Registry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameInit.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SaveData.h"
#include "game/frontend/ScreenHelpers.h"

namespace game {

namespace {

// Turns a rating out of 100 into a bar fraction: 75 fills 0.75, and 130 is held at 1. The divisor
// is a float because whole-number division would turn 75 into 0.
void Fill(const bs::Handle<bs::Image>& bar, int rating) {
  if (bs::Image* img = bar.Get()) img->fillAmount = std::clamp(rating / 100.0f, 0.0f, 1.0f);
}

// Levels won in order on each site after the house, by mode number.
const IntPref* const kProgress[9] = {nullptr,
                                     &PrefKeys::HospitalProgression,
                                     &PrefKeys::PoliceProgression,
                                     &PrefKeys::AnimalFarmProgression,
                                     &PrefKeys::FootballStadiumProgression,
                                     &PrefKeys::SpaceStationProgression,
                                     &PrefKeys::ShipPortProgression,
                                     &PrefKeys::AirPortProgression,
                                     &PrefKeys::CastleProgression};

}  // namespace

void GSF_PlayerSelection::Start() {
  EnterSceneRunning();
  if (bs::Slider* bar = Selection_UI.FillBar.Get()) bar->value = 0;
  SetShown(Selection_UI.LoadingScreen, false);
  // Has to come before GetPlayerInfo, which reads the save record to decide the lock.
  EnsureGameInitialized();
  GetPlayerInfo();
}

void GSF_PlayerSelection::Update() {
  if (bs::GameObject* t = turntable.Get()) {
    bs::Vector3 e = t->transform()->localEulerAngles();
    // Unscaled time keeps the turn independent of the time scale; at 25 degrees a second a full
    // turn takes 14.4 seconds.
    t->transform()->SetLocalEulerAngles(
        {e.x, e.y + turnSpeed * bs::Time::unscaledDeltaTime(), e.z});
  }
  SetText(coinsText, std::to_string(SaveData::Instance ? SaveData::Instance->Coins : 0));
  if (async_) {
    if (bs::Slider* bar = Selection_UI.FillBar.Get())
      bar->value = async_->progress() >= 0.9f ? 1.0f : async_->progress();
    return;
  }
  if (BackKeyPressed()) BackBtn();
}

void GSF_PlayerSelection::GetPlayerInfo() {
  if (Players.empty()) return;
  // Previous and Next step without checking the ends and rely on this clamp: with 5 vehicles, a
  // step from 4 to 5 comes back to 4.
  current_ = std::clamp(current_, 0, static_cast<int>(Players.size()) - 1);
  for (size_t i = 0; i < Players.size(); ++i)
    SetShown(Players[i].PlayerObject, static_cast<int>(i) == current_);
  PlayerAttributes& p = Players[current_];
  Fill(Selection_UI.Speed_Bar, p.Speed);
  Fill(Selection_UI.Handling_Bar, p.Handling);
  Fill(Selection_UI.Acceleration_Bar, p.Acceleration);
  SetText(Selection_UI.NameText, p.Name);
  const int level = SaveData::Instance ? SaveData::Instance->Level : 1;
  // Worked out again on each display, overwriting whatever the record held. A vehicle that
  // requires level 5 is locked at level 4 and open at 5; without a save record the level counts as
  // 1.
  p.Locked = level < p.LevelRequired;
  SetText(Selection_UI.InfoText, p.Locked ? p.Info : std::string());
  if (bs::Button* play = Selection_UI.PlayBtn.Get()) play->interactable = !p.Locked;
  SetShown(Selection_UI.PrevBtn, current_ != 0);
  SetShown(Selection_UI.NextBtn, current_ != static_cast<int>(Players.size()) - 1);
}

void GSF_PlayerSelection::Previous() {
  --current_;
  GetPlayerInfo();
}

void GSF_PlayerSelection::Next() {
  ++current_;
  GetPlayerInfo();
}

// The house keeps the level to play itself, while the other sites keep a count of levels won,
// hence the + 1: 4 won gives level 5. On a site of 11 levels, 11 won gives 12, which is clamped so
// the last level is played again. The mode 0 branch also keeps the null first entry of kProgress
// from being read.
int GSF_PlayerSelection::NextLevelOfSelectedSite() const {
  const int mode = PrefKeys::SelectedMode.Get();
  if (mode < 0 || mode > 8) return 1;
  const int count = mode < static_cast<int>(siteLevels.size()) ? siteLevels[mode] : 1;
  int next =
      mode == 0 ? (SaveData::Instance ? SaveData::Instance->Level : 1) : kProgress[mode]->Get() + 1;
  // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its
  // bounds are reversed.
  return std::clamp(next, 1, std::max(count, 1));
}

void GSF_PlayerSelection::PlayLevel() {
  if (async_ || Players.empty() || Players[current_].Locked) return;
  GameManager::Instance().CurrentPlayer = current_;
  GameManager::Instance().CurrentLevel = NextLevelOfSelectedSite();
  StartCoroutine(LevelStart());
}

void GSF_PlayerSelection::BackBtn() {
  bs::SceneManager::LoadScene(SceneName(PreviousScene));
}

bs::Routine GSF_PlayerSelection::LevelStart() {
  async_ = bs::SceneManager::LoadSceneAsync(3);
  SetShown(Selection_UI.LoadingScreen, true);
  // The wait reads the member rather than capturing the shared pointer: g++ 12 destroys a
  // temporary awaiter's captures twice, which would drop the load's last reference early.
  co_await bs::WaitUntil([this] { return !async_ || async_->isDone(); });
  // Resetting async_ also makes Update listen to the back key again. After a successful load it
  // stays set, so PlayLevel keeps refusing.
  if (async_ && async_->failed()) {
    // The level did not load: the vehicles are back, and PLAY may be pressed again.
    async_.reset();
    SetShown(Selection_UI.LoadingScreen, false);
  }
}

BS_REGISTER_RECORD(PlayerAttributes) {
  using C = PlayerAttributes;
  r.Field("Name", &C::Name)
      .Field("Info", &C::Info)
      .Field("PlayerObject", &C::PlayerObject)
      .Field("Speed", &C::Speed)
      .Field("Handling", &C::Handling)
      .Field("Acceleration", &C::Acceleration)
      .Field("Locked", &C::Locked)
      .Field("LevelRequired", &C::LevelRequired);
}

BS_REGISTER_RECORD(Selection_Elements) {
  using C = Selection_Elements;
  r.Field("LoadingScreen", &C::LoadingScreen)
      .Field("FillBar", &C::FillBar)
      .Field("Speed_Bar", &C::Speed_Bar)
      .Field("Handling_Bar", &C::Handling_Bar)
      .Field("Acceleration_Bar", &C::Acceleration_Bar)
      .Field("InfoText", &C::InfoText)
      .Field("PlayBtn", &C::PlayBtn)
      .Field("NextBtn", &C::NextBtn)
      .Field("PrevBtn", &C::PrevBtn)
      .Field("NameText", &C::NameText);
}

BS_REGISTER_COMPONENT(GSF_PlayerSelection) {
  using C = GSF_PlayerSelection;
  r.Base<bs::Behaviour>();
  r.Field("PreviousScene", &C::PreviousScene)
      .Field("Selection_UI", &C::Selection_UI)
      .Field("Players", &C::Players)
      .Field("turntable", &C::turntable)
      .Field("turnSpeed", &C::turnSpeed)
      .Field("siteLevels", &C::siteLevels)
      .Field("coinsText", &C::coinsText);
  r.Op("Previous", &C::Previous)
      .Op("Next", &C::Next)
      .Op("PlayLevel", &C::PlayLevel)
      .Op("BackBtn", &C::BackBtn);
}

}  // namespace game
