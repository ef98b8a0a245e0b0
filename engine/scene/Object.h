// Base of everything that lives in a scene, and weak handles to it.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace bs {

// Every live Object has a slot in a process-wide table. A handle keeps the slot index and the
// slot's generation; when the object dies the generation moves on, so stale handles read empty.
class Object;

struct ObjectId {
  uint32_t index = 0;  // 0 is never a live slot
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

namespace detail {
Object* LookupObject(ObjectId id);
ObjectId AllocateSlot(Object* obj);
void ReleaseSlot(ObjectId id);
}  // namespace detail

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId id() const { return id_; }
  int GetInstanceID() const { return static_cast<int>(id_.index); }
  // True once Destroy has been called; the object still exists until the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

 protected:
  Object();

 private:
  friend class Engine;
  ObjectId id_;
  bool destroyRequested_ = false;
};

// A weak reference to an Object (a GameObject or a Component). Reads empty once the target has
// been destroyed. Never keep raw pointers across frames; keep handles.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const T* p) {
    if (p) id_ = p->id();
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& o) : id_(o.id()) {}

  T* Get() const {
    Object* o = detail::LookupObject(id_);
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, Object>) {
      return o;
    } else {
      return dynamic_cast<T*>(o);
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }
  bool operator==(const Handle& o) const { return id_ == o.id_; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(T* p) const { return Get() == p; }
  ObjectId id() const { return id_; }
  void Reset() { id_ = {}; }

 private:
  ObjectId id_;
};

}  // namespace bs
