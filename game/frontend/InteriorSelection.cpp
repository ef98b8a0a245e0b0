/*
 * Runs one furnishing task: Start shows the choices and the prompt, SelectObject displays a
 * choice, and Done ends the choosing and reports the task complete a second later. Its messages go
 * through SetInteriorText to a label held by the game controller, not by this component.
 */
#include "game/frontend/InteriorSelection.h"

#include "engine/data/Registry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/frontend/ScreenHelpers.h"
#include "game/level/GSF_GameController.h"

namespace game {

// Does nothing without a controller or label. The text is set before the label is switched, so it
// never appears with old words.
void InteriorSelection::SetInteriorText(const std::string& s, bool shown) {
  GSF_GameController* gc = GSF_GameController::instance();
  bs::GameObject* go = gc ? gc->interiorObjectText.Get() : nullptr;
  if (!go) return;
  if (auto* t = go->GetComponentInChildren<bs::Text>(true)) t->text = s;
  go->SetActive(shown);
}

void InteriorSelection::Start() {
  for (const auto& b : selctionBtns) SetShown(b, true);
  SetInteriorText(interiorText, true);
  if (GSF_GameController* gc = GSF_GameController::instance()) SetShown(gc->mainCam, false);
  if (sideCameraPos) {
    bs::Transform* pose = sideCameraa.Get();
    bs::GameObject* cam = sideCamera.Get();
    // The camera is moved only when both the pose and the camera exist; otherwise it stays where
    // it is.
    if (pose && cam) {
      cam->transform()->SetPosition(pose->position());
      cam->transform()->SetRotation(pose->rotation());
    }
  }
}

void InteriorSelection::SelectObject(int objNum) {
  SetInteriorText(" ", false);
  SetShown(doneBtn, true);
  ShowOnly(interiorObjects, objNum);
}

void InteriorSelection::Done() {
  for (const auto& b : selctionBtns) SetShown(b, false);
  SetShown(doneBtn, false);
  SetInteriorText(rewardText, true);
  // The delay leaves the reward text up for a second before TaskComplete runs. The string must
  // match the name registered for Complete below.
  Invoke("Complete", 1.0f);
}

void InteriorSelection::Complete() {
  GameManager::Instance().TaskComplete();
}

BS_REGISTER_COMPONENT(InteriorSelection) {
  using C = InteriorSelection;
  r.Base<bs::Behaviour>();
  r.Field("interiorText", &C::interiorText)
      .Field("rewardText", &C::rewardText)
      .Field("selctionBtns", &C::selctionBtns)
      .Field("doneBtn", &C::doneBtn)
      .Field("interiorObjects", &C::interiorObjects)
      .Field("sideCameraPos", &C::sideCameraPos)
      .Field("sideCameraa", &C::sideCameraa)
      .Field("sideCamera", &C::sideCamera);
  r.Op("SelectObject", &C::SelectObject).Op("Done", &C::Done).Op("Complete", &C::Complete);
}

}  // namespace game
