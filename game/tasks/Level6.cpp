/*
 * Each accepted press runs PlaceLamp, which darkens the screen, swaps the lamp from truck to
 * street, and then opens the next parking point or completes the objective. One counter indexes
 * all three lists, so equal positions must belong to the same stop.
 */
#include "game/tasks/Level6.h"

#include "engine/anim/ScreenFader.h"
#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(Level6) {
  r.Field("lampBtn", &Level6::lampBtn);
  r.Field("truckLampParent", &Level6::truckLampParent);
  r.Field("truckLamp", &Level6::truckLamp);
  r.Field("parkingPoints", &Level6::parkingPoints);
  r.Field("streetLamps", &Level6::streetLamps);
  r.Op("LampPlacement", &Level6::LampPlacement);
}

namespace {
void ShowAt(const std::vector<bs::Handle<bs::GameObject>>& list, int i, bool shown) {
  if (i >= 0 && i < static_cast<int>(list.size()))
    if (bs::GameObject* go = list[static_cast<size_t>(i)].Get()) go->SetActive(shown);
}
}  // namespace

void Level6::Start() {
  lampCounter = 0;
  // The truck's list sets the number of lamps, whatever value the field had before.
  numberOfLamps = static_cast<int>(truckLamp.size());
  StagedTask::Show(truckLampParent, true);
  ShowAt(parkingPoints, 0, true);
}

void Level6::LampPlacement() {
  if (lampCounter >= numberOfLamps) return;
  StartCoroutine(PlaceLamp());
}

bs::Routine Level6::PlaceLamp() {
  if (bs::Button* b = lampBtn.Get()) b->gameObject()->SetActive(false);
  bs::ScreenFader::Darken(1.5f);
  // Gives the screen time to darken, so the lamp is not seen jumping from truck to road.
  co_await bs::WaitForSeconds(2.0f);
  ShowAt(parkingPoints, lampCounter, false);
  ShowAt(streetLamps, lampCounter, true);
  ShowAt(truckLamp, lampCounter, false);
  // With three lamps, going from 0 to 1 opens point 1, and going from 2 to 3 ends the job.
  ++lampCounter;
  bs::ScreenFader::Clear(1.0f);
  if (lampCounter < numberOfLamps)
    ShowAt(parkingPoints, lampCounter, true);
  else
    StagedTask::Complete();
}

}  // namespace game
