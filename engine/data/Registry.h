// The component registry: every component type and plain record that scene files name
// registers, next to its class, its fields, its operations and its event lists.
//
//   BS_REGISTER_COMPONENT(ParkingPoint) {
//     r.Base<bs::Behaviour>();
//     r.Field("DustParticle", &ParkingPoint::DustParticle);
//     r.Op("OnPark", &ParkingPoint::OnPark);
//   }
//   BS_REGISTER_RECORD(Level_Data) { r.Field("LevelTime", &Level_Data::LevelTime); }
//
// Nothing registers itself: each line only defines the type's registration, and the folder's
// list (its Types.cpp, engine/data/TypeList.h) runs it when the program starts.
//
// A field holds a value that the scene file sets and that Instantiate copies. Supported field
// types: bool, integers, float, double, std::string, enums (number or registered name),
// Vector2/3, Quaternion (Euler angles [x, y, z] or [x, y, z, w]), Color ([r, g, b, a] or
// "#RRGGBB[AA]"), Rect, std::vector and std::array of these, registered records, handles to
// GameObjects, Transforms and components (a path within the scene, or "prefab:FILE" for a
// template from a prefab file), EventList, and any type with a FieldCodec specialisation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data/FieldCodec.h"
#include "engine/data/Json.h"
#include "engine/data/TypeList.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

namespace bs {

class GameObject;
class Transform;
template <class T>
class TypeBuilderFor;

// What a load of a scene or prefab file needs while reading fields.
struct LoadContext {
  std::string file;
  std::string objectPath;
  std::string key;
  std::vector<std::string> errors;
  // Run after the whole file is built: they resolve references and report what is missing.
  std::vector<std::function<void()>> fixups;
  // Looks up an object by its path within the file being loaded.
  std::function<GameObject*(const std::string& path)> resolve;

