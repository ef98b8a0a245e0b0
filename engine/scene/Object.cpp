/*
 * Gives each Object a table slot on construction and frees it on destruction; an id resolves only
 * while its index and generation both match, so a reused slot does not answer to old ids.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace bs {

namespace {
struct Slot {
  Object* ptr = nullptr;
  uint32_t generation = 1;
};
struct SlotTable {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
  std::vector<uint32_t> freeList;
};
SlotTable& Table() {
  // Built on first use, so objects created during static initialisation find a ready table.
  static SlotTable t;
  return t;
}
}  // namespace

namespace detail {
Object* LookupObject(ObjectId id) {
  SlotTable& t = Table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return s.generation == id.generation ? s.ptr : nullptr;
}

ObjectId AllocateSlot(Object* obj) {
  SlotTable& t = Table();
  uint32_t index;
  if (!t.freeList.empty()) {
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].ptr = obj;
  return {index, t.slots[index].generation};
}

void ReleaseSlot(ObjectId id) {
  SlotTable& t = Table();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& s = t.slots[id.index];
  // A repeated release stops here; otherwise the index would enter freeList twice and two objects
  // would share a slot.
  if (s.generation != id.generation) return;
  s.ptr = nullptr;
  ++s.generation;  // every handle to the old object now reads empty
  t.freeList.push_back(id.index);
}
}  // namespace detail

Object::Object() : id_(detail::AllocateSlot(this)) {}
Object::~Object() {
  detail::ReleaseSlot(id_);
}

}  // namespace bs
