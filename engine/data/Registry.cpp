/*
 * Turns JSON from scene files into field values, using the types held in the Registry. ReadFields
 * matches each key to a registered field and runs its reader, which comes back here through
 * ReadRecord when the field is itself a record. Problems are collected in the LoadContext with the
 * current key path, and reading goes on, so one load can report many. Object references are only
 * queued as fixups while fields are read; the fixups have to run after the whole file is built,
 * with the LoadContext and the fields still in place.
 */
#include "engine/data/Registry.h"

#include <cstdlib>
#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"

namespace bs {

void ReadFields(const TypeInfo& ti, void* obj, JsonView fields, LoadContext& ctx,
                const std::vector<std::string>& skipKeys) {
  if (!fields.IsObject()) {
    ctx.Error("expected an object with the fields of " + ti.name);
    return;
  }
  std::string savedKey = ctx.key;
  for (const std::string& k : fields.Keys()) {
    bool skip = false;
    for (auto& s : skipKeys) skip = skip || s == k;
    if (skip) continue;
    // Passed by address so that FindField can point it at the base-class part that holds the
    // field; the reader must get this pointer, not obj.
    void* target = obj;
    const FieldInfo* f = ti.FindField(k, &target);
    // Builds the path shown in errors: inside "Items[2]", the key "Name" becomes "Items[2].Name".
    // The saved key is put back at the end for the caller.
    ctx.key = savedKey.empty() ? k : savedKey + "." + k;
    if (!f) {
      ctx.Error("unknown field of " + ti.name);
      continue;
    }
    f->read(target, fields[k], ctx);
  }
  ctx.key = savedKey;
}

void LoadContext::Error(const std::string& message) {
  // Empty parts are left out, so an error can read "a.json: Canvas/Panel: Items[2].Name: expected
  // a string".
  std::string e = file;
  if (!objectPath.empty()) e += ": " + objectPath;
  if (!key.empty()) e += ": " + key;
  e += ": " + message;
  errors.push_back(std::move(e));
}

namespace detail {

void ReadRecord(std::type_index t, void* obj, JsonView v, LoadContext& ctx) {
  const TypeInfo* ti = Registry::Find(t);
  if (!ti) {
    ctx.Error("this field's type cannot be read from a scene file");
    return;
  }
  ReadFields(*ti, obj, v, ctx);
}

void RemapRecord(std::type_index t, void* obj, CloneContext& ctx) {
  const TypeInfo* ti = Registry::Find(t);
  if (!ti) return;
  // Copying a record onto itself runs the remapping of every field that holds references.
  ti->ForEachField(obj, [&](const FieldInfo& f, void* o) { f.copy(o, o, ctx); });
}

bool ReadFloats(JsonView v, float* out, int n, LoadContext& ctx, int minN) {
  // A negative minN asks for exactly n numbers. With n 4 and minN 3, a list of three is accepted
  // and out[3] keeps what the caller put there.
  if (minN < 0) minN = n;
  if (!v.IsArray() || static_cast<int>(v.size()) < minN || static_cast<int>(v.size()) > n) {
    ctx.Error("expected a list of " + std::to_string(n) + " numbers");
    return false;
  }
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].IsNumber()) {
      ctx.Error("expected a list of " + std::to_string(n) + " numbers");
      // Earlier numbers are already in out by now, so callers use it only when the result is true.
      return false;
    }
    out[i] = static_cast<float>(v[i].GetDouble());
  }
  return true;
}

}  // namespace detail

void FieldCodec<Quaternion>::Read(JsonView v, Quaternion& out, LoadContext& ctx) {
  float f[4] = {0, 0, 0, 1};
  if (!detail::ReadFloats(v, f, 4, ctx, 3)) return;
  // Three numbers are Euler angles; four are x, y, z, w, scaled to unit length.
  if (v.size() == 3)
    out = Quaternion::Euler(f[0], f[1], f[2]);
  else
    out = Quaternion(f[0], f[1], f[2], f[3]).normalized();
}

void FieldCodec<Color>::Read(JsonView v, Color& out, LoadContext& ctx) {
  if (v.IsString()) {
    std::string s = v.GetString();
    if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
      // Digits are checked first because strtol stops quietly at a bad character and would read
      // "GG" as 0.
      bool ok = true;
      for (size_t i = 1; i < s.size(); ++i)
        ok = ok && std::isxdigit(static_cast<unsigned char>(s[i]));
      if (ok) {
        auto hex = [&](size_t at) {
          return std::strtol(s.substr(at, 2).c_str(), nullptr, 16) / 255.0f;
        };
        // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha 1 as no fourth pair
        // is present.
        out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
        return;
      }
    }
    ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return;
  }
  // Alpha starts at 1 for lists of three. List values are taken as they are, without dividing by
  // 255.
  float f[4] = {0, 0, 0, 1};
  if (!detail::ReadFloats(v, f, 4, ctx, 3)) return;
  out = {f[0], f[1], f[2], f[3]};
}

