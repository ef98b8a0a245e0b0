// The garage's controls, grouped as the scene sets them.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace bs {
class Button;
class Image;
class Slider;
class Text;
}  // namespace bs

namespace game {

struct Selection_Elements {
  bs::Handle<bs::GameObject> LoadingScreen;
  bs::Handle<bs::Slider> FillBar;
  bs::Handle<bs::Image> Speed_Bar;
  bs::Handle<bs::Image> Handling_Bar;
  bs::Handle<bs::Image> Acceleration_Bar;
  bs::Handle<bs::Text> InfoText;
  bs::Handle<bs::Button> PlayBtn;
  bs::Handle<bs::GameObject> NextBtn;
  bs::Handle<bs::GameObject> PrevBtn;
  // The vehicle's name over the stage (optional).
  bs::Handle<bs::Text> NameText;
};

}  // namespace game
