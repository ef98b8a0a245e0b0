// Small look-ups the counted and scripted task objects share: the chosen site, the level's
// Counter, a slider or text on a scene object, and a component found by its type name on a
// machine part or one of its parents (the machines answer those by operation name).
#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace bs {
class Component;
class GameObject;
class Slider;
}  // namespace bs

namespace game {

// The site being played ("SelectedMode").
int SelectedSite();
// Completes one objective through the level's Counter; without one, reports it directly.
void CompleteThroughCounter();
// The slider on a progress-bar object, if it has one.
bs::Slider* SliderOf(const bs::Handle<bs::GameObject>& bar);
// The first component on `go` or one of its parents whose type answers the operation `op`:
// the machines' tools are reached through the operations they offer.
bs::Component* FindAnswering(bs::GameObject* go, const std::string& op);
// The same on `go` alone.
bs::Component* FindAnsweringOn(bs::GameObject* go, const std::string& op);
// The first component of an active object in the scene whose type answers `op`.
bs::Component* FindAnsweringInScene(const std::string& op);
// Runs the operation `op` (no argument) that the component's type registers; false when the
// type has no such operation.
bool CallOp(bs::Component* c, const std::string& op);

}  // namespace game
