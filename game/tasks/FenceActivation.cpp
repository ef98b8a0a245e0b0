/*
 * The first "Nob" contact disarms the place, hides marker and controls, holds the vehicle and
 * starts Rise. Rise switches on the fence's children in child order, then reports the objective
 * and gives back the controls and the vehicle.
 */
#include "game/tasks/FenceActivation.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/level/GSF_GameController.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(FenceActivation) {
  r.Field("fence", &FenceActivation::fence);
  r.Field("controls", &FenceActivation::controls);
  r.Field("showRoof", &FenceActivation::showRoof);
  r.Field("roofCam", &FenceActivation::roofCam);
}

void FenceActivation::Start() {
  once_ = true;
}

void FenceActivation::OnTriggerEnter(bs::Collider* other) {
  if (!other || !once_ || !other->CompareTag("Nob")) return;
  once_ = false;
  StagedTask::HideMarker(gameObject());
  StagedTask::ShowAll(controls, false);
  if (showRoof) {
    if (GSF_GameController* gc = GSF_GameController::instance()) {
      StagedTask::Show(gc->car_Cam, false);
      StagedTask::Show(gc->mainCam, false);
    }
    StagedTask::Show(roofCam, true);
  }
  StagedTask::HoldVehicle(StagedTask::CurrentVehicle(), true);
  StartCoroutine(Rise());
}

bs::Routine FenceActivation::Rise() {
  bs::GameObject* line = fence.Get();
  float pace = line && line->name() == "Wood" ? kWoodPace : kOtherPace;
  // Without a fence the loop is skipped, so the objective completes and the vehicle is released
  // straight away.
  int n = line ? line->transform()->childCount() : 0;
  for (int i = 0; i < n; ++i) {
    // Looked up again after each wait, since the fence may have gone or lost children meanwhile.
    // Leaving the loop early still reaches the release below.
    line = fence.Get();
    if (!line || i >= line->transform()->childCount()) break;
    line->transform()->GetChild(i)->gameObject()->SetActive(true);
    // The wait also follows the last section: ten sections of "Wood" take 1 second, of another
    // fence 5.
    co_await bs::WaitForSeconds(pace);
  }
  StagedTask::Complete();
  StagedTask::ShowAll(controls, true);
  StagedTask::HoldVehicle(StagedTask::CurrentVehicle(), false);
}

}  // namespace game
