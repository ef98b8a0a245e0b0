/*
 * Loads a scene from JSON text and checks it in two ways: that component fields and object
 * references come out as expected, and that a truck can work through its two jobs in it. SiteScene
 * reads the fixture file, builds the objects and hands the loaded truck and cameras to the level
 * controller before the first frames run. DriveTo then moves the truck in small steps with frames
 * in between, so the zones react as it arrives. Finished work is read back through
 * tasksReported().
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/data/SceneFile.h"
#include "engine/minimap/MinimapController.h"
#include "engine/render/Renderer.h"
#include "engine/vehicles/CarCamera.h"
#include "engine/vehicles/SmoothFollow.h"
#include "game/cameras/CameraOrbitEx.h"
#include "game/cameras/MainCamera.h"
#include "game/cameras/Shaker.h"
#include "game/cameras/VehicleCamera.h"
#include "game/tasks/DropOffItem.h"
#include "game/tasks/EffectsManager.h"
#include "game/tasks/ParkingPoint.h"
#include "game/tasks/PickUpItem.h"
#include "game/tasks/SoundManager.h"
#include "tests/game/tasks/task_scene.h"
#include "tests/support/EngineFixture.h"

using namespace game;

namespace tasks_test {
namespace {

// The fixture scene on top of the level controller of TaskScene; its own truck replaces the
// one built in code.
struct SiteScene : TaskScene {
  SceneLoadResult loaded;
  GameObject* truck = nullptr;
  SiteScene() {
    std::ifstream in(test::FixturePath("tasks/site_tasks.json"));
    std::stringstream text;
    text << in.rdbuf();
    loaded = LoadSceneText(text.str(), "tasks/site_tasks.json", engine.activeScene());
    engine.FinishBuilding(loaded.roots);
    Destroy(vehicle);
    truck = GameObject::Find("Truck2");
    // Set before Run, so the first frames already work with the loaded truck and cameras and not
    // with the vehicle destroyed above.
    controller->PlayerMain = truck;
    controller->car_Cam = GameObject::Find("car_Cam");
    controller->mainCam = GameObject::Find("mainCam");
    Run(0.04);
  }
  // Null means that either the object or the component is absent; the result does not tell which.
  template <class T>
  T* On(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Slides the (kinematic) truck to a point over a second, as a bot would drive it there, and
  // stops where a task takes the vehicle over.
  void DriveTo(Vector3 p) {
    Vector3 from = truck->transform()->position();
    auto* car = truck->GetComponent<CarController>();
    // 50 steps of 0.02 s make the second, and i / 50 reaches exactly 1 on the last one. enabled()
    // is checked before each move, so once a task has switched the controller off and placed the
    // truck, the loop does not pull it back towards p.
    for (int i = 1; i <= 50 && car->enabled(); ++i) {
      truck->transform()->SetPosition(Vector3::Lerp(from, p, i / 50.0f));
      Run(0.02);
    }
  }
};

TEST(SiteFixture, EveryTaskCameraAndMapComponentLoadsWithItsFields) {
  SiteScene s;
  ASSERT_TRUE(s.loaded.ok) << (s.loaded.errors.empty() ? "" : s.loaded.errors[0]);
  auto* drop = s.On<DropOffItem>("DropZone");
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->turnOnItem.Get(), GameObject::Find("House"));
  EXPECT_EQ(drop->controllers.size(), 2u);
  auto* park = s.On<ParkingPoint>("FinishPoint");
  ASSERT_NE(park, nullptr);
  EXPECT_EQ(park->animTime, std::vector<float>{1.5f});
  EXPECT_EQ(park->ParkingPosition.Get(), GameObject::Find("ParkSpot")->transform());
  auto* pick = s.On<PickUpItem>("PipeStack");
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(pick->itemId, 3);
  ASSERT_TRUE(pick->pickUpObject);
  EXPECT_EQ(pick->pickUpObject->name(), "PipeOnTruck");
  EXPECT_FALSE(pick->pickUpObject->activeSelf());
  EXPECT_EQ(EffectsManager::Instance(), s.On<EffectsManager>("EffectsManager"));
  EXPECT_EQ(SoundManager::Instance()->Blast.Get(), s.On<AudioSource>("SoundManager/Blast"));
  auto* chase = s.On<VehicleCamera>("mainCam");
  ASSERT_NE(chase, nullptr);
  EXPECT_EQ(chase->lineOfSightMask, 256);
  EXPECT_EQ(chase->car.Get(), s.truck->GetComponent<CarController>());
  EXPECT_NE(s.On<MainCamera>("mainCam"), nullptr);
  EXPECT_FALSE(s.On<SmoothFollow>("mainCam")->enabled());
  EXPECT_EQ(s.On<CarCamera>("car_Cam")->car.Get(), s.truck->GetComponent<CarController>());
  EXPECT_EQ(s.On<Shaker>("ShakeRig")->shakeAmount, 0.25f);
  EXPECT_EQ(s.On<MinimapController>("Minimap")->corner, MinimapCorner::TopLeft);
  // The orbit camera is looked for by name in the full object list, hidden objects included. It
  // stays null if no object has that name or the object lacks the component.
  CameraOrbitEx* orbit = nullptr;
  for (GameObject* go : Engine::Get().AllGameObjects(true))
    if (go->name() == "OrbitCamera") orbit = go->GetComponent<CameraOrbitEx>();
  ASSERT_NE(orbit, nullptr);
  EXPECT_EQ(orbit->yMaxLi, 60);
  EXPECT_EQ(orbit->target_Car.Get(), s.truck->transform());
}

TEST(SiteFixture, ATruckDeliversItsLoadAndThenParksForTheClosingShow) {
  SiteScene s;
  ASSERT_TRUE(s.loaded.ok);
  // Parts of the house are taken by child index, so the order of its children in the fixture
  // matters: child 0 is up as soon as the truck has arrived, child 2 within the next two seconds.
  GameObject* walls = GameObject::Find("House")->transform()->GetChild(0)->gameObject();
  GameObject* chimney = GameObject::Find("House")->transform()->GetChild(2)->gameObject();
  // The cabin collider carries "Player" too: only the Nob may drop the load.
  s.DriveTo({0, 0.5f, -2.2f});
  EXPECT_TRUE(walls->activeSelf());
  EXPECT_FALSE(GameObject::Find("Truck2/Load"));
  EXPECT_TRUE(GameObject::Find("BuildCamera"));
  EXPECT_FALSE(s.On<MeshRenderer>("DropZone")->enabled());
  s.Run(2);
  EXPECT_TRUE(chimney->activeSelf());
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_TRUE(GameObject::Find("car_Cam"));
  EXPECT_FALSE(GameObject::Find("BuildCamera"));
  EXPECT_TRUE(GameObject::Find("Canvas/Joystick"));

  // The drive aims at z = 28, yet the truck must end at 30: the last two units come from the
  // parking task, which takes over on arrival and switches the controller off.
  s.DriveTo({30, 0.5f, 28});
  // Placed on the parking spot, held, then the side view and the show.
  Vector3 at = s.truck->transform()->position();
  EXPECT_NEAR(at.z, 30, 1e-3);
  EXPECT_FALSE(s.truck->GetComponent<CarController>()->enabled());
  s.Run(12);
  EXPECT_EQ(s.tasksReported(), 2);
  EXPECT_TRUE(GameObject::Find("SideCamera2"));
  EXPECT_TRUE(GameObject::Find("Rrrr"));
}

}  // namespace
}  // namespace tasks_test
