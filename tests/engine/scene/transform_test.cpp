/*
 * Checks how a Transform turns Euler angles, parents and look targets into world poses. Forward is
 * +Z, right is +X and up is +Y, and a yaw of 90 degrees turns forward into right, which most
 * expected vectors rely on. Results pass through float rotation maths, so ExpectNear compares each
 * component within a tolerance.
 */
#include "tests/support/EngineFixture.h"

using namespace bs;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
class TransformTest : public test::EngineTest {};
}  // namespace

TEST_F(TransformTest, EulerAnglesReadBackInRange) {
  struct Case {
    Vector3 set;
    Vector3 want;
  };
  // Angles are brought into the range by whole turns: -90 + 360 = 270, and 725 - 2 * 360 = 5.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},     {{0, -90, 0}, {0, 270, 0}},       {{30, 45, 60}, {30, 45, 60}},
      {{-10, 0, 0}, {350, 0, 0}}, {{0, 360, 0}, {0, 0, 0}},         {{0, 0, -45}, {0, 0, 315}},
      {{0, 725, 0}, {0, 5, 0}},   {{10, 200, 350}, {10, 200, 350}},
  };
  Transform* t = GameObject::Create("t")->transform();
  for (const Case& c : cases) {
    t->SetLocalEulerAngles(c.set);
    Vector3 e = t->localEulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      // The upper end is excluded, so a full turn has to read back as 0 and not as 360.
      EXPECT_LT(e[i], 360.0f);
    }
    // Angles are in degrees and lose more to rounding than unit vectors do, hence the wider
    // tolerance.
    ExpectNear(e, c.want, 2e-3f);
  }
}

TEST_F(TransformTest, EulerOrderIsZThenXThenY) {
  // Yaw 90 then pitch: forward first tilts down (pitch 90 about X) and then turns with the yaw.
  Quaternion q = Quaternion::Euler(0, 90, 0);
  ExpectNear(q * Vector3::forward(), Vector3::right());
  Quaternion p = Quaternion::Euler(90, 90, 0);
  // Yaw leaves a vector pointing down unchanged. In the opposite order forward would first become
  // right, which pitch about X cannot move, and the result would be right.
  ExpectNear(p * Vector3::forward(), Vector3::down());
  // Pitch takes up to forward, then yaw takes forward to right.
  ExpectNear(p * Vector3::up(), Vector3::right());
}

TEST_F(TransformTest, ParentingKeepsWorldPoseOrLocalPose) {
  Transform* parent = GameObject::Create("p")->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  Transform* a = GameObject::Create("a")->transform();
  a->SetPosition({1, 2, 3});
  a->SetParent(parent);  // keeps the world pose
  ExpectNear(a->position(), {1, 2, 3});
  // The parent is scaled by 2, so keeping a world scale of 1 means the local scale has become 0.5.
  ExpectNear(a->lossyScale(), {1, 1, 1});
  Transform* b = GameObject::Create("b")->transform();
  b->SetLocalPosition({0, 0, 1});
  b->SetParent(parent, false);  // keeps the local pose
  ExpectNear(b->localPosition(), {0, 0, 1});
  // Local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by the parent's 10
  // along X.
  ExpectNear(b->position(), {12, 0, 0});  // forward of the parent is +X, scaled by 2
  ExpectNear(parent->InverseTransformPoint(b->position()), {0, 0, 1});
  // A direction is only turned: the result has length 1 despite the parent's scale of 2.
  ExpectNear(parent->TransformDirection(Vector3::forward()), Vector3::right());
  ExpectNear(parent->forward(), Vector3::right());
}

TEST_F(TransformTest, ParentCycleIsRefused) {
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  b->SetParent(a);
  // b is already below a, so this would close a loop; a stays a root and an error is logged.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "descendant"));
}

TEST_F(TransformTest, LookAtWithUpHintAndRotate) {
  Transform* t = GameObject::Create("cam")->transform();
  t->SetPosition({0, 0, 0});
  t->LookAt(Vector3{0, 0, -5});
  ExpectNear(t->forward(), Vector3::back());
  ExpectNear(t->up(), Vector3::up());
  t->LookAt(Vector3{3, 0, 0}, Vector3::up());
  ExpectNear(t->forward(), Vector3::right());
  t->SetRotation(Quaternion::identity());
  t->Rotate({0, 90, 0});
  ExpectNear(t->forward(), Vector3::right());
  // Undoes the previous quarter turn, this time about the world's up axis.
  t->Rotate(Vector3::up(), -90, Space::World);
  ExpectNear(t->forward(), Vector3::forward());
}

TEST_F(TransformTest, MovingAParentMovesPoseVersionOfChildren) {
  Transform* p = GameObject::Create("p")->transform();
  Transform* c = GameObject::Create("c")->transform();
  c->SetParent(p);
  // Read after SetParent, so only the parent's move can account for the difference.
  auto v = c->poseVersion();
  p->SetPosition({1, 0, 0});
  // Only a difference is checked, so the version says that the pose changed, not by how much.
  EXPECT_NE(c->poseVersion(), v);
  ExpectNear(c->position(), {1, 0, 0});
}
