// Small scenes built in code for the physics tests.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Engine.h"
#include "tests/support/EngineFixture.h"

namespace bs::test {

// Writes every trigger and collision callback it receives as "Kind:OtherName". Fixtures that
// load it from a scene file or copy it call RegisterContactLog() (in triggers_test.cpp) first.
class ContactLog : public Behaviour {
  BS_COMPONENT(ContactLog)
 public:
  std::vector<std::string> events;
  // Note() adds one entry to events, otherTags and otherHasBodyAbove together, while the collision
  // callbacks add to events only. The same index therefore fits all three lists only as long as no
  // collision has been logged.
  std::vector<std::string> otherTags;
  std::vector<bool> otherHasBodyAbove;
  // Filled on enter only; an exit leaves its name in events but no Collision here.
  std::vector<Collision> collisions;

  void OnTriggerEnter(Collider* other) override { Note("Enter", other); }
  void OnTriggerStay(Collider* other) override { Note("Stay", other); }
  void OnTriggerExit(Collider* other) override { Note("Exit", other); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("Hit:" + c.gameObject->name());
    collisions.push_back(c);
  }
  void OnCollisionExit(const Collision& c) override {
    events.push_back("Unhit:" + c.gameObject->name());
  }

  // Compares whole strings, so the caller passes kind and name, as in "Hit:Ground". Each
  // comparison adds 0 or 1.
  int Count(const std::string& e) const {
    int n = 0;
    for (auto& s : events) n += s == e;
    return n;
  }
  // Events with the stays left out, for checking the order of enters and exits.
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (auto& s : events)
      if (s.rfind("Stay:", 0) != 0) out.push_back(s);
    return out;
  }

 private:
  void Note(const char* kind, Collider* other) {
    events.push_back(std::string(kind) + ":" + other->gameObject()->name());
    otherTags.push_back(other->gameObject()->tag());
    // Looked up during the callback, because the hierarchy may have changed by the time a test
    // reads the log.
    otherHasBodyAbove.push_back(other->GetComponentInParent<Rigidbody>() != nullptr);
  }
};

void RegisterContactLog();

inline GameObject* MakeObject(const std::string& name, const Vector3& pos,
                              GameObject* parent = nullptr) {
  GameObject* go = GameObject::Create(name);
  // Parenting comes before positioning, so that pos is measured from the parent for a child and
  // from the world origin for a root object.
  if (parent) go->transform()->SetParent(parent->transform(), false);
  if (parent)
    go->transform()->SetLocalPosition(pos);
  else
    go->transform()->SetPosition(pos);
  return go;
}

inline BoxCollider* AddBox(GameObject* go, const Vector3& size, bool trigger = false) {
  auto* b = go->AddComponent<BoxCollider>();
  b->size = size;
  b->isTrigger = trigger;
  return b;
}

// A static floor whose top is at y = 0.
inline GameObject* MakeGround(float size = 400.0f) {
  GameObject* g = MakeObject("Ground", {0, -0.5f, 0});
  AddBox(g, {size, 1, size});
  return g;
}

// pos is the centre of the box, so a 1 m crate resting on MakeGround() has y = 0.5. The body is
// returned rather than its object; callers reach the rest through transform() and gameObject().
inline Rigidbody* MakeBody(const std::string& name, const Vector3& pos, const Vector3& size,
                           float mass = 1.0f, bool kinematic = false) {
  GameObject* go = MakeObject(name, pos);
  AddBox(go, size);
  auto* rb = go->AddComponent<Rigidbody>();
  rb->mass = mass;
  rb->isKinematic = kinematic;
  return rb;
}

}  // namespace bs::test

namespace bs::test {

// A 1.5 t four-wheeled test car: body on "Car", wheels as children, +Z forward.
struct TestCar {
  Rigidbody* rb = nullptr;
  WheelCollider* frontLeft = nullptr;
  WheelCollider* frontRight = nullptr;
  WheelCollider* rearLeft = nullptr;
  WheelCollider* rearRight = nullptr;

  std::vector<WheelCollider*> all() const { return {frontLeft, frontRight, rearLeft, rearRight}; }
  std::vector<WheelCollider*> front() const { return {frontLeft, frontRight}; }
  std::vector<WheelCollider*> rear() const { return {rearLeft, rearRight}; }
  // The torque goes to each rear wheel in full and is not shared out: Motor(100) sets 100 on both.
  void Motor(float torque) const {
    for (auto* w : rear()) w->motorTorque = torque;
  }
  void Brake(float torque) const {
    for (auto* w : all()) w->brakeTorque = torque;
  }
  void Steer(float degrees) const {
    for (auto* w : front()) w->steerAngle = degrees;
  }
  float speed() const { return rb->velocity().magnitude(); }
};

inline TestCar MakeCar(const Vector3& pos, float mass = 1500.0f) {
  TestCar car;
  GameObject* root = MakeObject("Car", pos);
  root->SetTag("Player");
  auto* body = AddBox(root, {1.8f, 0.6f, 4.0f});
  // The 0.6 m high box is lifted to span y 0.45 to 1.05 above the root, which leaves room for the
  // wheels below it.
  body->center = {0, 0.75f, 0};
  car.rb = root->AddComponent<Rigidbody>();
  car.rb->mass = mass;
  // Set by hand, since it would otherwise follow the colliders and sit higher, near the box centre
  // at 0.75.
  car.rb->SetCenterOfMass({0, 0.3f, 0});
  auto wheel = [&](const char* name, float x, float z) {
    // Positions are local to the root. With a centre at y 0.35 and a radius of 0.35, the bottom of
    // the wheel is level with the root's origin before any suspension travel.
    GameObject* w = MakeObject(name, {x, 0.35f, z}, root);
    auto* wc = w->AddComponent<WheelCollider>();
    wc->radius = 0.35f;
    wc->suspensionDistance = 0.2f;
    return wc;
  };
  car.frontLeft = wheel("FL", -0.85f, 1.3f);
  car.frontRight = wheel("FR", 0.85f, 1.3f);
  car.rearLeft = wheel("RL", -0.85f, -1.3f);
  car.rearRight = wheel("RR", 0.85f, -1.3f);
  return car;
}

}  // namespace bs::test
