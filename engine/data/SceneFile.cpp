/*
 * Turns JSON scene and prefab files into objects in a scene. A loader asks ContentPath for a path
 * under one of the content roots, ReadContentFile reads it, and Load parses the text and lets
 * Builder make the object tree. References between objects are settled last, by queued fixups,
 * once everything they may name exists. Builder and the fixups share one LoadContext, which
 * gathers errors and holds the place they are reported at. Any error in it makes Load destroy what
 * it built, so a caller gets the whole file or nothing.
 */
#include "engine/data/SceneFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/data/Json.h"
#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"

namespace bs {

namespace fs = std::filesystem;

namespace {
// A static inside a function is made on first use, so roots can be added at any moment, even
// before other globals are set up.
std::vector<std::string>& ExtraRoots() {
  static std::vector<std::string> roots;
  return roots;
}
}  // namespace

// For /opt/game/bin/game this tries /opt/game/bin/../share/buildsite and returns
// /opt/game/share/buildsite.
std::string ContentDirBeside(const std::string& executable) {
  if (executable.empty()) return "";
  std::error_code ec;
  fs::path dir = (fs::path(executable).parent_path() / ".." / "share" / "buildsite");
  // With an error code, a folder that cannot be examined counts as missing instead of throwing.
  if (!fs::is_directory(dir, ec)) return "";
  // The build tree links the source tree's content in; the real path keeps every file the game
  // opens inside one folder it can check against.
  fs::path real = fs::canonical(dir, ec);
  // If the real path cannot be had, the ".." is still folded away by text alone.
  return ec ? dir.lexically_normal().string() : real.string();
}

std::string ContentDir() {
  // The variable is read on each call, while the folder beside the program is worked out once and
  // kept. An empty variable counts as unset.
  const char* env = std::getenv("BUILDSITE_CONTENT");
  if (env && *env) return env;
  // Where the running program is, not where it was built: an installed game and a build tree
  // both keep the content in share/buildsite beside the program's folder.
  static const std::string beside = [] {
    // Runs once, on the first call that finds no variable set. An empty result is kept too, so the
    // error is logged once and not for each file.
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    std::string dir = ec ? "" : ContentDirBeside(self.string());
    if (dir.empty())
      Log::Error("The game's content folder is missing: looked for share/buildsite beside " +
                 (ec ? std::string("the program") : self.parent_path().string()) +
                 "; BUILDSITE_CONTENT can name it");
    return dir;
  }();
  return beside;
}

// Duplicates are found by comparing the text, so "data" and "data/" would be two roots. Order
// matters: ContentPath searches them as they were added.
void AddContentRoot(const std::string& dir) {
  for (auto& r : ExtraRoots())
    if (r == dir) return;
  ExtraRoots().push_back(dir);
}

namespace {

// `path` with every symbolic link followed, or empty when it does not exist.
fs::path RealPath(const fs::path& path) {
  std::error_code ec;
  fs::path real = fs::canonical(path, ec);
  return ec ? fs::path() : real;
}

// Compares whole path elements, so /a/content2 is not inside /a/content, which a plain prefix test
// would accept. The folder itself counts as inside. Both paths should have their links followed
// already, as Lookup does.
bool IsInside(const fs::path& path, const fs::path& folder) {
  auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return f == folder.end();
}

// Missing lets ContentPath try the next root, while the other two end its search.
enum class Found { Missing, Inside, Outside };

// Where `rel` is under `root`: missing, there (its path in `out`), or there but really lying
// outside the root through a symbolic link.
Found Lookup(const std::string& root, const fs::path& rel, std::string& out) {
  // `out` gets the joined path, not the real one, and is written only for Inside.
  fs::path p = (fs::path(root) / rel).lexically_normal();
  std::error_code ec;
  // Follows links, so a link whose target is gone counts as Missing.
  if (!fs::exists(p, ec)) return Found::Missing;
  fs::path real = RealPath(p);
  fs::path realRoot = RealPath(root);
  if (real.empty() || realRoot.empty() || !IsInside(real, realRoot)) return Found::Outside;
  out = p.string();
  return Found::Inside;
}

}  // namespace

std::string ContentPath(const std::string& relative) {
  if (relative.empty()) return "";
  fs::path rel(relative);
  // Joining an absolute path to a root would drop the root altogether, so such paths are turned
  // away before Lookup.
  if (rel.is_absolute() || rel.has_root_name()) return "";
  // Any ".." element is refused, also in "a/../b", which would stay inside. A name such as "a..b"
  // passes, since whole elements are compared.
  for (const auto& part : rel)
    if (part == "..") return "";
  std::string found;
  Found where = Lookup(ContentDir(), rel, found);
  // The main folder wins over the added ones. The loop goes on only while nothing was found, so a
  // file that leads outside one root is refused even if a later root holds a good one.
  for (size_t i = 0; where == Found::Missing && i < ExtraRoots().size(); ++i)
    where = Lookup(ExtraRoots()[i], rel, found);
  if (where == Found::Outside) return "";
  if (where == Found::Inside) return found;
  // Found nowhere: the path in the main folder is still returned, so the later open fails with a
  // message that names a full path. An empty result is kept for refusals.
  return (fs::path(ContentDir()) / rel).lexically_normal().string();
}

bool ReadContentFile(const std::string& path, std::string& out, std::string& error) {
  // Non-blocking, so opening a pipe returns at once instead of waiting for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = std::string("cannot open it: ") + std::strerror(errno);
    return false;
  }
  // Asks about the open descriptor rather than the path, so the file checked is the very file that
  // is read, even if the name is replaced meanwhile.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "it is not a regular file";
    return false;
  }
  out.clear();
  // The size is only a hint to save copying; the loop reads until the end, whatever length the
  // file has by then.
  out.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      // A signal broke the read off before any data came, so it is tried again.
      if (errno == EINTR) continue;
      // The message is made before close, which may change errno. `out` then holds the part read
      // so far, so it must not be used after a false result.
      error = std::string("cannot read it: ") + std::strerror(errno);
      ::close(fd);
      return false;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

