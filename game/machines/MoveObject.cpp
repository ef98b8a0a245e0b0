/*
 * Carries a numbered slab to its place: MoveSlap hides the original and shows something moving in
 * its stead, and Place later swaps that for the finished slab between two fades. One index picks
 * the child of currentObject, the child of desinatedPos and the entry of otherObjects, so all
 * three must be in the same order.
 */
#include "game/machines/MoveObject.h"

#include "engine/anim/ScreenFader.h"
#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameManager.h"

namespace game {

BS_REGISTER_COMPONENT(MoveObject) {
  r.Field("currentPos", &MoveObject::currentPos);
  r.Field("desinatedPos", &MoveObject::desinatedPos);
  r.Field("currentObject", &MoveObject::currentObject);
  r.Field("animatedObj", &MoveObject::animatedObj);
  r.Field("doAnimObj2", &MoveObject::doAnimObj2);
  r.Field("otherObjects", &MoveObject::otherObjects);
  r.Op("MoveSlap", &MoveObject::MoveSlap);
}

namespace {
bs::Transform* ChildAt(const bs::Handle<bs::Transform>& parent, int i) {
  bs::Transform* p = parent.Get();
  return p && i >= 0 && i < p->childCount() ? p->GetChild(i) : nullptr;
}
}  // namespace

void MoveObject::MoveSlap(int objNum) {
  bs::Transform* start = ChildAt(currentObject, objNum);
  // Everything is checked before anything changes. ChildAt has refused negative numbers by the
  // time otherObjects is indexed.
  if (!start || !ChildAt(desinatedPos, objNum) ||
      (doAnimObj2 && (objNum >= static_cast<int>(otherObjects.size()) || !otherObjects[objNum]))) {
    bs::Log::Warning("No slab " + std::to_string(objNum) + " to move in the inspector !");
    return;
  }
  start->gameObject()->SetActive(false);
  if (doAnimObj2) {
    otherObjects[objNum]->SetActive(true);
  } else {
    bs::GameObject* tpl = animatedObj.Get();
    animObj = tpl ? bs::Instantiate(tpl, start->position(), start->rotation()) : nullptr;
  }
  // Each routine keeps its own moving copy, so a second tap during a move cannot leave the
  // first copy standing in the yard.
  StartCoroutine(Place(objNum, doAnimObj2, doAnimObj2 ? bs::Handle<bs::GameObject>() : animObj));
}

// The arguments are taken by value because the coroutine outlives the call that started it.
bs::Routine MoveObject::Place(int objNum, bool prepared, bs::Handle<bs::GameObject> copy) {
  co_await bs::WaitForSeconds(kMoveTime);
  bs::ScreenFader::FadeIn(kFadeTime);
  co_await bs::WaitForSeconds(kFadeTime);
  if (prepared) {
    // Checked again, since the list or the object may have changed during the waits.
    if (objNum < static_cast<int>(otherObjects.size()))
      if (bs::GameObject* o = otherObjects[objNum].Get()) o->SetActive(false);
  } else if (bs::GameObject* moving = copy.Get()) {
    bs::Destroy(moving);
  }
  if (bs::Transform* placed = ChildAt(desinatedPos, objNum)) placed->gameObject()->SetActive(true);
  bs::ScreenFader::FadeOut(kFadeTime);
  co_await bs::WaitForSeconds(kFadeTime);
  // Reported once per placed slab, kMoveTime plus twice kFadeTime after the move began.
  GameManager::Instance().TaskComplete();
}

}  // namespace game
