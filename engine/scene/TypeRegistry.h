// The table of registered types: for each name a scene file can use, how to make the type,
// its fields (how to read and copy them), its operations and its bases. The scene layer uses it
// to copy objects and to call operations by name; the scene-file layer (engine/data/Registry.h)
// fills it and reads fields from files.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/OpArg.h"

namespace bs {

class Component;
class JsonView;
struct LoadContext;

// Maps objects of a copied subtree to their copies, so that references within the subtree point
// into the copy and references outside keep their target.
struct CloneContext {
  std::unordered_map<uint32_t, Object*> map;
  Object* Map(Object* o) const {
    if (!o) return nullptr;
    auto it = map.find(o->id().index);
    return it == map.end() ? o : it->second;
  }
};

struct FieldInfo {
  std::string name;
  std::function<void(void* obj, JsonView v, LoadContext& ctx)> read;
  std::function<void(void* dst, const void* src, CloneContext& ctx)> copy;
};

struct OpInfo {
  std::string name;
  OpArg::Kind arg = OpArg::Kind::None;
  std::function<void(void* obj, const OpArg& a)> call;
};

struct TypeInfo {
  std::string name;
  bool isComponent = false;
  std::function<Component*()> create;              // components that are not abstract
  std::function<void*(Component*)> fromComponent;  // component -> this type's pointer
  std::function<void*()> createRecord;             // records
  std::function<void(void*)> destroyRecord;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  struct Base {
    std::string name;
    std::function<void*(void*)> up;  // this type's pointer -> base pointer
  };
  std::vector<Base> bases;

  // Searches this type and then its bases; `obj` is adjusted to the owner's pointer.
  const FieldInfo* FindField(const std::string& n, void** obj) const;
  const OpInfo* FindOp(const std::string& n, void** obj) const;
  // Every field of the type and its bases, with the pointer adjustment for each.
  void ForEachField(void* obj, const std::function<void(const FieldInfo&, void*)>& fn) const;
  void CopyFields(void* dst, const void* src, CloneContext& ctx) const;
};

class Registry {
 public:
  static const TypeInfo* Find(const std::string& name);
  static const TypeInfo* Find(std::type_index t);
  static std::vector<std::string> ComponentNames();

  // Enum names for scene files (optional; numbers always work).
  template <class E>
  static bool RegisterEnum(std::initializer_list<std::pair<const char*, E>> names) {
    auto& m = EnumNames()[std::type_index(typeid(E))];
    for (auto& [n, v] : names) m[n] = static_cast<long long>(v);
    return true;
  }
  static const std::map<std::string, long long>* EnumTable(std::type_index t) {
    auto it = EnumNames().find(t);
    return it == EnumNames().end() ? nullptr : &it->second;
  }

  static TypeInfo& Add(const std::string& name, std::type_index t);

 private:
  static std::unordered_map<std::type_index, std::map<std::string, long long>>& EnumNames();
};

}  // namespace bs
