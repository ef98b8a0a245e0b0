/*
 * Loads a small wheeled loader from JSON text, checks that its physics components took the values
 * written there, then runs the scene to see that they work together. Both tests take the same
 * path: LoadSceneText builds the objects into the active scene, FinishBuilding is given the
 * returned roots, and Frames lets the physics settle. The first test reads the fields before a
 * frame has run; the second copies the loaded vehicle and checks that the copy has a body and
 * wheels of its own.
 */
#include <gtest/gtest.h>

#include "engine/data/SceneFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace bs;
using namespace bs::test;

namespace {

// The ground's top lies at -0.5 + 0.5 = 0. The spot reaches up to 1.0 and the underside of the
// loader's box starts at 0.3 + 0.8 - 0.4 = 0.7, so the two overlap from the start. Only WheelL
// sets spring and friction values.
const char* kScene = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "size": [100, 1, 100], "friction": 0.8}]},
  {"name": "Spot", "position": [0, 0.5, 0],
   "components": [{"type": "BoxCollider", "size": [6, 1, 6], "isTrigger": true},
                  {"type": "ContactLog"}]},
  {"name": "Loader", "tag": "Player", "layer": "Vehicle", "position": [0, 0.3, 0],
   "components": [
     {"type": "Rigidbody", "mass": 2200, "drag": 0.1, "angularDrag": 0.5, "useGravity": true},
     {"type": "BoxCollider", "center": [0, 0.8, 0], "size": [2, 0.8, 4]}],
   "children": [
     {"name": "WheelL", "position": [-0.9, 0.4, 1.2],
      "components": [{"type": "WheelCollider", "radius": 0.45, "suspensionDistance": 0.25,
                      "suspensionSpring": {"spring": 60000, "damper": 6000, "targetPosition": 0.4},
                      "forwardFriction": {"stiffness": 1.5},
                      "sidewaysFriction": {"extremumValue": 1.2, "stiffness": 1.1}}]},
     {"name": "WheelR", "position": [0.9, 0.4, 1.2],
      "components": [{"type": "WheelCollider", "radius": 0.45, "suspensionDistance": 0.25}]},
     {"name": "WheelBL", "position": [-0.9, 0.4, -1.2],
      "components": [{"type": "WheelCollider", "radius": 0.45, "suspensionDistance": 0.25}]},
     {"name": "WheelBR", "position": [0.9, 0.4, -1.2],
      "components": [{"type": "WheelCollider", "radius": 0.45, "suspensionDistance": 0.25}]},
     {"name": "Bucket", "position": [0, 1, 3],
      "components": [{"type": "SphereCollider", "radius": 0.4, "center": [0, 0.1, 0]},
                     {"type": "CapsuleCollider", "radius": 0.2, "height": 1.2, "direction": 0}]}]}
]})";

class PhysicsSceneFile : public EngineTest {
 protected:
  // ContactLog has to be registered before the load, because the scene text names it as a
  // component type.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterContactLog();
  }
};

TEST_F(PhysicsSceneFile, ComponentsAndTheirFieldsLoadAndRun) {
  SceneLoadResult r = LoadSceneText(kScene, "physics.json", engine->activeScene());
  // The empty check keeps errors[0] from being read when a load fails without a message.
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  engine->FinishBuilding(r.roots);

  GameObject* loader = GameObject::Find("Loader");
  auto* rb = loader->GetComponent<Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->mass, 2200.0f);
  EXPECT_EQ(rb->angularDrag, 0.5f);
  auto* wl = GameObject::Find("Loader/WheelL")->GetComponent<WheelCollider>();
  EXPECT_EQ(wl->suspensionSpring.spring, 60000.0f);
  EXPECT_EQ(wl->suspensionSpring.targetPosition, 0.4f);
  EXPECT_EQ(wl->forwardFriction.stiffness, 1.5f);
  EXPECT_EQ(wl->forwardFriction.extremumValue, 1.0f);  // unset keys keep their defaults
  EXPECT_EQ(wl->sidewaysFriction.extremumValue, 1.2f);
  auto* cap = GameObject::Find("Loader/Bucket")->GetComponent<CapsuleCollider>();
  EXPECT_EQ(cap->direction, 0);
  EXPECT_EQ(GameObject::Find("Ground")->GetComponent<BoxCollider>()->friction, 0.8f);

  Frames(150);
  for (auto* w : loader->GetComponentsInChildren<WheelCollider>()) {
    EXPECT_TRUE(w->isGrounded()) << w->gameObject()->name();
    // The wheels have no Rigidbody of their own; they belong to the one on their parent.
    EXPECT_EQ(w->attachedRigidbody(), rb);
  }
  EXPECT_EQ(cap->attachedRigidbody(), rb);
  EXPECT_LT(rb->velocity().magnitude(), 0.02f);
  auto* log = GameObject::Find("Spot")->GetComponent<ContactLog>();
  EXPECT_GE(log->Count("Enter:Loader"), 1);
}

TEST_F(PhysicsSceneFile, CopiesOfABodyAreBodiesOfTheirOwn) {
  SceneLoadResult r = LoadSceneText(kScene, "physics.json", engine->activeScene());
  ASSERT_TRUE(r.ok);
  engine->FinishBuilding(r.roots);
  GameObject* loader = GameObject::Find("Loader");
  // At x 20 the copy is clear of the spot but still on the ground, which reaches to x 50. It
  // starts at the loader's height and before a frame has run, so both settle alike and their
  // heights can be compared.
  GameObject* copy = Instantiate(loader, Vector3(20, 0.3f, 0), Quaternion::identity());
  Frames(100);
  auto* rb = copy->GetComponent<Rigidbody>();
  EXPECT_NE(rb, loader->GetComponent<Rigidbody>());
  EXPECT_EQ(rb->mass, 2200.0f);
  EXPECT_NEAR(copy->transform()->position().x, 20.0f, 0.05f);
  EXPECT_NEAR(copy->transform()->position().y, loader->transform()->position().y, 0.01f);
  for (auto* w : copy->GetComponentsInChildren<WheelCollider>())
    EXPECT_EQ(w->attachedRigidbody(), rb);
}

}  // namespace
