/*
 * Handles a vehicle's arrival at a parking spot and the timed camera shows around a site's last
 * level. OnTriggerEnter remembers the vehicle and starts Arrival, which holds and places it, then
 * either goes straight to Finish or first runs ClosingShow, which ends in Finish itself. Finish
 * reports the objective and, if asked, hands the level to the extra vehicle. LastLevelStart is a
 * separate entry, registered as an operation, with its own routine. In the routines FadeIn covers
 * the screen and FadeOut uncovers it, with scene changes placed between them.
 */
#include "game/tasks/ParkingPoint.h"

#include "engine/anim/ScreenFader.h"
#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vehicles/CarController.h"
#include "game/level/GSF_GameController.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(ParkingPoint) {
  r.Field("updatePlayer", &ParkingPoint::updatePlayer);
  r.Field("updatePlayerName", &ParkingPoint::updatePlayerName);
  r.Field("extraPlayer", &ParkingPoint::extraPlayer);
  r.Field("extraPlayerSpawnPoint", &ParkingPoint::extraPlayerSpawnPoint);
  r.Field("isCementMachine", &ParkingPoint::isCementMachine);
  r.Field("cementMachineBtn", &ParkingPoint::cementMachineBtn);
  r.Field("block", &ParkingPoint::block);
  r.Field("blocksCamera", &ParkingPoint::blocksCamera);
  r.Field("parkingPoint", &ParkingPoint::parkingPoint);
  r.Field("last_Level", &ParkingPoint::last_Level);
  r.Field("livers", &ParkingPoint::livers);
  r.Field("livers1", &ParkingPoint::livers1);
  r.Field("sideCamera", &ParkingPoint::sideCamera);
  r.Field("sideCamera1", &ParkingPoint::sideCamera1);
  r.Field("sideCamera2", &ParkingPoint::sideCamera2);
  r.Field("animObjects", &ParkingPoint::animObjects);
  r.Field("animTime", &ParkingPoint::animTime);
  r.Field("rrrr", &ParkingPoint::rrrr);
  r.Field("ParkingPosition", &ParkingPoint::ParkingPosition);
  r.Op("LastLevelStart", &ParkingPoint::LastLevelStart);
}

using bs::ScreenFader;
using bs::WaitForSeconds;

namespace {
// Does nothing if either the object or the spot is missing, so callers may pass unresolved
// handles.
void PlaceOn(bs::GameObject* go, bs::Transform* spot) {
  if (go && spot) go->transform()->SetPositionAndRotation(spot->position(), spot->rotation());
}
}  // namespace

void ParkingPoint::Start() {
  // Arms the spot. Only OnTriggerEnter clears this, so one arrival is accepted.
  once = true;
  if (updatePlayer) {
    if (bs::GameObject* extra = extraPlayer.Get()) {
      extra->SetActive(true);
      PlaceOn(extra, extraPlayerSpawnPoint.Get());
    }
  }
}

void ParkingPoint::OnTriggerEnter(bs::Collider* other) {
  if (!other || !once || !other->CompareTag("Player")) return;
  once = false;
  // The tagged collider may sit on a part of the vehicle; the vehicle is the object that
  // carries its body, so that is what gets held and placed.
  bs::Rigidbody* body = other->attachedRigidbody();
  currentPlayer = body ? body->gameObject() : other->gameObject();
  StartCoroutine(Arrival());
}

bs::Routine ParkingPoint::Arrival() {
  ScreenFader::FadeIn(1.5f);
  bs::GameObject* vehicle = currentPlayer.Get();
  // The body is made kinematic and the car controller switched off; nothing in this class undoes
  // either, so both still apply after Finish.
  StagedTask::HoldVehicle(vehicle, true);
  if (vehicle)
    if (auto* car = vehicle->GetComponent<bs::CarController>()) car->SetEnabled(false);
  if (ParkingPosition) PlaceOn(vehicle, ParkingPosition.Get());
  if (isCementMachine) StagedTask::Show(cementMachineBtn, true);
  GSF_GameController* gc = GSF_GameController::instance();
  if (block) {
    // Comes after the ParkingPosition placement, so with both spots set the vehicle ends up at
    // parkingPoint.
    PlaceOn(vehicle, parkingPoint.Get());
    if (gc) {
      StagedTask::Show(gc->car_Cam, false);
      StagedTask::Show(gc->mainCam, false);
    }
    StagedTask::Show(blocksCamera, true);
  }
  // Lasts as long as the fade started at the top, so the screen is uncovered only after it has
  // been fully covered.
  co_await WaitForSeconds(1.5f);
  ScreenFader::FadeOut(1.0f);
  if (!last_Level) {
    Finish();
    co_return;
  }
  co_await ClosingShow();
}

