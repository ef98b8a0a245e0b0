// Scene queries and world settings of the physics world of the running engine.
//
// Every call works on the world of Engine::Get(); each engine has its own world, gravity and
// layer collision matrix, so tests that create engines one after another start clean.
#pragma once

#include <cmath>
#include <vector>

#include "engine/scene/Math.h"

namespace bs {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Whether a query reports trigger volumes. UseGlobal follows Physics::queriesHitTriggers(),
// which is off by default: a plain ray never stops at a trigger volume.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  // Valid for the call that produced the hit (a raw pointer never outlives it).
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
  GameObject* gameObject() const;
};

class Physics {
 public:
  static constexpr int kAllLayers = -1;
  // Everything but layer 2 ("Ignore Raycast").
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);
  static constexpr float kInfinity = INFINITY;

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The layer collision matrix: colliders on two ignored layers neither touch nor trigger.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // The closest hit along the ray; `direction` need not be normalised.
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
      int layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // A sphere swept along the ray; colliders the sphere starts inside are not reported.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Colliders whose shapes overlap the sphere, in the order they joined the world.
  static std::vector<Collider*> OverlapSphere(
      const Vector3& center, float radius, int layerMask = kAllLayers,
      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

  // Pushes pending field changes (sizes, trigger flags, body settings) into the world now.
  // Queries always see colliders where game code moved them, added or removed this frame.
  static void SyncTransforms();

  // Cost of the physics fixed steps so far: all of FixedStep and AfterFixedStep, and the part
  // spent inside the Bullet step itself. For benchmarks and the frame overlay.
  struct StepStats {
    long long steps = 0;
    double totalSeconds = 0;
    double bulletSeconds = 0;
  };
  static StepStats stepStats();
};

}  // namespace bs
