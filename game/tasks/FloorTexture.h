// The floor grinder's tally of finished tiles: each dusty tile ("Texture") the drum passes turns
// into a shining one (or, on sites whose floor is laid fresh, is cleared away), the bar and the
// percentage move on, and the site's last tile completes the objective.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class GameObject;
class Material;
class Text;
}  // namespace bs

namespace game {

class FloorTexture : public bs::Behaviour {
  BS_COMPONENT(FloorTexture)

 public:
  std::shared_ptr<bs::Material> changeMaterial;
  bs::Handle<bs::GameObject> textureCount;
  bs::Handle<bs::Text> percentage;

  static constexpr float kRearm = 0.5f;

  int count() const { return count_; }
  int maxTitles() const { return maxTitles_; }
  bool armed() const { return once_; }

  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;
  void OnceEnable();

 private:
  bool once_ = false;
  int count_ = 0;
  int maxTitles_ = 0;
};

}  // namespace game
