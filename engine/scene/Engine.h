// The engine: owns every object, runs the frame loop and the scene manager.
//
// Frame order: input events; fixed steps of 0.02 s of accumulated scaled time, each running
// FixedUpdate, the physics step and the trigger callbacks; Start of new behaviours; Update;
// routines and delayed calls that are due; LateUpdate; animation and tweens; render; end of
// frame (destroys take effect, a requested scene load happens).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace bs {

namespace detail {
class Scheduler;
}

// A platform facility that takes part in the frame (physics, input, rendering, audio, ...).
// Systems are created on first use through Engine::GetSystem<T>() and live as long as the
// engine; a higher order runs later within each phase.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int Order() const { return 0; }
  virtual void BeginFrame() {}         // input events
  virtual void FixedStep(float dt) {}  // after FixedUpdate: the physics step
  virtual void AfterFixedStep() {}     // trigger and collision callbacks
  virtual void Animate(float dt, float unscaledDt) {}
  virtual void Render() {}
  virtual void EndFrame() {}
  virtual void OnSceneUnloading() {}               // before the active scene's objects go
  virtual void OnApplicationPause(bool paused) {}  // the app went to or came from the background
};

struct EngineOptions {
  // Headless runs use the null render and audio backends and a virtual clock.
  bool headless = true;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  // Windowed runs that only want pictures (screenshots, picture tests) draw into an offscreen
  // surface unless a video driver is named in the environment.
  bool offscreen = false;
  std::string windowTitle = "Build Site";
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();
  const EngineOptions& options() const { return options_; }

  // Runs one frame that took `unscaledDelta` seconds of the clock.
  void Step(double unscaledDelta);
  // Headless: runs frames of 1/fps seconds on the virtual clock.
  void RunFrames(int frames, int fps = 60);
  void RunSeconds(double seconds, int fps = 60);
  int frame() const { return Time::frameCount(); }

  template <class T>
  T& GetSystem() {
    auto it = systems_.find(std::type_index(typeid(T)));
    if (it != systems_.end()) return *static_cast<T*>(it->second.get());
    auto sys = std::make_unique<T>();
    T& ref = *sys;
    AddSystem(std::type_index(typeid(T)), std::move(sys));
    return ref;
  }
  template <class T>
  T* FindSystem() {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  void SetSystem(std::unique_ptr<T> sys) {
    AddSystem(std::type_index(typeid(T)), std::move(sys));
  }

  // Objects.
  GameObject* CreateGameObject(const std::string& name, Scene* scene = nullptr);
  void Destroy(Object* obj, float delay = 0.0f);
  void DestroyImmediate(Object* obj);
  GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                          bool worldPositionStays = false);
  GameObject* Instantiate(const GameObject* original, const Vector3& position,
                          const Quaternion& rotation, Transform* parent = nullptr);
  void DontDestroyOnLoad(GameObject* go);
  // Every live GameObject of loaded scenes, in creation order (prefab templates excluded).
  std::vector<GameObject*> AllGameObjects(bool includeInactive) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* go : AllGameObjects(includeInactive))
      for (auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* go : AllGameObjects(includeInactive))
      for (auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
    return out;
  }

  // Scenes.
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  Scene& prefabScene() { return *prefabs_; }
  bool RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> op);
  // Loads a build-list scene now (tests and start-up); false when it failed to load.
  bool LoadSceneNow(int buildIndex);
  int failedLoads() const { return failedLoads_; }
  void CountFailedLoad() { ++failedLoads_; }
  // A template loaded from a prefab file under content/, cached for the process.
  GameObject* LoadPrefab(const std::string& file);

  // Application events. Going to the background saves the preferences, as a phone may end
  // the process there without another word.
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return applicationPaused_; }
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  // Safe to call from a signal handler (a closed terminal, a logout, Ctrl+C): the engine quits
  // as if the window were closed, saving the preferences, at the start of its next frame.
  static void QuitFromSignal();

  // Calls a registered operation on a component (used by delayed calls, messages and events).
  static bool CallOperation(Component& c, const std::string& op, const OpArg* arg);

  // Internals used by the scene classes.
  void OnComponentAdded(Component* c);
  void RefreshActivation(GameObject* go);
  void SetComponentEnabled(Component* c, bool enabled);
  void BeginBuilding(GameObject* go) { go->building_ = true; }
  void FinishBuilding(const std::vector<GameObject*>& roots);
  void OnParentChanged(GameObject* go);
  Scene* NewScene(const std::string& name, int buildIndex);
  // A copy of `original` placed in `scene`, left in building state (scene files).
  GameObject* CloneForBuilding(const GameObject* original, Scene* scene);
  void CollectGarbageNow() { CollectGarbage(); }
  void DiscardScene(Scene* s);
  void ActivateScene(Scene* s);

 private:
  struct PendingDestroy {
    Handle<Object> target;
    float at;
  };
  struct PendingLoad {
    int buildIndex;
    std::shared_ptr<AsyncOperation> op;
    Scene* built = nullptr;
  };

  void AddSystem(std::type_index t, std::unique_ptr<EngineSystem> sys);
  std::vector<EngineSystem*> Systems() const;
  void RunStarts();
  void FireActivation(GameObject* go, bool active);
  void DestroyNow(Object* obj);
  void DestroyGameObjectNow(GameObject* go);
  void CollectGarbage();
  void ProcessSceneLoads();
  bool BuildScene(Scene* scene, int buildIndex);
  void UnloadScene(Scene* s);
  GameObject* CloneSubtree(const GameObject* original, Scene* scene);

  EngineOptions options_;
  std::unique_ptr<detail::Scheduler> scheduler_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
  std::vector<EngineSystem*> orderedSystems_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* prefabs_ = nullptr;
  std::unordered_map<std::string, Handle<GameObject>> prefabCache_;
  std::vector<PendingDestroy> pendingDestroy_;
  std::deque<PendingLoad> pendingLoads_;
  double fixedAccumulator_ = 0;
  bool unstarted_ = false;
  bool quitRequested_ = false;
  bool applicationPaused_ = false;
  bool tearingDown_ = false;
  int failedLoads_ = 0;
  bool needsCompaction_ = false;
  float smoothDelta_ = 0;
};

// Shorthands for game code.
inline void Destroy(Object* obj, float delay = 0.0f) {
  Engine::Get().Destroy(obj, delay);
}
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
  return Engine::Get().Instantiate(original, parent, worldPositionStays);
}
inline GameObject* Instantiate(const GameObject* original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent = nullptr) {
  return Engine::Get().Instantiate(original, position, rotation, parent);
}
inline void DontDestroyOnLoad(GameObject* go) {
  Engine::Get().DontDestroyOnLoad(go);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace bs
