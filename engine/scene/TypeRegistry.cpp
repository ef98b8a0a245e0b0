/*
 * Holds the process-wide type tables, one keyed by name and one by C++ type, and walks a type's
 * bases for lookups and copies. Add fills both tables. The walks resolve each base by name at call
 * time, so a base may be registered after the types that derive from it, and one that isn't
 * registered is skipped. Each step up passes the object through the base's `up`, since a base
 * subobject can sit at another address.
 */
#include "engine/scene/TypeRegistry.h"

#include <memory>

namespace bs {

namespace {
struct RegistryData {
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName;
  std::unordered_map<std::type_index, TypeInfo*> byType;
};
// Built on first use, so a registration that runs during static initialisation finds live tables.
RegistryData& Data() {
  static RegistryData d;
  return d;
}
}  // namespace

std::unordered_map<std::type_index, std::map<std::string, long long>>& Registry::EnumNames() {
  static std::unordered_map<std::type_index, std::map<std::string, long long>> names;
  return names;
}

TypeInfo& Registry::Add(const std::string& name, std::type_index t) {
  auto& d = Data();
  // A repeated name reuses its entry, so pointers already held in byType stay valid.
  auto& slot = d.byName[name];
  if (!slot) slot = std::make_unique<TypeInfo>();
  slot->name = name;
  d.byType[t] = slot.get();
  return *slot;
}

const TypeInfo* Registry::Find(const std::string& name) {
  auto& d = Data();
  auto it = d.byName.find(name);
  return it == d.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index t) {
  auto& d = Data();
  auto it = d.byType.find(t);
  return it == d.byType.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::ComponentNames() {
  std::vector<std::string> out;
  for (auto& [n, ti] : Data().byName)
    if (ti->isComponent) out.push_back(n);
  return out;
}

// The type's own fields are tried first, so they hide base fields of the same name. `obj` may be
// null for a pure lookup; otherwise *obj moves only on a match in a base.
const FieldInfo* TypeInfo::FindField(const std::string& n, void** obj) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  for (auto& b : bases) {
    const TypeInfo* bt = Registry::Find(b.name);
    if (!bt) continue;
    void* up = obj ? b.up(*obj) : nullptr;
    if (const FieldInfo* f = bt->FindField(n, obj ? &up : nullptr)) {
      if (obj) *obj = up;
      return f;
    }
  }
  return nullptr;
}

const OpInfo* TypeInfo::FindOp(const std::string& n, void** obj) const {
  for (auto& o : ops)
    if (o.name == n) return &o;
  for (auto& b : bases) {
    const TypeInfo* bt = Registry::Find(b.name);
    if (!bt) continue;
    void* up = obj ? b.up(*obj) : nullptr;
    if (const OpInfo* o = bt->FindOp(n, obj ? &up : nullptr)) {
      if (obj) *obj = up;
      return o;
    }
  }
  return nullptr;
}

void TypeInfo::ForEachField(void* obj,
                            const std::function<void(const FieldInfo&, void*)>& fn) const {
  for (auto& b : bases)
    if (const TypeInfo* bt = Registry::Find(b.name)) bt->ForEachField(b.up(obj), fn);
  for (auto& f : fields) fn(f, obj);
}

void TypeInfo::CopyFields(void* dst, const void* src, CloneContext& ctx) const {
  for (auto& b : bases)
    if (const TypeInfo* bt = Registry::Find(b.name))
      bt->CopyFields(b.up(dst), b.up(const_cast<void*>(src)), ctx);
  for (auto& f : fields) f.copy(dst, src, ctx);
}

}  // namespace bs
