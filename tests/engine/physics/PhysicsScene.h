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

// Writes every trigger and collision callback it receives as "Kind:OtherName".
class ContactLog : public Behaviour {
  BS_COMPONENT(ContactLog)
 public:
  std::vector<std::string> events;
  std::vector<std::string> otherTags;
  std::vector<bool> otherHasBodyAbove;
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
    otherHasBodyAbove.push_back(other->GetComponentInParent<Rigidbody>() != nullptr);
  }
};

inline GameObject* MakeObject(const std::string& name, const Vector3& pos,
                              GameObject* parent = nullptr) {
  GameObject* go = GameObject::Create(name);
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
