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

namespace tasks_test {

using namespace bs;

// Objectives left when a test starts; each TaskComplete lowers it by one.
constexpr int kObjectives = 5;

struct TaskScene {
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

  int tasksReported() const { return kObjectives - GameManager::Instance().Objectives; }
  // Runs the headless clock on at 50 frames a second.
  void Run(double seconds) { engine.RunSeconds(seconds, 50); }
};

}  // namespace tasks_test
