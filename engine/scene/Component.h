// Components and behaviours: the pieces of game logic attached to GameObjects.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace bs {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct OpArg;

// Declares the registered type name of a component class; put it in the class body.
#define BS_COMPONENT(Class)                        \
 public:                                           \
  static constexpr const char* kTypeName = #Class; \
  const char* TypeName() const override {          \
    return kTypeName;                              \
  }                                                \
                                                   \
 private:

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  // The enabled flag; components whose type has none (Transform) always read true.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // True when enabled and the object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual const char* TypeName() const = 0;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Calls the named operation on every component of this object that has it.
  void SendMessage(const std::string& op) const;
  void SendMessage(const std::string& op, const OpArg& arg) const;

  // Lifecycle, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 protected:
  Component() = default;

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
};

// A component with frame callbacks, routines and delayed calls.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerStay(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  virtual void OnCollisionEnter(const Collision& c) {}
  virtual void OnCollisionExit(const Collision& c) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  // Starts a routine; it runs at once up to its first wait. Not started (warning logged) when
  // the object is inactive.
  Coroutine StartCoroutine(Routine r);
  void StopCoroutine(Coroutine c);
  void StopAllCoroutines();

  // Calls the registered operation `op` after `delay` seconds of scaled time, and then every
  // `rate` seconds for the repeating form.
  void Invoke(const std::string& op, float delay);
  void InvokeRepeating(const std::string& op, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& op);
  bool IsInvoking(const std::string& op) const;
  bool IsInvoking() const;

  bool started() const { return started_; }

 private:
  friend class Engine;
  bool started_ = false;
  size_t behaviourSlot_ = 0;
};

}  // namespace bs
