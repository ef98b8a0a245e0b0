// The level's vehicle: chosen and placed at start-up, put back on the reset place on request,
// and swapped for another vehicle by a task during the level.
#include "engine/anim/ScreenFader.h"
#include "engine/log/Log.h"
#include "engine/minimap/MinimapController.h"
#include "engine/vehicles/CarController.h"
#include "game/core/GameManager.h"
#include "game/level/GSF_GameController.h"
#include "game/level/LevelModes.h"
#include "game/level/LevelSupport.h"
#include "game/level/VehicleSetup.h"

namespace game {

using bs::GameObject;
using bs::Log;
using bs::Transform;
using level::Show;

void GSF_GameController::SpawnPlayer() {
  const LevelMode* mode = SelectedLevelMode();
  if (!mode) return;
  Level_Data* rec = CurrentLevelData();
  if (!rec) return;
  GameManager& gm = GameManager::Instance();
  if (Players.empty()) return;
  if (static_cast<int>(Players.size()) < gm.CurrentPlayer + 1) {
    Log::Error("Player->" + std::to_string(gm.CurrentPlayer + 1) +
               " has not been assigned in the inspector !");
    return;
  }

  // The house's level N always drives the N-th vehicle; the other sites name it per level.
  GameObject* player = nullptr;
  if (mode->site == Site::House) {
    int i = gm.CurrentLevel - 1;
    if (i >= 0 && i < static_cast<int>(Players.size())) player = Players[i].Get();
  } else {
    player = rec->levelPlayer.Get();
  }
  if (!player) {
    Log::Error("No vehicle for level " + std::to_string(Current) + " in the inspector !");
    return;
  }
  player->SetActive(true);
  PlayerMain = player;
  if (Transform* sp = rec->SpawnPoint.Get()) {
    player->transform()->SetPosition(sp->position());
    player->transform()->SetRotation(sp->rotation());
  }
  if (mode->hasHouseBase && rec->h_Base) Show(houseBase, true);

  ApplyVehicleSetup(*this, *rec, mode->site);
  HandControlToPlayer();
}

void GSF_GameController::HandControlToPlayer() {
  GameObject* player = PlayerMain.Get();
  if (!player) return;
  if (auto* map = bs::MinimapController::Instance()) map->SetPlayer(player->transform());
  if (auto* car = player->GetComponent<bs::CarController>()) car->SetCanControl(true);
}

void GSF_GameController::ResetPosition() {
  // The reset place belongs to the site being played: the house's would put the vehicle
  // outside any other site.
  Level_Data* rec = CurrentLevelData();
  GameObject* player = PlayerMain.Get();
  if (!rec || !player) return;
  Transform* rp = rec->resetPosition.Get();
  if (!rp) return;
  player->transform()->SetPosition(rp->position());
  player->transform()->SetRotation(rp->rotation());
}

void GSF_GameController::ChangePlayer(const std::string& p_Name) {
  bs::ScreenFader::FadeIn(1.0f);
  StartCoroutine(ChangePlayerDelay(p_Name));
}

bs::Routine GSF_GameController::ChangePlayerDelay(std::string player_Name) {
  if (GameObject* p = PlayerMain.Get()) p->SetName(player_Name);
  co_await bs::WaitForSeconds(2.0f);
  // The swap knows two vehicles; the camera keeps following what it followed before.
  if (player_Name == "Crane") {
    Show(simpleControls, true);
    Show(cranControls, true);
    Show(car_Cam, true);
    Show(mainCam, false);
  } else if (player_Name == "Truck2") {
    Show(simpleControls, true);
    Show(mainCam, true);
    // The framing comes from the house's record of this level number, as the swap always had.
    GameObject* player = PlayerMain.Get();
    AimChaseCamera(*this, player ? player->transform() : nullptr, HouseLevelData(), false);
  }
  HandControlToPlayer();
  bs::ScreenFader::FadeOut(1.0f);
}

}  // namespace game
