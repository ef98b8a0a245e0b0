/*
 * Shifts the belt texture along x by an amount that grows with the square of the body's speed.
 * Nothing moves until a first pedal press has set a direction.
 */
#include "game/machines/CraneChainMovement.h"

#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

BS_REGISTER_COMPONENT(CraneChainMovement) {
  r.Field("beltMesh", &CraneChainMovement::beltMesh);
  r.Field("textureChangeSpeed", &CraneChainMovement::textureChangeSpeed);
  r.Op("AccelatorUp", &CraneChainMovement::AccelatorUp);
  r.Op("AccelatorDown", &CraneChainMovement::AccelatorDown);
  r.Op("AccelatorOff", &CraneChainMovement::AccelatorOff);
}

void CraneChainMovement::Update() {
  auto* body = GetComponent<bs::Rigidbody>();
  bs::Renderer* belt = beltMesh.Get();
  if (!body || !belt || accelaration == 0) return;
  const float q = body->velocity().sqrMagnitude();
  if (q <= kMinSqrSpeed) return;
  bs::Material* m = belt->material();
  if (!m) return;
  // At speed 2, q is 4, so a textureChangeSpeed of 0.01 shifts the texture by 0.04 this frame.
  const float k = textureChangeSpeed * q;
  const float x = m->mainTextureOffset.x;
  m->mainTextureOffset = {accelaration == 1 ? x - k : x + k, 0.0f};
}

}  // namespace game
