/*
 * Update computes a texture offset from the running time and writes it to the material while the
 * vehicle's speed is above 1. The direction comes from two flags in GameManager, which this code
 * only clears.
 */
#include "game/tasks/MoveTextureUV.h"

#include "engine/data/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"

namespace game {

BS_REGISTER_COMPONENT(MoveTextureUV) {
  r.Field("x", &MoveTextureUV::x);
  r.Field("y", &MoveTextureUV::y);
}

void MoveTextureUV::Start() {
  rend_ = GetComponent<bs::Renderer>();
  GameManager& gm = GameManager::Instance();
  gm.textureMoveForward = false;
  gm.textureMoveBackWord = false;
}

void MoveTextureUV::Update() {
  offsetX_ = bs::Time::time() * x;
  offsetY_ = bs::Time::time() * y;
  GameManager& gm = GameManager::Instance();
  if (gm.vehicleSpeed > 1) {
    bs::Renderer* r = rend_.Get();
    bs::Material* m = r ? r->material() : nullptr;
    if (!m) return;
    // The directions differ only in the sign of the y part. With both flags set, the second write
    // wins.
    if (gm.textureMoveForward) m->mainTextureOffset = {offsetX_, -offsetY_};
    if (gm.textureMoveBackWord) m->mainTextureOffset = {offsetX_, offsetY_};
  } else if (!gm.buttonPressedStatus) {
    gm.textureMoveForward = false;
    gm.textureMoveBackWord = false;
  }
}

}  // namespace game
