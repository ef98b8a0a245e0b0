/*
 * Steps a real Engine and compares the follow camera's position with offsets worked out by hand.
 * Each test builds its own FollowScene, so no pose carries over, then sets damping, target or the
 * enabled state before running frames.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/vehicles/SmoothFollow.h"

namespace bs {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct FollowScene {
  // Members initialise in declaration order: the engine exists before the objects, and the camera
  // before its component is added.
  Engine engine;
  GameObject* target = GameObject::Create("Grinder");
  GameObject* camera = GameObject::Create("Camera");
  SmoothFollow* follow = camera->AddComponent<SmoothFollow>();
  FollowScene() {
    follow->target = target->transform();
    follow->distance = 10;
    follow->height = 5;
  }
};

TEST(SmoothFollow, SnapsBehindAndAboveTheTargetLookingAtIt) {
  FollowScene s;
  // With no damping, a single frame must reach the final pose, so the checks need no settling
  // time.
  s.follow->rotationDamping = 0;
  s.follow->heightDamping = 0;
  s.target->transform()->SetPosition({3, 1, 4});
  s.target->transform()->SetEulerAngles({0, 90, 0});
  s.engine.RunFrames(1);
  // Heading +X: "behind" is -X.
  ExpectNear(s.camera->transform()->position(), {3 - 10, 1 + 5, 4});
  Vector3 toTarget = (s.target->transform()->position() - s.camera->transform()->position());
  ExpectNear(s.camera->transform()->forward(), toTarget.normalized());
}

TEST(SmoothFollow, EasesRoundToANewHeadingInsteadOfJumping) {
  FollowScene s;
  s.follow->SnapToTarget();
  ExpectNear(s.camera->transform()->position(), {0, 5, -10});
  s.target->transform()->SetEulerAngles({0, 90, 0});
  s.engine.RunFrames(1);
  Vector3 first = s.camera->transform()->position();
  // Partway round: neither still behind the old heading nor already behind the new one.
  EXPECT_GT(first.x, -10 + 0.5f);
  EXPECT_LT(first.z, -0.5f);
  // The camera must swing along the circle: at yaw a it sits at (-10 sin a, -10 cos a), always 10
  // away on the ground. A straight blend from (0, -10) to (-10, 0) would shrink to about 7.07
  // halfway.
  EXPECT_NEAR((Vector3{first.x, 0, first.z}).magnitude(), 10, 1e-3f);
  s.engine.RunSeconds(5);
  ExpectNear(s.camera->transform()->position(), {-10, 5, 0}, 0.05f);
}

TEST(SmoothFollow, StaysPutWithoutATargetAndWhenSwitchedOff) {
  FollowScene s;
  s.camera->transform()->SetPosition({1, 2, 3});
  s.follow->target.Reset();
  s.engine.RunFrames(3);
  ExpectNear(s.camera->transform()->position(), {1, 2, 3});
  // The target is back, so only the disabled state can now keep the camera from leaving for (0, 5,
  // -10).
  s.follow->target = s.target->transform();
  s.follow->SetEnabled(false);
  s.engine.RunFrames(3);
  ExpectNear(s.camera->transform()->position(), {1, 2, 3});
}

}  // namespace
}  // namespace bs