namespace {

// A root has depth 0, so an object at depth 64 is still built and one at 65 is an error. This
// bounds the recursion in BuildObject.
const int kMaxDepth = 64;

// Builds object trees for one Load call. A fault is noted in the context and building goes on
// where it can, so one load reports several mistakes; the clean-up is left to Load. It keeps
// references to the scene and the context, which must outlive it.
class Builder {
 public:
  Builder(Scene& scene, LoadContext& ctx) : scene_(scene), ctx_(ctx) {}

  // Builds one object, then its children by calling itself. Null means that no object was made; a
  // bad key leaves an error but still returns the object, so the caller must look at the context's
  // errors and not at the result alone.
  GameObject* BuildObject(JsonView j, Transform* parent, const std::string& parentPath, int depth) {
    if (depth > kMaxDepth) {
      ctx_.Error("objects nested too deep");
      return nullptr;
    }
    if (!j.IsObject()) {
      // The entry has no name of its own, so the error is placed at its parent.
      ctx_.objectPath = parentPath;
      ctx_.key = "";
      ctx_.Error("expected an object");
      return nullptr;
    }
    std::string name = j["name"].IsString() ? j["name"].GetString() : "GameObject";
    // The path is for messages: "Truck" under "Site" gives "Site/Truck".
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx_.objectPath = path;
    ctx_.key = "";

    GameObject* go = nullptr;
    if (j.Has("prefab")) {
      ctx_.key = "prefab";
      std::string file = j["prefab"].GetString();
      GameObject* tpl = file.empty() ? nullptr : Engine::Get().LoadPrefab(file);
      if (!tpl) {
        ctx_.Error("prefab \"" + file + "\" could not be loaded");
        return nullptr;
      }
      go = CloneTemplate(tpl, parent);
      // Without a name in the file the instance keeps the one from its prefab, and the path is
      // made again so that later errors show it.
      if (!j.Has("name")) {
        name = go->name();
        path = parentPath.empty() ? name : parentPath + "/" + name;
        ctx_.objectPath = path;
      }
    } else {
      // Building state begins before any component is added, so that lifecycle callbacks wait
      // until the caller activates the roots.
      go = Engine::Get().CreateGameObject(name, &scene_);
      Engine::Get().BeginBuilding(go);
      if (parent) Attach(go, parent);
    }
    all_.push_back(go);
    go->SetName(name);

    for (const std::string& k : j.Keys()) {
      // Set again for each key, because reading components or overrides moves both to deeper
      // places.
      ctx_.objectPath = path;
      ctx_.key = k;
      JsonView v = j[k];
      if (k == "name" || k == "prefab") continue;
      if (k == "tag") {
        if (!v.IsString())
          ctx_.Error("expected a string");
        else
          go->SetTag(v.GetString());
      } else if (k == "layer") {
        // The range is tested before the cast to int, so a huge number is refused and not cut down
        // to a valid layer.
        if (v.IsInteger() && v.GetInt() >= 0 && v.GetInt() < LayerMask::kCount) {
          go->SetLayer(static_cast<int>(v.GetInt()));
        } else if (v.IsString() && LayerMask::NameToLayer(v.GetString()) >= 0) {
          go->SetLayer(LayerMask::NameToLayer(v.GetString()));
        } else {
          ctx_.Error("expected a layer number 0 to 31 or a layer name");
        }
      } else if (k == "active") {
        if (!v.IsBool())
          ctx_.Error("expected true or false");
        else
          go->SetActive(v.GetBool());
      } else if (k == "position") {
        Vector3 p;
        FieldCodec<Vector3>::Read(v, p, ctx_);
        go->transform()->SetLocalPosition(p);
      } else if (k == "rotation") {
        Quaternion q;
        FieldCodec<Quaternion>::Read(v, q, ctx_);
        go->transform()->SetLocalRotation(q);
      } else if (k == "scale") {
        // Starts at full size, so whatever a failed read leaves untouched does not shrink the
        // object to nothing.
        Vector3 s{1, 1, 1};
        FieldCodec<Vector3>::Read(v, s, ctx_);
        go->transform()->SetLocalScale(s);
      } else if (k == "components") {
        ReadComponents(go, v, path);
      } else if (k == "children") {
        // Built after the other keys, below.
      } else if (k == "overrides") {
        if (!j.Has("prefab"))
          ctx_.Error("overrides are only for prefab instances");
        else
          ReadOverrides(go, v, path, depth);
      } else {
        ctx_.Error("unknown key");
      }
    }
    // Children come after all other keys, wherever the file lists them. Overrides on this object
    // therefore search the prefab's parts without meeting the extra children given here.
    JsonView children = j["children"];
    if (children.valid()) {
      if (!children.IsArray()) {
        ctx_.objectPath = path;
        ctx_.key = "children";
        ctx_.Error("expected a list of objects");
      } else {
        for (size_t i = 0; i < children.size(); ++i)
          BuildObject(children[i], go->transform(), path, depth + 1);
      }
    }
    return go;
  }