  // Records "file: object path: key: message".
  void Error(const std::string& message);
};

// Reads a component's fields from a JSON object; unknown keys are load errors.
void ReadFields(const TypeInfo& ti, void* obj, JsonView fields, LoadContext& ctx,
                const std::vector<std::string>& skipKeys = {});

// --- Field codecs ---------------------------------------------------------------------------

namespace detail {
void ReadRecord(std::type_index t, void* obj, JsonView v, LoadContext& ctx);
void RemapRecord(std::type_index t, void* obj, CloneContext& ctx);
bool ReadFloats(JsonView v, float* out, int n, LoadContext& ctx, int minN = -1);
void ResolveReference(const std::string& path, LoadContext& ctx,
                      std::function<void(GameObject*)> assign);
Component* FindComponentOn(GameObject* go, const std::function<Component*(GameObject*)>& get);
}  // namespace detail

template <class T, class Enable>
struct FieldCodec {
  // Plain records registered with BS_REGISTER_RECORD.
  static void Read(JsonView v, T& out, LoadContext& ctx) {
    static_assert(std::is_class_v<T>, "no scene-file reader for this field type");
    detail::ReadRecord(std::type_index(typeid(T)), &out, v, ctx);
  }
  static void Remap(T& v, CloneContext& ctx) {
    detail::RemapRecord(std::type_index(typeid(T)), &v, ctx);
  }
};

template <>
struct FieldCodec<bool> {
  static void Read(JsonView v, bool& out, LoadContext& ctx) {
    if (v.IsBool())
      out = v.GetBool();
    else if (v.IsInteger())
      out = v.GetInt() != 0;
    else
      ctx.Error("expected true or false");
  }
  static void Remap(bool&, CloneContext&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(JsonView v, T& out, LoadContext& ctx) {
    if (!v.IsNumber()) {
      ctx.Error("expected a number");
      return;
    }
    if constexpr (std::is_integral_v<T>) {
      if (!v.IsInteger())
        ctx.Error("expected a whole number");
      else
        out = static_cast<T>(v.GetInt());
    } else {
      out = static_cast<T>(v.GetDouble());
    }
  }
  static void Remap(T&, CloneContext&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(JsonView v, T& out, LoadContext& ctx) {
    if (v.IsInteger()) {
      out = static_cast<T>(v.GetInt());
      return;
    }
    if (v.IsString()) {
      if (auto* table = Registry::EnumTable(std::type_index(typeid(T)))) {
        auto it = table->find(v.GetString());
        if (it != table->end()) {
          out = static_cast<T>(it->second);
          return;
        }
      }
      ctx.Error("unknown value \"" + v.GetString() + "\"");
      return;
    }
    ctx.Error("expected a number or a name");
  }
  static void Remap(T&, CloneContext&) {}
};

template <>
struct FieldCodec<std::string> {
  static void Read(JsonView v, std::string& out, LoadContext& ctx) {
    if (v.IsString())
      out = v.GetString();
    else if (v.IsNull())
      out.clear();
    else
      ctx.Error("expected a string");
  }
  static void Remap(std::string&, CloneContext&) {}
};

template <>
struct FieldCodec<Vector2> {
  static void Read(JsonView v, Vector2& out, LoadContext& ctx) {
    float f[2];
    if (detail::ReadFloats(v, f, 2, ctx)) out = {f[0], f[1]};
  }
  static void Remap(Vector2&, CloneContext&) {}
};
template <>
struct FieldCodec<Vector3> {
  static void Read(JsonView v, Vector3& out, LoadContext& ctx) {
    float f[3];
    if (detail::ReadFloats(v, f, 3, ctx)) out = {f[0], f[1], f[2]};
  }
  static void Remap(Vector3&, CloneContext&) {}
};
template <>
struct FieldCodec<Quaternion> {
  static void Read(JsonView v, Quaternion& out, LoadContext& ctx);
  static void Remap(Quaternion&, CloneContext&) {}
};
template <>
struct FieldCodec<Color> {
  static void Read(JsonView v, Color& out, LoadContext& ctx);
  static void Remap(Color&, CloneContext&) {}
};
template <>
struct FieldCodec<Rect> {
  static void Read(JsonView v, Rect& out, LoadContext& ctx) {
    float f[4];
    if (detail::ReadFloats(v, f, 4, ctx)) out = {f[0], f[1], f[2], f[3]};
  }
  static void Remap(Rect&, CloneContext&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(JsonView v, std::vector<T>& out, LoadContext& ctx) {
    if (!v.IsArray()) {
      ctx.Error("expected a list");
      return;
    }
    out.clear();
    out.resize(v.size());
    std::string key = ctx.key;
    for (size_t i = 0; i < v.size(); ++i) {
      ctx.key = key + "[" + std::to_string(i) + "]";
      FieldCodec<T>::Read(v[i], out[i], ctx);
    }
    ctx.key = key;
  }
  static void Remap(std::vector<T>& v, CloneContext& ctx) {
    for (auto& e : v) FieldCodec<T>::Remap(e, ctx);
  }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
  static void Read(JsonView v, std::array<T, N>& out, LoadContext& ctx) {
    if (!v.IsArray() || v.size() > N) {
      ctx.Error("expected a list of at most " + std::to_string(N));
      return;
    }
    std::string key = ctx.key;
    for (size_t i = 0; i < v.size(); ++i) {
      ctx.key = key + "[" + std::to_string(i) + "]";
      FieldCodec<T>::Read(v[i], out[i], ctx);
    }
    ctx.key = key;
  }
  static void Remap(std::array<T, N>& v, CloneContext& ctx) {
    for (auto& e : v) FieldCodec<T>::Remap(e, ctx);
  }
};

template <>
struct FieldCodec<EventList> {
  static void Read(JsonView v, EventList& out, LoadContext& ctx);
  static void Remap(EventList& v, CloneContext& ctx);
};

// Handles: a path of names within the file ("Canvas/Panel/Button"), "prefab:FILE", or null.
void ReadObjectReference(JsonView v, LoadContext& ctx, std::function<void(GameObject*)> assign);

template <class T>
struct FieldCodec<Handle<T>> {
  static void Read(JsonView v, Handle<T>& out, LoadContext& ctx);
  static void Remap(Handle<T>& h, CloneContext& ctx) {
    if (T* p = h.Get()) h = dynamic_cast<T*>(ctx.Map(p));
  }
};

// --- Type builder ---------------------------------------------------------------------------

template <class T>
class TypeBuilderFor {
 public:
  explicit TypeBuilderFor(TypeInfo& ti) : ti_(ti) {}

  template <class M>
  TypeBuilderFor& Field(const std::string& name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.read = [member, name](void* obj, JsonView v, LoadContext& ctx) {
      FieldCodec<M>::Read(v, static_cast<T*>(obj)->*member, ctx);
    };
    f.copy = [member](void* dst, const void* src, CloneContext& ctx) {
      M& d = static_cast<T*>(dst)->*member;
      d = static_cast<const T*>(src)->*member;
      FieldCodec<M>::Remap(d, ctx);
    };
    ti_.fields.push_back(std::move(f));
    return *this;
  }

  template <class R>
  TypeBuilderFor& Op(const std::string& name, R (T::*m)()) {
    ti_.ops.push_back(
        {name, OpArg::Kind::None, [m](void* obj, const OpArg&) { (static_cast<T*>(obj)->*m)(); }});
    return *this;
  }
  template <class R, class A>
  TypeBuilderFor& Op(const std::string& name, R (T::*m)(A)) {
    using D = std::decay_t<A>;
    OpInfo op;
    op.name = name;
    if constexpr (std::is_same_v<D, bool>) {
      op.arg = OpArg::Kind::Bool;
      op.call = [m](void* obj, const OpArg& a) {
        (static_cast<T*>(obj)->*m)(a.kind == OpArg::Kind::Bool ? a.b : a.i != 0);
      };
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
      op.arg = OpArg::Kind::Int;
      op.call = [m](void* obj, const OpArg& a) {
        (static_cast<T*>(obj)->*m)(
            static_cast<D>(a.kind == OpArg::Kind::Float ? static_cast<int>(a.f) : a.i));
      };
    } else if constexpr (std::is_floating_point_v<D>) {
      op.arg = OpArg::Kind::Float;
      op.call = [m](void* obj, const OpArg& a) {
        (static_cast<T*>(obj)->*m)(
            static_cast<D>(a.kind == OpArg::Kind::Int ? static_cast<float>(a.i) : a.f));
      };
    } else {
      static_assert(std::is_same_v<D, std::string>,
                    "operations take nothing, int, float, bool or string");
      op.arg = OpArg::Kind::String;
      op.call = [m](void* obj, const OpArg& a) { (static_cast<T*>(obj)->*m)(a.s); };
    }
    ti_.ops.push_back(std::move(op));
    return *this;
  }

  // Inherits the fields and operations registered for a base class.
  template <class B>
  TypeBuilderFor& Base(const char* baseName = nullptr) {
    static_assert(std::is_base_of_v<B, T>);
    std::string n;
    if (baseName) {
      n = baseName;
    } else if constexpr (requires { B::kTypeName; }) {
      n = B::kTypeName;
    }
    if (n.empty()) return *this;  // an unregistered base (Behaviour) adds nothing
    ti_.bases.push_back({n, [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); }});
    return *this;
  }

 private:
  TypeInfo& ti_;
};

template <class T>
bool RegisterComponentType(const char* name, void (*fn)(TypeBuilderFor<T>&)) {
  // Registering again (a second program set-up in one test run) leaves the type as it is.
  if (Registry::Find(std::type_index(typeid(T)))) return true;
  TypeInfo& ti = Registry::Add(name, std::type_index(typeid(T)));
  ti.isComponent = true;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    ti.create = [] { return static_cast<Component*>(new T()); };
  }
  ti.fromComponent = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
  TypeBuilderFor<T> b(ti);
  if (fn) fn(b);
  return true;
}

template <class T>
bool RegisterRecordType(const char* name, void (*fn)(TypeBuilderFor<T>&)) {
  if (Registry::Find(std::type_index(typeid(T)))) return true;
  TypeInfo& ti = Registry::Add(name, std::type_index(typeid(T)));
  ti.createRecord = [] { return static_cast<void*>(new T()); };
  ti.destroyRecord = [](void* p) { delete static_cast<T*>(p); };
  TypeBuilderFor<T> b(ti);
  if (fn) fn(b);
  return true;
}

// Registers a component type; the block that follows receives `r`, a TypeBuilderFor<Class>.
// Nothing runs at start-up: the macro defines `void bsRegister_<Class>()` in the namespace
// where it stands, and the folder's registration list (its Types.cpp) calls it.
#define BS_REGISTER_COMPONENT(Class)                                                \
  static void BS_REG_CONCAT(bsDescribe_, Class)(::bs::TypeBuilderFor<Class> & r);   \
  void BS_REG_CONCAT(bsRegister_, Class)() {                                        \
    ::bs::RegisterComponentType<Class>(#Class, &BS_REG_CONCAT(bsDescribe_, Class)); \
  }                                                                                 \
  static void BS_REG_CONCAT(bsDescribe_, Class)([[maybe_unused]] ::bs::TypeBuilderFor<Class> & r)

// Registers a plain record type (a struct used inside component fields), the same way.
#define BS_REGISTER_RECORD(Class)                                                 \
  static void BS_REG_CONCAT(bsDescribe_, Class)(::bs::TypeBuilderFor<Class> & r); \
  void BS_REG_CONCAT(bsRegister_, Class)() {                                      \
    ::bs::RegisterRecordType<Class>(#Class, &BS_REG_CONCAT(bsDescribe_, Class));  \
  }                                                                               \
  static void BS_REG_CONCAT(bsDescribe_, Class)([[maybe_unused]] ::bs::TypeBuilderFor<Class> & r)

// Registers the names of an enum's values for scene files:
//   BS_REGISTER_ENUM(GridCorner, {{"UpperLeft", GridCorner::UpperLeft}, ...});
#define BS_REGISTER_ENUM(Enum, ...)                  \
  void BS_REG_CONCAT(bsRegister_, Enum)() {          \
    ::bs::Registry::RegisterEnum<Enum>(__VA_ARGS__); \
  }                                                  \
  static_assert(true)

}  // namespace bs

#include "engine/scene/GameObject.h"

namespace bs {

template <class T>
void FieldCodec<Handle<T>>::Read(JsonView v, Handle<T>& out, LoadContext& ctx) {
  Handle<T>* target = &out;
  std::string where = ctx.objectPath, key = ctx.key;
  ReadObjectReference(v, ctx, [target, &ctx, where, key](GameObject* go) {
    if (!go) {
      *target = nullptr;
      return;
    }
    T* found = nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      found = go;
    } else if constexpr (std::is_same_v<T, Transform>) {
      found = go->transform();
    } else if constexpr (std::is_same_v<T, Object>) {
      found = go;
    } else {
      found = go->GetComponent<T>();
      if (!found) {
        std::string saveObj = ctx.objectPath, saveKey = ctx.key;
        ctx.objectPath = where;
        ctx.key = key;
        ctx.Error("object \"" + go->path() + "\" has no component of the referenced type");
        ctx.objectPath = saveObj;
        ctx.key = saveKey;
      }
    }
    *target = found;
  });
}

}  // namespace bs
