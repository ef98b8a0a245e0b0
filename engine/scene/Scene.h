// Scenes, the build list and the scene manager.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bs {

class GameObject;

class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  // Root objects in creation order.
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Engine;
  std::string name_;
  int buildIndex_ = -1;
  bool loaded_ = false;
  bool persistent_ = false;   // the scene of objects that survive scene loads
  bool prefabStore_ = false;  // inactive templates loaded from prefab files
};

// One entry of the build list: a scene file under content/ or a function that builds the
// scene in code (tests and placeholders).
struct SceneEntry {
  std::string name;
  std::string file;                   // relative to the content folder
  std::function<bool(Scene&)> build;  // used when file is empty
};

// Progress of a background scene load. The new scene becomes active at the end of a frame once
// it is built and allowSceneActivation is true.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  bool failed() const { return failed_; }

 private:
  friend class Engine;
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager {
 public:
  static void SetBuildList(std::vector<SceneEntry> entries);
  static const std::vector<SceneEntry>& buildList();
  static int sceneCountInBuildSettings();
  static int BuildIndexOf(const std::string& name);

  // Loads at the end of the current frame, replacing the active scene. False (and an error in
  // the log) when the scene is not in the build list.
  static bool LoadScene(const std::string& name);
  static bool LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static Scene& GetActiveScene();
  // How many scene loads have failed in this engine (a broken or missing scene file, a scene
  // not in the build list). A screen that asked for a load and is still there a frame later
  // compares it with the count before its request to know that the load failed.
  static int failedLoads();
};

}  // namespace bs
