// The arm's drill: a ray along the bit, the dust where it hits.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/machines/Baffle.h"
#include "game/tasks/Drillable.h"
#include "game/tasks/EffectsManager.h"
#include "tests/game/machines/loader_fixture.h"

namespace loader_test {
namespace {

// The loader with its drill current, the bit pointing down from 2 m up (its up is turned
// down), a scene effects manager with the drilling dust, and a wall to drill into sideways.
struct Drill : Loader {
  Baffle* drill = nullptr;
  ParticleSystem* dust = nullptr;
  EffectsManager* effects = nullptr;

  Drill() {
    GameObject* tool = Child(root, "Driller", {0, 2, 0});
    tool->transform()->SetLocalEulerAngles({180, 0, 0});
    drill = tool->AddComponent<Baffle>();
    drill->machineType = RearMachineType::driller;
    drill->drillDistance = 1.5f;
    drill->isActive = true;
    input->rearMachines.push_back(drill);
    GameObject* fx = GameObject::Create("Effects");
    effects = fx->AddComponent<EffectsManager>();
    dust = Child(fx, "Dust")->AddComponent<ParticleSystem>();
    dust->Stop(true, true);  // it started as it was added
    effects->drillEffect = dust;
  }
  GameObject* Block(const std::string& name, Vector3 at, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>()->size = size;
    return go;
  }
};

TEST(LoaderDrill, TheBitOnAFloorRaisesDustJustAboveWhereItTouches) {
  Drill d;
  d.Block("Slab", {0, 0.3f, 0}, {2, 0.6f, 2});  // top at 0.6, 1.4 m below the bit
  d.Frame();
  EXPECT_TRUE(d.drill->drilling());
  EXPECT_TRUE(d.dust->isPlaying());
  EXPECT_LT(Vector3::Distance(d.dust->transform()->position(), {0, 0.7f, 0}), 1e-3f);
}

TEST(LoaderDrill, DustRisesStraightUpFromAWallToo) {
  Drill d;
  d.drill->transform()->SetLocalEulerAngles({0, 0, -90});  // the bit points along +X
  d.Block("Wall", {1.5f, 2, 0}, {1, 4, 4});                // its face at x 1.0
  d.Frame();
  ASSERT_TRUE(d.drill->drilling());
  EXPECT_LT(Vector3::Distance(d.dust->transform()->position(), {1.0f, 2.1f, 0}), 1e-3f)
      << "0.1 up the world, not out along the wall's face";
}

TEST(LoaderDrill, ADrillableUnderTheBitWearsDownByTheFrameTimeUntilItIsThrough) {
  Drill d;
  GameObject* rock = d.Block("Rock", {0, 0.3f, 0}, {2, 0.6f, 2});
  auto* drillable = rock->AddComponent<Drillable>();
  drillable->drillTime = 0.5f;
  int through = 0;
  auto id = Drillable::AddOnDrilled([&](Drillable* which) { through += which == drillable; });
  // Sideways past the rock the bit hits nothing and the rock keeps its progress.
  d.drill->transform()->SetLocalEulerAngles({0, 0, -90});
  d.Frames(5);
  EXPECT_FLOAT_EQ(drillable->progress, 0.0f);
  d.drill->transform()->SetLocalEulerAngles({180, 0, 0});
  d.Frames(10);
  EXPECT_NEAR(drillable->progress, 0.2f, 1e-4f) << "ten frames of 0.02 s";
  EXPECT_EQ(through, 0);
  d.Frames(15);
  EXPECT_EQ(through, 1) << "through at 0.5 s of drilling";
  Drillable::RemoveOnDrilled(id);
}

TEST(LoaderDrill, APartOfADrillableWearsTheWholeOfIt) {
  Drill d;
  GameObject* road = GameObject::Create("Road");
  auto* drillable = road->AddComponent<Drillable>();
  drillable->drillTime = 100;
  GameObject* piece = d.Block("Piece", {0, 0.3f, 0}, {2, 0.6f, 2});
  piece->transform()->SetParent(road->transform(), true);
  d.Frames(5);
  EXPECT_NEAR(drillable->progress, 0.1f, 1e-4f);
}

TEST(LoaderDrill, NothingWithinReachOrNotCurrentDrillsNothing) {
  {
    Drill d;
    d.Block("Slab", {0, -0.5f, 0}, {2, 1, 2});  // top at 0, 2 m below: out of reach
    d.Frame();
    EXPECT_FALSE(d.drill->drilling());
    EXPECT_FALSE(d.dust->isPlaying());
  }
  {
    Drill d;
    d.Block("Slab", {0, 0.3f, 0}, {2, 0.6f, 2});
    d.drill->drillDistance = 0;
    d.Frame();
    EXPECT_FALSE(d.drill->drilling());
  }
  {
    Drill d;
    d.Block("Slab", {0, 0.3f, 0}, {2, 0.6f, 2});
    d.drill->isActive = false;
    d.Frame();
    EXPECT_FALSE(d.drill->drilling());
    EXPECT_FALSE(d.dust->isPlaying());
  }
}

TEST(LoaderDrill, TheDustKeepsGoingWhereItWasWhenTheBitLifts) {
  Drill d;
  GameObject* slab = d.Block("Slab", {0, 0.3f, 0}, {2, 0.6f, 2});
  d.Frame();
  ASSERT_TRUE(d.dust->isPlaying());
  d.engine.Destroy(slab);
  d.Frames(3);
  EXPECT_FALSE(d.drill->drilling());
  EXPECT_TRUE(d.dust->isPlaying()) << "nothing stops it";
  EXPECT_LT(Vector3::Distance(d.dust->transform()->position(), {0, 0.7f, 0}), 1e-3f);
}

}  // namespace
}  // namespace loader_test
