// Objectives and the level's outcome: the finish points in turn, the countdown, the win and
// the loss, the progress, unlock and certificate keys, the stars and the rewards.
#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/minimap/MinimapMarker.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SaveData.h"
#include "game/core/Settings.h"
#include "game/core/VoicePlayer.h"
#include "game/level/GSF_GameController.h"
#include "game/level/LevelModes.h"
#include "game/level/LevelSupport.h"

namespace game {

using bs::GameObject;
using bs::Log;
using level::SetText;
using level::Show;

namespace {

// Levels up to this one are won with the first set of three stars, later ones with the second.
constexpr int kLastLevelOfFirstStars = 5;
constexpr size_t kStarsPerWin = 3;
// The countdown turns red and beeps over its last seconds.
constexpr float kHurrySeconds = 15;

}  // namespace

void GSF_GameController::ActivateFinishPoint() {
  Level_Data* rec = CurrentLevelData();
  if (!rec) return;
  auto& objs = rec->Objectives;
  const int n = FinishCount;
  const int count = static_cast<int>(objs.size());

  if (PrefKeys::DestroyMap.Get() == 1) {
    if (n - 1 >= 0 && n - 1 < count) {
      if (GameObject* fp = objs[n - 1].FinishPoint.Get())
        if (auto* marker = fp->GetComponent<bs::MinimapMarker>()) bs::Destroy(marker);
    }
  } else {
    PrefKeys::DestroyMap.Set(1);
  }

  if (n == 0) {
    if (count > 0 && objs[0].FinishPoint) {
      Show(objs[0].FinishPoint, true);
      currentObj = objs[0].FinishPoint;
    }
  } else if (n == count) {
    Show(objs[n - 1].FinishPoint, false);
  } else if (n < count) {
    Show(objs[n - 1].FinishPoint, false);
    Show(objs[n].FinishPoint, true);
    currentObj = objs[n].FinishPoint.Get();
    VoicePlayer::Say(objs[n].Instruction);
  }
  ++FinishCount;
}

void GSF_GameController::OnLevelCheck() {
  GameManager& gm = GameManager::Instance();
  ObjectivesLeft = gm.Objectives;
  // A site outside the table falls back on the house's records here, as the level check has
  // always done; the objective step itself does nothing then.
  Level_Data* rec = SelectedSite() ? CurrentLevelData() : HouseLevelData();
  const bool hasObjectives = rec && !rec->Objectives.empty();
  const bool lost = gm.GameStatus == "Loose";

  if (gm.Objectives > 0 && !lost) {
    if (hasObjectives)
      ActivateFinishPoint();
    else
      Log::Warning("No Objectives have been defined in the inspector !");
    return;
  }
  if (gm.Objectives == 0) {
    if (hasObjectives)
      ActivateFinishPoint();
    else
      Log::Warning("No Objectives have been defined in the inspector !");
    if (rec && rec->GiveReward) GiveRewards();
    DisableAudio();
    PlayEffect(SFX_Elements.LevelCompleteSFX);
    StartCoroutine(OnLevelStatus());
    return;
  }
  if (lost) {
    DisableAudio();
    PlayEffect(SFX_Elements.LevelFailedSFX);
    StartCoroutine(OnLevelStatus());
  }
}

void GSF_GameController::GameTimer() {
  if (TimerPaused) return;
  GameManager& gm = GameManager::Instance();
  const bool lost = gm.GameStatus == "Loose";
  if (LevelTime >= 0 && !lost && gm.Objectives > 0) LevelTime -= 1;
  const int whole = static_cast<int>(LevelTime);
  SetText(Game_Elements.Timer_txt, FormatClock(whole));
  if (LevelTime > 0 && LevelTime <= kHurrySeconds) {
    if (bs::Text* t = Game_Elements.Timer_txt.Get()) t->color = bs::Color(1, 0, 0, 1);
    Show(SFX_Elements.CountDown, true);
    if (gm.Objectives <= 0) Show(SFX_Elements.CountDown, false);
  } else if (LevelTime == 0 && !lost && gm.Objectives > 0) {
    Show(SFX_Elements.CountDown, false);
    gm.GameLoose();
  }
}

bs::Routine GSF_GameController::OnLevelStatus() {
  co_await bs::WaitForSeconds(DelayTime);
  CancelInvoke();
  Show(SFX_Elements.CountDown, false);
  GameManager& gm = GameManager::Instance();
  const LevelMode* m = SelectedLevelMode();
  if (gm.GameStatus == "Loose") {
    Show(Game_Elements.LevelFailed, true);
    VoicePlayer::Say(level::PanelLine(Game_Elements.LevelFailed.Get()));
    if (m) level::Progression(m->loseTitle + std::to_string(Current) + " Lose");
    bs::Time::SetTimeScale(0);
    co_return;
  }
  UpdateLevel();
  if (m && Current >= lockedmode) {
    if (Current == PlayableLevels) Show(Game_Elements.FinalComplete, true);
    if (m->unlock) m->unlock->Set(1);
    if (!m->certificateOnLastLevel || Current == PlayableLevels) m->certificate->Set(1);
  }
  Show(Game_Elements.LevelComplete, true);
  VoicePlayer::Say(settings::WellDoneLine());
  StartCoroutine(EnableStar());
}

bs::Routine GSF_GameController::EnableStar() {
  co_await bs::WaitForSeconds(0.1f);
  const size_t first =
      GameManager::Instance().CurrentLevel <= kLastLevelOfFirstStars ? 0 : kStarsPerWin;
  for (size_t i = first; i < first + kStarsPerWin; ++i) {
    if (i < levelCompletionStars.size()) Show(levelCompletionStars[i], true);
    co_await bs::WaitForSeconds(1.0f);
  }
  if (const LevelMode* m = SelectedLevelMode())
    level::Progression(m->winTitle + std::to_string(Current) + m->winEnding);
  bs::Time::SetTimeScale(0);
}

void GSF_GameController::UpdateLevel() {
  const LevelMode* m = SelectedLevelMode();
  if (!m) return;
  if (m->site == Site::House) {
    // The house's progress is the save record's level.
    SaveData* save = SaveData::Instance.get();
    if (save && Current == save->Level && Current < PlayableLevels) {
      save->Level = Current + 1;
      GSF_SaveLoad::SaveProgress();
    }
    return;
  }
  if (!m->progress) return;
  const int stored = m->progress->Get();
  if (Current == stored + 1 && Current < PlayableLevels) m->progress->Set(stored + 1);
}

void GSF_GameController::DisableAudio() {
  for (auto& loop : SFX_Elements.BGMusicLoops) Show(loop, false);
}

void GSF_GameController::GiveRewards() {
  Level_Data* rec = CurrentLevelData();
  size_t entries = 0;
  if (rec)
    for (const Reward_Data& band : rec->RewardLevels)
      entries = std::max(entries, band.RewardInfo.size());
  if (entries == 0) {
    Log::Error("No rewards have been defined in the inspector !");
    return;
  }
  int coins = 0;
  for (size_t i = 0; i < entries; ++i) {
    int amount = CalculateRewardAmount(static_cast<int>(i));
    Log::Info("Reward # " + std::to_string(i) + "-> " + std::to_string(amount) + " " +
              RewardTypeName(rewardType_));
    // Only an entry that the level's matching band really holds pays out.
    const int share = static_cast<int>(std::floor(TimePerct));
    const Reward_Info* hit = nullptr;
    for (const Reward_Data& band : rec->RewardLevels)
      if (band.MinTime <= share && share <= band.MaxTime && i < band.RewardInfo.size())
        hit = &band.RewardInfo[i];
    if (hit && hit->RewardType == RewardTypes::Coins && hit->RewardAmount > 0)
      coins += hit->RewardAmount;
  }
  // The coins a win earns go to the balance the garage's store spends, and are kept at once.
  if (coins > 0 && SaveData::Instance) {
    SaveData::Instance->Coins += coins;
    GSF_SaveLoad::SaveProgress();
  }
}

int GSF_GameController::CalculateRewardAmount(int index) {
  // Only the bands of the level being played, and within a band only the entries it has: a
  // table shorter than the level number must not be read past its end.
  Level_Data* rec = CurrentLevelData();
  if (!rec) return reward;
  const int limit = rec->Minutes * 60 + rec->Seconds;
  TimePerct = limit > 0 ? LevelTime / static_cast<float>(limit) * 100.0f : 0.0f;
  const int share = static_cast<int>(std::floor(TimePerct));
  for (const Reward_Data& band : rec->RewardLevels) {
    if (band.MinTime <= share && share <= band.MaxTime && index >= 0 &&
        index < static_cast<int>(band.RewardInfo.size())) {
      reward = band.RewardInfo[index].RewardAmount;
      rewardType_ = band.RewardInfo[index].RewardType;
    }
  }
  Rewardamount = reward;
  return reward;
}

}  // namespace game
