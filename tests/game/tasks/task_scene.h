// A small game-play scene for the task objects: a level controller that stays switched off
// (the tests drive the tasks, not the level), its cameras and controls, and a vehicle.
#pragma once

#include <string>

#include "engine/anim/ScreenFader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/vehicles/CarController.h"
#include "game/core/GameManager.h"
#include "game/level/GSF_GameController.h"
#include "tests/support/StoreSupport.h"

using namespace game;

namespace tasks_test {

using namespace bs;

// Objectives left when a test starts; each TaskComplete lowers it by one.
constexpr int kObjectives = 5;

struct TaskScene {
  // The level check reads and writes preferences: never the player's own folder.
  test::TempDataDir dataDir;
  Engine engine;
  GameObject* controllerObject = nullptr;
  GSF_GameController* controller = nullptr;
  GameObject* vehicle = nullptr;
  Rigidbody* body = nullptr;
  CarController* car = nullptr;
  // The part of the vehicle that carries the "Player" tag, and the load carrier ("Nob").
  BoxCollider* cabin = nullptr;
  BoxCollider* nob = nullptr;
  GameObject* carCam = nullptr;
  GameObject* mainCam = nullptr;
  GameObject* simpleControls = nullptr;

  TaskScene() {
    GameManager::ResetForTests();
    GameManager::Instance().Objectives = kObjectives;
    controllerObject = GameObject::Create("GameController");
    controllerObject->SetTag("GameController");
    controller = controllerObject->AddComponent<GSF_GameController>();
    // Its start-up would run a whole level; the tests need only its scene references.
    controller->SetEnabled(false);

    carCam = GameObject::Create("car_Cam");
    mainCam = GameObject::Create("mainCam");
    simpleControls = GameObject::Create("simpleControls");
    controller->car_Cam = carCam;
    controller->mainCam = mainCam;
    controller->simpleControls = simpleControls;

    vehicle = GameObject::Create("Truck2");
    body = vehicle->AddComponent<Rigidbody>();
    body->useGravity = false;
    car = vehicle->AddComponent<CarController>();
    GameObject* cabinObject = Child(vehicle, "Cabin", {0, 1, 0});
    cabinObject->SetTag("Player");
    cabin = cabinObject->AddComponent<BoxCollider>();
    GameObject* nobObject = Child(vehicle, "Nob", {0, 1, 2});
    nobObject->SetTag("Nob");
    nob = nobObject->AddComponent<BoxCollider>();
    controller->PlayerMain = vehicle;
  }

  static GameObject* Child(GameObject* parent, const std::string& name, Vector3 local = {},
                           bool active = true) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(local);
    go->SetActive(active);
    return go;
  }
  GameObject* Make(const std::string& name, bool active = true) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(active);
    return go;
  }

  // Makes the controller's house level 1 a level of these finish points with the first one
  // current, so that a report really runs the level check: it hides the finish point whose
  // task reported and shows the next.
  void UseLevel(std::vector<GameObject*> finishPoints) {
    Level_Data level;
    for (GameObject* fp : finishPoints) level.Objectives.push_back({fp, "Go"});
    controller->Levels = {level};
    controller->Current = 1;
    controller->FinishCount = 1;
    GameManager::Instance().Objectives = static_cast<int>(finishPoints.size());
    objectives_ = static_cast<int>(finishPoints.size());
  }

  int tasksReported() const { return objectives_ - GameManager::Instance().Objectives; }
  // Runs the headless clock on at 50 frames a second.
  void Run(double seconds) { engine.RunSeconds(seconds, 50); }

 private:
  int objectives_ = kObjectives;
};

}  // namespace tasks_test
