// Small look-ups the counted and scripted task objects share: the level's Counter, the slider on a
// progress bar, and a component found by the operation it answers.
#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace bs {
class Component;
class GameObject;
class Slider;
}  // namespace bs

namespace game {

// Completes one objective through the level's Counter; without one, reports it directly.
void CompleteThroughCounter();
// The slider on a progress-bar object, if it has one.
bs::Slider* SliderOf(const bs::Handle<bs::GameObject>& bar);
// The first component on `go` whose type answers the operation `op`.
bs::Component* FindAnsweringOn(bs::GameObject* go, const std::string& op);
// The first component of an active object in the scene whose type answers `op`.
bs::Component* FindAnsweringInScene(const std::string& op);

}  // namespace game
