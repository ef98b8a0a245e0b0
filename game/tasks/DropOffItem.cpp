/*
 * Takes a delivered item and plays the build-up that follows. The trigger hides the item and the
 * controls, holds the vehicle and may switch cameras; the BuildUp routine then turns on the
 * children of turnOnItem one by one, completes the stage and gives control back.
 */
#include "game/tasks/DropOffItem.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/level/GSF_GameController.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(DropOffItem) {
  r.Field("droppedItem", &DropOffItem::droppedItem);
  r.Field("dropped", &DropOffItem::dropped);
  r.Field("controllers", &DropOffItem::controllers);
  r.Field("turnOnDelay", &DropOffItem::turnOnDelay);
  r.Field("turnOnItem", &DropOffItem::turnOnItem);
  r.Field("showCam", &DropOffItem::showCam);
  r.Field("newCamera", &DropOffItem::newCamera);
  r.Field("returnToPlayer", &DropOffItem::returnToPlayer);
}

void DropOffItem::Start() {
  // True means the drop is still awaited; the first accepted trigger clears it. This overrides a
  // value loaded from the scene.
  dropped = true;
}

void DropOffItem::OnTriggerEnter(bs::Collider* other) {
  if (!other || !dropped || !other->CompareTag("Nob")) return;
  dropped = false;
  StagedTask::Show(droppedItem, false);
  StagedTask::HideMarker(gameObject());
  StagedTask::ShowAll(controllers, false);
  StagedTask::HoldVehicle(StagedTask::CurrentVehicle(), true);
  if (showCam) {
    if (GSF_GameController* gc = GSF_GameController::instance()) {
      StagedTask::Show(gc->car_Cam, false);
      StagedTask::Show(gc->mainCam, false);
    }
    StagedTask::Show(newCamera, true);
  }
  StartCoroutine(BuildUp());
}

bs::Routine DropOffItem::BuildUp() {
  // With 4 children and a turnOnDelay of 0.5, the stage completes after 4 x 0.5 + 1 = 3 seconds.
  // With no turnOnItem only the final second is waited.
  int n = turnOnItem ? turnOnItem->transform()->childCount() : 0;
  for (int i = 0; i < n; ++i) {
    bs::GameObject* item = turnOnItem.Get();
    // Checked again after each wait, because the object or some of its children may have gone
    // meanwhile.
    if (!item || i >= item->transform()->childCount()) break;
    item->transform()->GetChild(i)->gameObject()->SetActive(true);
    co_await bs::WaitForSeconds(turnOnDelay);
  }
  co_await bs::WaitForSeconds(1.0f);
  StagedTask::Complete();
  StagedTask::ShowAll(controllers, true);
  // PlayerMain is read again: the level may have changed vehicles during the build-up.
  StagedTask::HoldVehicle(StagedTask::CurrentVehicle(), false);
  // Only car_Cam is switched back on here; mainCam, if it was hidden at the drop, stays off.
  if (returnToPlayer) {
    StagedTask::Show(newCamera, false);
    if (GSF_GameController* gc = GSF_GameController::instance())
      StagedTask::Show(gc->car_Cam, true);
  }
}

}  // namespace game
