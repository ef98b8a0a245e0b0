/*
 * Forwards a component's calls to its game object, and a behaviour's coroutines and delayed calls
 * to the current Scheduler. The scheduler files that work under the behaviour's own pointer, which
 * is how it is later stopped or queried. Most calls on a component without a game object do
 * nothing or give a neutral value.
 */
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Scheduler.h"

namespace bs {

Component::~Component() = default;

Transform* Component::transform() const {
  return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string empty;
  return gameObject_ ? gameObject_->name() : empty;
}

const std::string& Component::tag() const {
  static const std::string untagged = "Untagged";
  return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(const std::string& t) const {
  return tag() == t;
}

void Component::SetEnabled(bool e) {
  // The engine makes the change when there is one and the component is attached; otherwise only
  // the flag is set.
  if (Engine::Exists() && gameObject_) {
    Engine::Get().SetComponentEnabled(this, e);
  } else {
    enabled_ = e;
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SendMessage(const std::string& op) const {
  if (gameObject_) gameObject_->SendMessage(op);
}
void Component::SendMessage(const std::string& op, const OpArg& arg) const {
  if (gameObject_) gameObject_->SendMessage(op, arg);
}

Behaviour::~Behaviour() {
  // Work left in the scheduler would refer to a destroyed behaviour.
  detail::Scheduler::Current().StopAll(this);
  detail::Scheduler::Current().CancelInvokes(this, nullptr);
}

Coroutine Behaviour::StartCoroutine(Routine r) {
  // Only the object's active state counts, so a disabled behaviour on an active object can still
  // start one. A refused start returns an empty handle.
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + name() +
                 "' is inactive!");
    return {};
  }
  return detail::Scheduler::Current().Start(this, std::move(r));
}

void Behaviour::StopCoroutine(Coroutine c) {
  detail::Scheduler::Current().Stop(this, c);
}
void Behaviour::StopAllCoroutines() {
  detail::Scheduler::Current().StopAll(this);
}

void Behaviour::Invoke(const std::string& op, float delay) {
  // The -1 rate marks a call that runs once. InvokeRepeating refuses rates of 0 or below, so the
  // two cannot be confused.
  detail::Scheduler::Current().AddInvoke(this, op, delay, -1.0f);
}
void Behaviour::InvokeRepeating(const std::string& op, float delay, float rate) {
  if (rate <= 0.0f) {
    Log::Error("InvokeRepeating of \"" + op + "\" needs a rate above 0");
    return;
  }
  detail::Scheduler::Current().AddInvoke(this, op, delay, rate);
}
void Behaviour::CancelInvoke() {
  // A null name stands for every pending call of this behaviour; the overload below passes one
  // name.
  detail::Scheduler::Current().CancelInvokes(this, nullptr);
}
void Behaviour::CancelInvoke(const std::string& op) {
  detail::Scheduler::Current().CancelInvokes(this, &op);
}
bool Behaviour::IsInvoking(const std::string& op) const {
  return detail::Scheduler::Current().IsInvoking(this, &op);
}
bool Behaviour::IsInvoking() const {
  return detail::Scheduler::Current().IsInvoking(this, nullptr);
}

}  // namespace bs