void ReadObjectReference(JsonView v, LoadContext& ctx, std::function<void(GameObject*)> assign) {
  if (v.IsNull() || (v.IsString() && v.GetString().empty())) {
    assign(nullptr);
    return;
  }
  if (!v.IsString()) {
    ctx.Error("expected a path to an object");
    return;
  }
  std::string path = v.GetString();
  std::string where = ctx.objectPath, key = ctx.key;
  // The target may stand later in the file, so the lookup waits. Path, object path and key are
  // copied since ctx will have moved on by then; ctx itself is held by reference and must outlive
  // the fixup.
  ctx.fixups.push_back([path, where, key, &ctx, assign = std::move(assign)] {
    GameObject* go = nullptr;
    const std::string prefix = "prefab:";
    if (path.rfind(prefix, 0) == 0) {
      go = Engine::Get().LoadPrefab(path.substr(prefix.size()));
    } else if (ctx.resolve) {
      go = ctx.resolve(path);
    }
    if (!go) {
      std::string so = ctx.objectPath, sk = ctx.key;
      // Puts back the place where the reference was read, so that the error names it, then
      // restores the context.
      ctx.objectPath = where;
      ctx.key = key;
      ctx.Error("unresolved reference \"" + path + "\"");
      ctx.objectPath = so;
      ctx.key = sk;
      return;
    }
    assign(go);
  });
}

// --- Event lists ----------------------------------------------------------------------------

void FieldCodec<EventList>::Read(JsonView v, EventList& out, LoadContext& ctx) {
  if (!v.IsArray()) {
    ctx.Error("expected a list of event bindings");
    return;
  }
  out.bindings.clear();
  // Sized once, before any address is taken: the fixups below keep pointers to the targets, and
  // growing the vector later would leave them dangling.
  out.bindings.resize(v.size());
  std::string key = ctx.key;
  for (size_t i = 0; i < v.size(); ++i) {
    ctx.key = key + "[" + std::to_string(i) + "]";
    JsonView e = v[i];
    EventBinding& b = out.bindings[i];
    if (!e.IsObject()) {
      ctx.Error("expected {\"target\", \"component\", \"op\", \"arg\"}");
      continue;
    }
    for (const std::string& k : e.Keys())
      if (k != "target" && k != "component" && k != "op" && k != "arg" && k != "dynamic")
        ctx.Error("unknown key \"" + k + "\" in an event binding");
    b.component = e["component"].GetString();
    b.op = e["op"].GetString();
    b.dynamic = e["dynamic"].GetBool();
    // The order of tests matters, as IsNumber is also true for integers: 3 becomes an Int and 3.0
    // a Float. A missing arg leaves the binding's default.
    JsonView a = e["arg"];
    if (a.IsBool())
      b.arg = OpArg::Bool(a.GetBool());
    else if (a.IsInteger())
      b.arg = OpArg::Int(static_cast<int>(a.GetInt()));
    else if (a.IsNumber())
      b.arg = OpArg::Float(static_cast<float>(a.GetDouble()));
    else if (a.IsString())
      b.arg = OpArg::String(a.GetString());
    // GameObject is handled by name, with SetActive as its one operation; other names must be
    // registered components that have the operation. A bad name is reported at load, but the
    // binding stays in the list.
    if (b.component == "GameObject") {
      if (b.op != "SetActive") ctx.Error("GameObject has no operation \"" + b.op + "\"");
    } else {
      const TypeInfo* ti = Registry::Find(b.component);
      if (!ti || !ti->isComponent)
        ctx.Error("unknown component type \"" + b.component + "\"");
      else if (!ti->FindOp(b.op, nullptr))
        ctx.Error(b.component + " has no operation \"" + b.op + "\"");
    }
    Handle<GameObject>* target = &b.target;
    ReadObjectReference(e["target"], ctx, [target](GameObject* go) { *target = go; });
  }
  ctx.key = key;
}

void FieldCodec<EventList>::Remap(EventList& v, CloneContext& ctx) {
  v.RemoveAllListeners();  // code listeners belong to the original's owners
  // The copied bindings still point at the original's targets, so each live one is replaced by
  // what ctx.Map gives for it; empty handles are left alone.
  for (auto& b : v.bindings)
    if (GameObject* go = b.target.Get()) b.target = dynamic_cast<GameObject*>(ctx.Map(go));
}

}  // namespace bs
