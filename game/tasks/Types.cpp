/*
 * Enters the task types in the engine's type list, one BS_TYPE line for each, when the single
 * function here is called. Nothing in this code calls it, so registration depends on a caller
 * running it before those names are needed.
 */
#include "game/tasks/Types.h"

#include "engine/data/TypeList.h"

namespace game {

// The entries stand in byte order of their names, capitals before small letters, which is why
// DrillRock comes before Drillable.
void RegisterTasksTypes() {
  BS_TYPE(BuildRoad);
  BS_TYPE(CementMachineWorking);
  BS_TYPE(CollideWithRoadPatch);
  BS_TYPE(ContructionArea);
  BS_TYPE(CraneArrow);
  BS_TYPE(Detection);
  BS_TYPE(DirectionalArrow);
  BS_TYPE(DrillObject);
  BS_TYPE(DrillRoad);
  BS_TYPE(DrillRock);
  BS_TYPE(Drillable);
  BS_TYPE(DropOffItem);
  BS_TYPE(EffectsManager);
  BS_TYPE(ExcavateDirtPile);
  BS_TYPE(ExcavateType);
  BS_TYPE(ExcavatorGuide);
  BS_TYPE(FenceActivation);
  BS_TYPE(FloorTexture);
  BS_TYPE(FootPathActivation);
  BS_TYPE(GroundDigging);
  BS_TYPE(Level2);
  BS_TYPE(Level6);
  BS_TYPE(MoveTextureUV);
  BS_TYPE(Painter);
  BS_TYPE(ParkingPoint);
  BS_TYPE(PatchReplacement);
  BS_TYPE(PickUpItem);
  BS_TYPE(Pipe);
  BS_TYPE(SoundManager);
  BS_TYPE(SteelRodsActivation);
  BS_TYPE(TreeTick);
}

}  // namespace game
