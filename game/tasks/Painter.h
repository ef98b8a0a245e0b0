// A wall (or a whole building) to paint: the vehicle stands in the zone, the Paint button
// comes up, and a tap sends the painter to work; when the screen clears again the wall wears
// its new colour and the paint bar moves on.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "game/core/Site.h"

namespace bs {
class AudioSource;
class GameObject;
class Material;
class Text;
class Transform;
}  // namespace bs

namespace game {

class Painter : public bs::Behaviour {
  BS_COMPONENT(Painter)

 public:
  bs::Handle<bs::Transform> paintingPos;
  std::vector<bs::Handle<bs::GameObject>> Wall;
  bs::Handle<bs::GameObject> wallPaintSlider;
  bs::Handle<bs::GameObject> painterMan;
  std::shared_ptr<bs::Material> changeMaterial;
  bs::Handle<bs::Text> paintText;
  bs::Handle<bs::GameObject> paintBtn;
  bs::Handle<bs::GameObject> joyStick_BG;
  bs::Handle<bs::GameObject> joystick;
  bool secondMaterial = false;
  std::shared_ptr<bs::Material> changeMaterial2;
  std::vector<bs::Handle<bs::GameObject>> secxondMaterialObj;
  bool replace = false;
  bs::Handle<bs::GameObject> oldBuilding;
  bs::Handle<bs::GameObject> newBuilding;

  // Walls to paint on the site; -1 when the stored site number names none.
  static int SiteWalls(std::optional<Site> site);

  bool armed() const { return once_; }
  bool painting() const { return painting_; }

  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;
  void OnTriggerExit(bs::Collider* other) override;
  void paintPaint();

 private:
  bs::Routine Paint();
  void ShowJoystick(bool shown);
  bool once_ = false;
  bool painting_ = false;
  bs::Handle<bs::AudioSource> audio_;
};

}  // namespace game
