// Task triggers on a layer of their own answer only the layers named for them: a road
// checkpoint sees a vehicle's body, not its wheels or its load.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "game/level/TriggerLayer.h"
#include "tests/support/EngineFixture.h"

using namespace bs;

namespace {

constexpr int kCheckpoint = 16;
constexpr int kVehicle = 9;

class Entries : public Behaviour {
  BS_COMPONENT(Entries)
 public:
  std::vector<std::string> seen;
  void OnTriggerEnter(Collider* other) override { seen.push_back(other->gameObject()->name()); }
};

class TriggerLayers : public test::EngineTest {
 protected:
  GameObject* Body(const std::string& name, int layer, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    go->AddComponent<BoxCollider>();
    return go;
  }
};

}  // namespace

TEST_F(TriggerLayers, ALayerAnswersOnlyTheLayersThatSeeItAndIsFreedWithItsScene) {
  GameObject* rules = GameObject::Create("TriggerLayers");
  rules->SetActive(false);
  auto* rule = rules->AddComponent<game::TriggerLayer>();
  rule->layer = kCheckpoint;
  rule->layerName = "Checkpoint";
  rule->seenBy = {kVehicle};
  rules->SetActive(true);  // awake now, with its fields set
  EXPECT_EQ(LayerMask::NameToLayer("Checkpoint"), kCheckpoint);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kCheckpoint, 0));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kCheckpoint, kVehicle));

  GameObject* flag = GameObject::Create("Flag");
  flag->SetLayer(kCheckpoint);
  auto* box = flag->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->size = {4, 3, 4};
  auto* entries = flag->AddComponent<Entries>();
  GameObject* body = Body("Body", kVehicle, {-20, 0, 0});
  GameObject* load = Body("Load", 0, {20, 0, 0});
  Frames(2);
  body->transform()->SetPosition({0, 0, 0});
  load->transform()->SetPosition({0.5f, 0, 0});
  Frames(3);
  EXPECT_EQ(entries->seen, std::vector<std::string>{"Body"});

  // Gone with its scene, it leaves the layer answering everything, as a new scene expects.
  Engine::Get().DestroyImmediate(rules);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kCheckpoint, 0));
  EXPECT_EQ(LayerMask::NameToLayer("Checkpoint"), -1);
}