  const std::vector<GameObject*>& all() const { return all_; }

 private:
  void Attach(GameObject* go, Transform* parent) {
    // Keep the local pose as written in the file.
    go->transform()->SetParent(parent, false);
  }

  GameObject* CloneTemplate(GameObject* tpl, Transform* parent) {
    // The copy stays in building state: no callbacks until the whole scene is there.
    GameObject* copy = Engine::Get().CloneForBuilding(tpl, &scene_);
    if (parent) Attach(copy, parent);
    return copy;
  }

  // Adds the listed components to `go`, for plain objects and for overrides alike. A bad entry is
  // reported and skipped, and the rest are still read.
  void ReadComponents(GameObject* go, JsonView list, const std::string& path) {
    if (!list.IsArray()) {
      ctx_.Error("expected a list of components");
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      JsonView c = list[i];
      ctx_.objectPath = path;
      // Errors show the place in the list, such as components[2], until the type is known to be
      // good; then the type name takes over.
      ctx_.key = "components[" + std::to_string(i) + "]";
      if (!c.IsObject() || !c["type"].IsString()) {
        ctx_.Error("expected {\"type\": NAME, fields...}");
        continue;
      }
      std::string type = c["type"].GetString();
      const TypeInfo* ti = Registry::Find(type);
      // The registry also holds records and enums, which cannot be attached to an object.
      if (!ti || !ti->isComponent) {
        ctx_.Error("unknown component type \"" + type + "\"");
        continue;
      }
      if (type == "Transform") {
        ctx_.Error("the Transform is given by position, rotation and scale");
        continue;
      }
      if (!ti->create) {
        ctx_.Error("component type \"" + type + "\" cannot be created");
        continue;
      }
      Component* comp = go->AddComponent(type);
      ctx_.key = type;
      JsonView en = c["enabled"];
      // Without the key, the component keeps its own default.
      if (en.valid()) {
        if (!en.IsBool())
          ctx_.Error("enabled: expected true or false");
        else
          comp->SetEnabled(en.GetBool());
      }
      // Hands over the two keys dealt with above, so that they are not taken for fields.
      ReadFields(*ti, ti->fromComponent(comp), c, ctx_, {"type", "enabled"});
    }
  }

