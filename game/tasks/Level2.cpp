/*
 * The trigger brings up the button, UnloadTruck starts the pour, and Unload runs it on a fixed
 * timetable before moving truckIndex on. That index picks the animator, load and heap from their
 * lists, so the lists must keep the same truck order. It is static, so all instances share it.
 */
#include "game/tasks/Level2.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/cameras/VehicleCamera.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(Level2) {
  r.Field("animatorButton", &Level2::animatorButton);
  r.Field("truckOneAnim", &Level2::truckOneAnim);
  r.Field("trucks", &Level2::trucks);
  r.Field("roadMaker", &Level2::roadMaker);
  r.Field("concreteLoad", &Level2::concreteLoad);
  r.Field("concreteUnload", &Level2::concreteUnload);
  r.Field("parkingArea", &Level2::parkingArea);
  r.Field("arrowPointingParent", &Level2::arrowPointingParent);
  r.Field("concreteSound", &Level2::concreteSound);
  r.Op("UnloadTruck", &Level2::UnloadTruck);
}

namespace {
// Gives null for an index outside the list as well as for an empty handle, so callers skip
// whatever the scene does not supply.
template <class T>
T* At(const std::vector<bs::Handle<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}
void Show(bs::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void ShowButton(const bs::Handle<bs::Button>& button, bool shown) {
  if (bs::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}
}  // namespace

void Level2::Start() {
  // The static index outlives this object. Left at 2 from an earlier run, it would make
  // UnloadTruck return at once.
  truckIndex = 0;
  Show(At(concreteLoad, 0), true);
  Show(At(arrowPointingParent, 0), true);
  Show(At(arrowPointingParent, 1), false);
  Show(At(parkingArea, 0), true);
}

void Level2::OnTriggerEnter(bs::Collider* other) {
  if (!other || !other->CompareTag("Player")) return;
  if (auto* box = GetComponent<bs::BoxCollider>()) box->SetEnabled(false);
  ShowButton(animatorButton, true);
}

void Level2::UnloadTruck() {
  // Both trucks are empty: there is nothing left to pour.
  if (truckIndex > 1) return;
  // Hidden before the pour starts, so a second press cannot begin another one for the same truck.
  ShowButton(animatorButton, false);
  if (bs::Animator* anim = At(truckOneAnim, truckIndex)) anim->SetEnabled(true);
  StartCoroutine(Unload());
}

bs::Routine Level2::Unload() {
  if (auto* cam = bs::FindObjectOfType<VehicleCamera>()) {
    cam->distance = 20;
    cam->height = 3;
  }
  co_await bs::WaitForSeconds(2.0f);
  if (bs::GameObject* heap = At(concreteUnload, truckIndex))
    bs::Tween::ScaleTo(heap, kHeapScale, kPourSeconds, bs::Ease::Linear);
  if (bs::GameObject* load = At(concreteLoad, truckIndex))
    bs::Tween::ScaleTo(load, bs::Vector3(0, 0, 0), kPourSeconds, bs::Ease::Linear);
  co_await bs::WaitForSeconds(1.0f);
  if (bs::GameObject* sound = concreteSound.Get())
    if (auto* source = sound->GetComponent<bs::AudioSource>()) source->Play();
  // The waits add up to 2 + 1 + 7 = 10 seconds. The scaling starts at 2 and lasts 8, so the truck
  // is swapped just as it ends; change kPourSeconds and these waits together.
  co_await bs::WaitForSeconds(7.0f);
  // Raised only now, because the steps above still need the index of the truck being emptied.
  // Going from 0 to 1 brings in the second truck; going from 1 to 2 completes the objective.
  ++truckIndex;
  if (truckIndex == 1) {
    Show(At(arrowPointingParent, 0), false);
    Show(At(parkingArea, 0), false);
    Show(At(trucks, 0), false);
    Show(At(trucks, 1), true);
    Show(At(parkingArea, 1), true);
    Show(At(arrowPointingParent, 1), true);
  } else if (truckIndex == 2) {
    StagedTask::Complete();
    Show(At(trucks, 0), false);
    Show(At(trucks, 1), false);
    Show(roadMaker.Get(), true);
  }
}

}  // namespace game
