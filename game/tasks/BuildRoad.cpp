/*
 * Reacts to a trigger in one of two ways, chosen by the crops flag: as a plain road stretch or as
 * a seed patch. Patches share no state with each other directly; they count through targetValue on
 * the game controller.
 */
#include "game/tasks/BuildRoad.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/GSF_GameController.h"
#include "game/tasks/ProgressText.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(BuildRoad) {
  r.Field("roadPieces", &BuildRoad::roadPieces);
  r.Field("crops", &BuildRoad::crops);
}

void BuildRoad::OnTriggerEnter(bs::Collider* other) {
  if (!other) return;
  if (!crops) {
    if (other->CompareTag("Player")) StagedTask::ShowAll(roadPieces, true);
    StagedTask::Complete();
    return;
  }
  if (!seeded_ || !other->CompareTag("Nob")) return;
  // Cleared first, so a patch adds to the tally only once.
  seeded_ = false;
  StagedTask::ShowAll(roadPieces, true);
  GSF_GameController* gc = GSF_GameController::instance();
  int sown = 0;
  if (gc) {
    sown = ++gc->targetValue;
    if (bs::Slider* bar = gc->CounterFiller.Get()) {
      bar->maxValue = static_cast<float>(kFieldPatches);
      bar->SetValue(static_cast<float>(sown));
    }
    if (bs::Text* text = gc->counterText.Get()) text->text = ProgressText(sown, kFieldPatches);
  }
  // With 20 patches already sown this one makes 21 and completes the stage. Without a controller
  // sown stays 0 and nothing completes.
  if (sown == kFieldPatches) StagedTask::Complete();
  gameObject()->SetActive(false);
}

}  // namespace game
