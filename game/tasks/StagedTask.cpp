/*
 * Implements the small steps that task objects combine. They keep no state of their own: the
 * vehicle comes from the level controller and completion goes to GameManager. Show, HideMarker and
 * HoldVehicle ignore missing objects, so callers need no checks.
 */
#include "game/tasks/StagedTask.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/level/GSF_GameController.h"

namespace game {

namespace StagedTask {

bs::GameObject* CurrentVehicle() {
  GSF_GameController* gc = GSF_GameController::instance();
  // Null without a controller or a main vehicle; HoldVehicle accepts that, so the two calls can be
  // chained directly.
  return gc ? gc->PlayerMain.Get() : nullptr;
}

void HideMarker(bs::GameObject* self) {
  if (!self) return;
  for (bs::Renderer* r : self->GetComponents<bs::Renderer>()) r->SetEnabled(false);
}

void ShowAll(const std::vector<bs::Handle<bs::GameObject>>& objects, bool shown) {
  for (const auto& h : objects) Show(h, shown);
}

void Show(const bs::Handle<bs::GameObject>& object, bool shown) {
  if (bs::GameObject* go = object.Get()) go->SetActive(shown);
}

void HoldVehicle(bs::GameObject* vehicle, bool hold) {
  if (!vehicle) return;
  if (bs::Rigidbody* rb = vehicle->GetComponent<bs::Rigidbody>()) rb->isKinematic = hold;
}

void Complete() {
  GameManager::Instance().TaskComplete();
}

}  // namespace StagedTask

}  // namespace game
