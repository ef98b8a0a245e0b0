// Event lists: what a control runs when it is used. Scene files bind them (target object,
// component type, operation, argument); code adds listeners. A component header that has an
// event list for a field needs only this header.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/OpArg.h"

namespace bs {

class GameObject;

// An event list bound in a scene file: target object, component type, operation and argument.
struct EventBinding {
  Handle<GameObject> target;
  std::string component;  // registered type name, or "GameObject" for SetActive
  std::string op;
  OpArg arg;
  bool dynamic = false;  // pass the invoking value (a slider's value) instead of arg
};

class EventList {
 public:
  std::vector<EventBinding> bindings;

  void AddListener(std::function<void()> f) {
    listeners_.push_back([f = std::move(f)](const OpArg&) { f(); });
  }
  void AddListener(std::function<void(const OpArg&)> f) { listeners_.push_back(std::move(f)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t GetPersistentEventCount() const { return bindings.size(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke() const { Invoke(OpArg{}); }
  void Invoke(const OpArg& value) const;

 private:
  std::vector<std::function<void(const OpArg&)>> listeners_;
};

}  // namespace bs
