// The steps every staged task object shares: once its one accepted entry comes, it hides its
// marker and the listed controls and holds the vehicle still while a build-up plays; at the
// end it reports the task, shows the controls again and lets the vehicle go.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace bs {
class GameObject;
}

namespace game {

namespace StagedTask {

// The vehicle being driven: the level controller's PlayerMain.
bs::GameObject* CurrentVehicle();

// Switches the renderer on the task object itself off (the marker mesh), not its children,
// which are often the pieces about to appear.
void HideMarker(bs::GameObject* self);
// Shows or hides each listed object; empty entries are skipped.
void ShowAll(const std::vector<bs::Handle<bs::GameObject>>& objects, bool shown);
// Shows or hides one object if it is set.
void Show(const bs::Handle<bs::GameObject>& object, bool shown);
// Holds the vehicle still (its rigid body kinematic) or lets it go again; a vehicle without a
// rigid body is left as it is.
void HoldVehicle(bs::GameObject* vehicle, bool hold);
// Reports the task done to the game state.
void Complete();

}  // namespace StagedTask

}  // namespace game