  // Entries are applied in list order: a later one can change a field again, or reach a child that
  // an earlier one added.
  void ReadOverrides(GameObject* root, JsonView list, const std::string& path, int depth) {
    if (!list.IsArray()) {
      ctx_.Error("expected a list of overrides");
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      JsonView o = list[i];
      ctx_.objectPath = path;
      ctx_.key = "overrides[" + std::to_string(i) + "]";
      // Either a component's fields set, or components and children added to a part: a scene
      // fits a shared prefab with the task objects of its own levels.
      const bool adds =
          o.IsObject() && !o.Has("type") && (o.Has("components") || o.Has("children"));
      // An entry with "type" is read as the field form, even if it also has components or
      // children.
      if (!o.IsObject() || (!adds && !o["type"].IsString())) {
        ctx_.Error(
            "expected {\"path\", \"type\", \"fields\"} or {\"path\", \"components\", "
            "\"children\"}");
        continue;
      }
      // No path means the root of the prefab instance.
      std::string sub = o["path"].IsString() ? o["path"].GetString() : std::string();
      GameObject* target = root;
      if (!sub.empty()) {
        Transform* t = root->transform()->Find(sub);
        if (!t) {
          ctx_.Error("no child \"" + sub + "\" in the prefab");
          continue;
        }
        target = t->gameObject();
      }
      if (adds) {
        // For an instance "Truck" and the path "Body/Arm", errors read "Truck/Body/Arm".
        const std::string at = path + (sub.empty() ? "" : "/" + sub);
        if (o.Has("components")) ReadComponents(target, o["components"], at);
        JsonView kids = o["children"];
        if (kids.valid()) {
          if (!kids.IsArray()) {
            ctx_.objectPath = at;
            ctx_.key = "children";
            ctx_.Error("expected a list of objects");
          } else {
            // Depth counts the nesting in the JSON, not the place in the hierarchy, so a deep
            // target still adds just one.
            for (size_t k = 0; k < kids.size(); ++k)
              BuildObject(kids[k], target->transform(), at, depth + 1);
          }
        }
        continue;
      }
      std::string type = o["type"].GetString();
      const TypeInfo* ti = Registry::Find(type);
      // An unknown type gives null here as well, so the use of `ti` below is reached only when it
      // is set.
      Component* comp = ti ? target->GetComponentByName(type) : nullptr;
      if (!comp) {
        ctx_.Error("no component \"" + type + "\" on \"" + target->path() + "\"");
        continue;
      }
      ctx_.objectPath = path + (sub.empty() ? "" : "/" + sub);
      ctx_.key = type;
      ReadFields(*ti, ti->fromComponent(comp), o["fields"], ctx_);
    }
  }

  Scene& scene_;
  LoadContext& ctx_;
  std::vector<GameObject*> all_;
};

}  // namespace

