// How scenes and prefabs are built from their files. The scene layer loads by build list and
// keeps the prefab store, but knows no file format: the scene-file layer installs its readers
// here when it registers (bs::RegisterDataTypes).
#pragma once

#include <string>
#include <vector>

namespace bs {

class GameObject;
class Scene;

struct SceneLoadResult {
  bool ok = false;
  std::vector<std::string> errors;  // each "file: object path: key: message"
  std::vector<GameObject*> roots;
};

using SceneFileReader = SceneLoadResult (*)(const std::string& file, Scene& scene);

struct SceneReaders {
  SceneFileReader scene = nullptr;   // a scene file into a scene
  SceneFileReader prefab = nullptr;  // a prefab file's root into the prefab store
};

void SetSceneReaders(const SceneReaders& readers);
const SceneReaders& GetSceneReaders();

}  // namespace bs