bs::Routine ParkingPoint::ClosingShow() {
  GSF_GameController* gc = GSF_GameController::instance();
  StagedTask::Show(sideCamera, true);
  if (gc) StagedTask::Show(gc->car_Cam, false);
  StagedTask::Show(livers, true);
  co_await WaitForSeconds(3.0f);
  ScreenFader::FadeIn(1.0f);
  co_await WaitForSeconds(1.0f);
  StagedTask::Show(livers, false);
  StagedTask::Show(rrrr, true);
  ScreenFader::FadeOut(1.0f);
  // Without animObjects the show skips to the last camera and Finish.
  if (bs::GameObject* anim = animObjects.Get()) {
    int n = anim->transform()->childCount();
    for (int i = 0; i < n; ++i) {
      // animTime needs an entry for each child, since Finish is reached only when the loop runs to
      // its end. With three children and two times, i = 2 stops here and the warning names child
      // 3, counting from 1.
      if (i >= static_cast<int>(animTime.size())) {
        bs::Log::Warning("ParkingPoint " + gameObject()->path() + ": animTime has no entry for " +
                         "child " + std::to_string(i + 1) + " of animObjects in the inspector !");
        co_return;
      }
      // Children are looked up each time: the show runs for seconds and the scene may change.
      auto child = [&]() -> bs::GameObject* {
        bs::GameObject* a = animObjects.Get();
        bs::Transform* c =
            a && i < a->transform()->childCount() ? a->transform()->GetChild(i) : nullptr;
        return c ? c->gameObject() : nullptr;
      };
      if (bs::GameObject* c = child()) c->SetActive(true);
      // A child stays active for its own time plus the 1 second fade, then the screen stays
      // covered for 1 second more. Times of 4 and 6 make the loop last 6 + 8 = 14 seconds.
      co_await WaitForSeconds(animTime[i]);
      ScreenFader::FadeIn(1.0f);
      co_await WaitForSeconds(1.0f);
      if (bs::GameObject* c = child()) c->SetActive(false);
      co_await WaitForSeconds(1.0f);
      ScreenFader::FadeOut(1.0f);
    }
  }
  StagedTask::Show(sideCamera2, true);
  Finish();
}

void ParkingPoint::Finish() {
  StagedTask::Complete();
  if (!updatePlayer) return;
  if (GSF_GameController* gc = GSF_GameController::instance()) {
    // PlayerMain is set before ChangePlayer runs, so it already names the new vehicle by then;
    // during Complete above it is still the old one.
    gc->PlayerMain = extraPlayer;
    gc->ChangePlayer(updatePlayerName);
  }
}

void ParkingPoint::LastLevelStart(float time) {
  GSF_GameController* gc = GSF_GameController::instance();
  StagedTask::Show(sideCamera1, true);
  if (gc) {
    StagedTask::Show(gc->car_Cam, false);
    StagedTask::Show(gc->simpleControls, false);
  }
  StagedTask::Show(livers1, true);
  StartCoroutine(LastLevelStartRoutine(time));
}

// With time = 5 the screen starts to cover at 5 seconds, the views swap back at 6 and it starts to
// clear at 7. The controller is fetched again because the waits may outlast the one LastLevelStart
// used.
bs::Routine ParkingPoint::LastLevelStartRoutine(float time) {
  co_await WaitForSeconds(time);
  ScreenFader::FadeIn(1.0f);
  co_await WaitForSeconds(1.0f);
  StagedTask::Show(sideCamera1, false);
  if (GSF_GameController* gc = GSF_GameController::instance()) {
    StagedTask::Show(gc->car_Cam, true);
    StagedTask::Show(gc->simpleControls, true);
  }
  StagedTask::Show(livers1, false);
  co_await WaitForSeconds(1.0f);
  ScreenFader::FadeOut(1.0f);
}

}  // namespace game
