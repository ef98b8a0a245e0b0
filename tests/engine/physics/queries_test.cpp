/*
 * Checks what rays, sphere casts and overlap tests report for a fixed row of boxes along +Z,
 * mixing layers, a trigger and solid walls. SetUp() rebuilds the row for each test, and the tests
 * then add, move or switch off objects around it. No frame is stepped between a change and its
 * query, so the queries have to see the scene as game code left it. The mask and trigger rules run
 * as a table of cases over the same ray.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace bs;
using namespace bs::test;

namespace {

// Along +Z from the origin: an object on "Ignore Raycast" at z 2, a trigger at z 4, a wall on
// "Vehicle" at z 6 and a wall on "Default" at z 8, all 1 m thick.
class Queries : public EngineTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, so that the row is placed in the fixture's engine.
    EngineTest::SetUp();
    Place("Ignored", 2, LayerMask::NameToLayer("Ignore Raycast"), false);
    Place("Zone", 4, 0, true);
    Place("VehicleWall", 6, LayerMask::NameToLayer("Vehicle"), false);
    Place("Wall", 8, 0, false);
  }
  GameObject* Place(const std::string& name, float z, int layer, bool trigger) {
    GameObject* go = MakeObject(name, {0, 0, z});
    go->SetLayer(layer);
    // At 1 m thick, the near faces lie at z 1.5, 3.5, 5.5 and 7.5, which are the distances
    // expected below. The boxes reach 2 m from the axis in x and y, so tests that need free space
    // work at x 10, x 20 or y 10.
    AddBox(go, {4, 4, 1}, trigger);
    return go;
  }
};

struct RayCase {
  const char* name;
  int mask;
  QueryTriggerInteraction q;
  bool globalHitsTriggers;
  const char* expectHit;  // nullptr: no hit
  float expectDistance;
};

class RayMasks : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayMasks, FirstHitFollowsMaskAndTriggerChoice) {
  const RayCase& c = GetParam();
  // This switch is global to the physics, so each case sets it, including those that want it off.
  Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
  RaycastHit hit;
  bool got = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.q);
  ASSERT_EQ(got, c.expectHit != nullptr);
  // The overload without a hit result must agree with the one that fills it in.
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, c.mask, c.q), got);
  // On a miss the hit is not looked at.
  if (!got) return;
  EXPECT_EQ(hit.collider->gameObject()->name(), c.expectHit);
  EXPECT_NEAR(hit.distance, c.expectDistance, 1e-3f);
  EXPECT_NEAR(hit.point.z, c.expectDistance, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.gameObject(), hit.collider->gameObject());
}

// Bit 9 has to match the number of the "Vehicle" layer, which SetUp() looks up by name.
const int kVehicle = 1 << 9;
// Each case removes or adds one obstacle. Taking the vehicle bit out of the default mask, for
// instance, skips the boxes at 1.5, 3.5 and 5.5 and leaves the wall at 7.5. With an empty mask
// nothing is hit, even though triggers are allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayMasks,
    ::testing::Values(RayCase{"DefaultSkipsIgnoredAndTriggers", Physics::kDefaultRaycastLayers,
                              QueryTriggerInteraction::UseGlobal, false, "VehicleWall", 5.5f},
                      RayCase{"AllLayersHitIgnoreRaycast", Physics::kAllLayers,
                              QueryTriggerInteraction::UseGlobal, false, "Ignored", 1.5f},
                      RayCase{"CollideHitsTrigger", Physics::kDefaultRaycastLayers,
                              QueryTriggerInteraction::Collide, false, "Zone", 3.5f},
                      RayCase{"GlobalSwitchHitsTrigger", Physics::kDefaultRaycastLayers,
                              QueryTriggerInteraction::UseGlobal, true, "Zone", 3.5f},
                      RayCase{"IgnoreOverridesGlobal", Physics::kDefaultRaycastLayers,
                              QueryTriggerInteraction::Ignore, true, "VehicleWall", 5.5f},
                      RayCase{"MaskWithoutVehicleLayer", Physics::kDefaultRaycastLayers & ~kVehicle,
                              QueryTriggerInteraction::UseGlobal, false, "Wall", 7.5f},
                      RayCase{"OnlyVehicleLayer", kVehicle, QueryTriggerInteraction::Collide, false,
                              "VehicleWall", 5.5f},
                      RayCase{"EmptyMask", 0, QueryTriggerInteraction::Collide, false, nullptr, 0}),
    [](const ::testing::TestParamInfo<RayCase>& i) { return std::string(i.param.name); });

TEST_F(Queries, RayStopsAtItsLength) {
  // The first box the default mask lets through has its face at 5.5, so 5.4 falls short and 5.6
  // reaches it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.4f));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.6f));
  // Zero or negative length, or no direction: nothing.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 0.0f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f));
  // Unlimited length, as the tap-to-place ray uses.
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(Queries, RaycastAllListsHitsNearestFirst) {
  // All layers and triggers are asked for, so the whole row must appear, ordered by distance.
  auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::kAllLayers,
                                  QueryTriggerInteraction::Collide);
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.collider->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Ignored", "Zone", "VehicleWall", "Wall"}));
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

TEST_F(Queries, RayHitsTheChildColliderOfABody) {
  Rigidbody* rb = MakeBody("Loader", {10, 0, 0}, {1, 1, 1}, 1, true);
  // The bucket has a collider but no body, so a hit on it names the bucket as its object and the
  // parent's body as its rigidbody.
  GameObject* bucket = MakeObject("Bucket", {0, 0, 2}, rb->gameObject());
  AddBox(bucket, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 5, 2}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject(), bucket);
  EXPECT_EQ(hit.rigidbody(), rb);
  ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject(), rb->gameObject());
}

TEST_F(Queries, ObjectsMovedThisFrameAreWhereGameCodePutThem) {
  GameObject* wall = GameObject::Find("Wall");
  // Moved in front of the vehicle wall, with its near face at 3 - 0.5 = 2.5.
  wall->transform()->SetPosition({0, 0, 3});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  // Switched off: gone from queries at once.
  wall->SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "VehicleWall");
  // A collider added this frame is there too.
  GameObject* post = MakeObject("Post", {0, 0, 1});
  AddBox(post, {0.5f, 0.5f, 0.5f});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Post");
}

TEST_F(Queries, SphereCastCatchesWhatARayMisses) {
  // The peg covers x 0.55 to 1.05. A ray along x 0 passes it, while a sphere of radius 0.6
  // overlaps it by 0.05.
  GameObject* peg = MakeObject("Peg", {0.8f, 10, 0});
  AddBox(peg, {0.5f, 0.5f, 0.5f});
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 10, -5}, {0, 0, 1}, hit, 10.0f));
  ASSERT_TRUE(Physics::SphereCast({0, 10, -5}, 0.6f, {0, 0, 1}, hit, 10.0f));
  EXPECT_EQ(hit.collider->gameObject(), peg);
  // The sphere first touches the peg's front edge, 0.55 to the side, when its centre is still
  // sqrt(0.36 - 0.3025) = 0.24 short of the front face. That gives 5 - 0.25 - 0.24 = 4.51.
  EXPECT_NEAR(hit.distance, 5.0f - 0.25f - std::sqrt(0.36f - 0.55f * 0.55f), 0.05f);
}

TEST_F(Queries, OverlapSphereFindsCollidersByMaskAndTriggerChoice) {
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject()->name());
    return out;
  };
  // The sphere spans z 1.8 to 4.2 and so meets the first box and the trigger but not the wall at
  // 5.5. Unlike a default ray, the default overlap includes the "Ignore Raycast" layer; triggers
  // are still left out.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3}, 1.2f)), (std::vector<std::string>{"Ignored"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3}, 1.2f, Physics::kAllLayers,
                                         QueryTriggerInteraction::Collide)),
            (std::vector<std::string>{"Ignored", "Zone"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 1.2f, kVehicle).empty());
}

TEST_F(Queries, ColliderBoundsAndOwnRaycast) {
  auto* wall = GameObject::Find("Wall")->GetComponent<BoxCollider>();
  Bounds b = wall->bounds();
  EXPECT_NEAR((b.center - Vector3(0, 0, 8)).magnitude(), 0.0f, 1e-3f);
  // The size gets a looser tolerance than the centre, so bounds slightly larger than the box are
  // accepted.
  EXPECT_NEAR((b.size() - Vector3(4, 4, 1)).magnitude(), 0.0f, 0.1f);
  RaycastHit hit;
  // The ray meets other walls first, but asks only this one.
  ASSERT_TRUE(wall->Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, 100.0f));
  EXPECT_EQ(hit.collider, wall);
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  // Pointing away from the wall, the ray must miss even when it asks this collider alone.
  EXPECT_FALSE(wall->Raycast(Ray{{0, 0, 0}, {0, 0, -1}}, hit, 100.0f));
}

TEST_F(Queries, RotatedAndScaledCollidersAreHitWhereTheyAre) {
  GameObject* plank = MakeObject("Plank", {20, 0, 0});
  plank->transform()->SetRotation(Quaternion::Euler(0, 0, 90));  // long side now vertical
  // The scale applies along the plank's own x axis, which the rotation has turned upright.
  // Stretched along the world's x instead, its top would only reach y 1.
  plank->transform()->SetLocalScale({2, 1, 1});
  AddBox(plank, {2, 0.2f, 0.2f});
  RaycastHit hit;
  // 2 × 2 m long after scaling, standing upright: its top is at y 2.
  ASSERT_TRUE(Physics::Raycast({20, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

}  // namespace