namespace {

// "Truck/Body/Arm" looks for a root "Truck" and then for "Body/Arm" below it. When several roots
// share the name, the search moves on until one of them has the rest of the path.
GameObject* ResolvePath(const std::vector<GameObject*>& roots, const std::string& path) {
  std::string first = path, rest;
  size_t slash = path.find('/');
  if (slash != std::string::npos) {
    first = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  for (GameObject* r : roots) {
    if (r->name() != first) continue;
    if (rest.empty()) return r;
    if (Transform* t = r->transform()->Find(rest)) return t->gameObject();
  }
  return nullptr;
}

// `outside`: the roots that a reference not found in the file resolves against (a part loaded
// into a scene that is already there); null for a file that stands alone.
SceneLoadResult Load(const std::string& text, const std::string& file, Scene& scene, bool prefab,
                     const std::vector<GameObject*>* outside = nullptr) {
  SceneLoadResult result;
  LoadContext ctx;
  ctx.file = file;
  JsonDocument doc;
  std::string perr;
  // Nothing has been built yet, so this return needs no clean-up.
  if (!doc.Parse(text, &perr)) {
    result.errors.push_back(file + ": not valid JSON: " + perr);
    return result;
  }
  JsonView root = doc.root();
  Builder b(scene, ctx);
  std::vector<GameObject*> roots;
  if (!root.IsObject()) {
    ctx.Error(prefab ? "expected {\"object\": ...}" : "expected {\"objects\": [...]}");
  } else if (prefab) {
    for (const std::string& k : root.Keys())
      if (k != "object") ctx.Error("unknown key \"" + k + "\"");
    if (!root["object"].IsObject())
      ctx.Error("expected {\"object\": ...}");
    else if (GameObject* go = b.BuildObject(root["object"], nullptr, "", 0))
      roots.push_back(go);
  } else {
    for (const std::string& k : root.Keys())
      if (k != "objects") ctx.Error("unknown key \"" + k + "\"");
    JsonView objs = root["objects"];
    if (!objs.IsArray()) {
      ctx.Error("expected {\"objects\": [...]}");
    } else {
      // A failed object does not stop the loop, so the errors of the later ones are reported too.
      for (size_t i = 0; i < objs.size(); ++i)
        if (GameObject* go = b.BuildObject(objs[i], nullptr, "", 0)) roots.push_back(go);
    }
  }
  // Looks in the file's own roots first, then in the outside ones. It holds a reference to the
  // local `roots`, so it must not be called after Load returns.
  ctx.resolve = [&roots, outside](const std::string& path) {
    GameObject* go = ResolvePath(roots, path);
    return go || !outside ? go : ResolvePath(*outside, path);
  };
  // Otherwise errors from the fixups would be blamed on the last object built.
  ctx.objectPath.clear();
  ctx.key.clear();
  // Fixups may queue more fixups (a prefab that loads while resolving); run until none are left.
  for (size_t i = 0; i < ctx.fixups.size(); ++i) {
    // Copied before the call: a fixup that queues another may make the vector move its elements,
    // and with them the function being run.
    auto f = ctx.fixups[i];
    f();
  }
  // Taken after the fixups, since they can report errors too.
  result.errors = ctx.errors;
  if (!result.errors.empty()) {
    // A scene never loads half: everything built so far goes.
    for (GameObject* go : roots) Engine::Get().DestroyImmediate(go);
    Engine::Get().CollectGarbageNow();
    return result;
  }
  result.ok = true;
  result.roots = roots;
  return result;
}

// The text of a content file, or the error that names it.
bool ReadSceneText(const std::string& file, const char* kind, std::string& text,
                   SceneLoadResult& r) {
  std::string path = ContentPath(file);
  // Covers an empty file name as well as a path that would leave the content folder.
  if (path.empty()) {
    r.errors.push_back(file + ": refused: the " + kind +
                       " path must stay inside the content folder");
    return false;
  }
  std::string why;
  if (!ReadContentFile(path, text, why)) {
    r.errors.push_back(file + ": cannot read the " + kind + " " + path + ": " + why);
    return false;
  }
  return true;
}

}  // namespace

SceneLoadResult LoadSceneText(const std::string& text, const std::string& file, Scene& scene) {
  return Load(text, file, scene, false);
}

SceneLoadResult LoadSceneFile(const std::string& file, Scene& scene) {
  std::string text;
  // `r` carries only a reading error. When reading works it is dropped, and Load makes its own
  // result.
  if (SceneLoadResult r; !ReadSceneText(file, "scene file", text, r)) return r;
  return Load(text, file, scene, false);
}

SceneLoadResult LoadSceneFileInto(const std::string& file, Scene& scene) {
  std::string text;
  if (SceneLoadResult r; !ReadSceneText(file, "scene file", text, r)) return r;
  // Taken before Load adds anything, so the list holds just the objects that were there before.
  const std::vector<GameObject*> present = scene.GetRootGameObjects();
  return Load(text, file, scene, false, &present);
}

SceneLoadResult LoadPrefabFile(const std::string& file, Scene& scene) {
  std::string text;
  if (SceneLoadResult r; !ReadSceneText(file, "prefab file", text, r)) return r;
  return Load(text, file, scene, true);
}

}  // namespace bs
