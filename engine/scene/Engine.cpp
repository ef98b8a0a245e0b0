/*
 * Runs the game world: it owns the scenes, objects and systems and drives them frame by frame.
 * Step advances the clocks, starts behaviours that have become ready, then runs fixed steps,
 * updates, routines, delayed calls and rendering. Queued destruction and scene loads come at the
 * end of the frame, when no walk over the behaviours is in progress. Objects and behaviours sit in
 * flat vectors; destroying one empties its entry, and CollectGarbage closes the gaps later.
 * SceneManager is a static front that forwards to the current engine, while the build list and
 * scene readers exist independently of it.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Scheduler.h"

namespace bs {

namespace {
// Set by the constructor and cleared by the destructor of the same instance; Get and Exists read
// it.
Engine* g_engine = nullptr;
// Built on first use, so the list can be filled before an engine exists.
std::vector<SceneEntry>& BuildList() {
  static std::vector<SceneEntry> list;
  return list;
}
}  // namespace

// --- Scene and scene manager ----------------------------------------------------------------

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  // Inactive roots are included, while objects marked for destruction or still being built are
  // left out by AllGameObjects. With no engine the result is an empty list, since Get would abort.
  std::vector<GameObject*> out;
  if (!Engine::Exists()) return out;
  for (GameObject* go : Engine::Get().AllGameObjects(true))
    if (go->scene() == this && !go->transform()->parent()) out.push_back(go);
  return out;
}

void SceneManager::SetBuildList(std::vector<SceneEntry> entries) {
  BuildList() = std::move(entries);
}
const std::vector<SceneEntry>& SceneManager::buildList() {
  return BuildList();
}
int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(BuildList().size());
}
// Linear search: with duplicate names the first entry wins, and -1 means not found.
int SceneManager::BuildIndexOf(const std::string& name) {
  auto& l = BuildList();
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i].name == name) return static_cast<int>(i);
  return -1;
}

// True means only that the load was queued; the scene changes in ProcessSceneLoads at the end of a
// frame.
bool SceneManager::LoadScene(const std::string& name) {
  int i = BuildIndexOf(name);
  if (i < 0) {
    // RequestLoad counts bad indices itself, but an unknown name never gets that far, so it is
    // counted here.
    Engine::Get().CountFailedLoad();
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build list");
    return false;
  }
  return Engine::Get().RequestLoad(i, nullptr);
}

bool SceneManager::LoadScene(int buildIndex) {
  return Engine::Get().RequestLoad(buildIndex, nullptr);
}

// Never returns null. An unknown name gives an operation that is already done and failed, so a
// caller polling it stops at once.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  int i = BuildIndexOf(name);
  auto op = std::make_shared<AsyncOperation>();
  if (i < 0) {
    Engine::Get().CountFailedLoad();
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build list");
    op->failed_ = true;
    op->done_ = true;
    return op;
  }
  // The result can be ignored: the index was just found in the build list, so the range check
  // passes.
  Engine::Get().RequestLoad(i, op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  // RequestLoad has already counted and logged the failure; only the operation still has to be
  // marked.
  if (!Engine::Get().RequestLoad(buildIndex, op)) {
    op->failed_ = true;
    op->done_ = true;
  }
  return op;
}

Scene& SceneManager::GetActiveScene() {
  return Engine::Get().activeScene();
}

int SceneManager::failedLoads() {
  return Engine::Get().failedLoads();
}

// --- Engine ---------------------------------------------------------------------------------

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (g_engine) Log::Error("A second engine was created while one is running");
  g_engine = this;
  Time::Reset();
  Random::InitState(0);
  scheduler_ = std::make_unique<detail::Scheduler>();
  detail::Scheduler::SetCurrent(scheduler_.get());
  scheduler_->SetDeliver([](Behaviour* owner, const std::string& op) {
    // A delayed call is a promise the component made ("the heap grows in half a second"): it is
    // kept whether or not the object is shown when it comes due. Only destroying the component
    // or its object, or cancelling the call, takes it back.
    GameObject* go = owner->gameObject();
    if (go && !go->destroyRequested() && !owner->destroyRequested())
      CallOperation(*owner, op, nullptr);
  });
  // The built-in scenes carry index -1 because they have no build list entry. The persistent one
  // escapes scene changes, the prefab store is hidden from AllGameObjects, and the untitled one
  // receives new objects until a scene is loaded.
  persistent_ = NewScene("DontDestroyOnLoad", -1);
  persistent_->persistent_ = true;
  prefabs_ = NewScene("Prefabs", -1);
  prefabs_->prefabStore_ = true;
  active_ = NewScene("Untitled", -1);
  active_->loaded_ = true;
}

Engine::~Engine() {
  // Objects go first (their OnDisable may talk to systems), then the systems. Systems hear once
  // that everything is going, so none of them reports to behaviours that are being torn down.
  for (EngineSystem* s : Systems()) s->OnSceneUnloading();
  // Keeps UnloadScene from sending OnSceneUnloading a second time for the active scene.
  tearingDown_ = true;
  for (auto& s : scenes_) UnloadScene(s.get());
  scheduler_->Clear();
  objects_.clear();
  behaviours_.clear();
  // These are raw pointers into systems_, so they are dropped before their owners.
  orderedSystems_.clear();
  systems_.clear();
  detail::Scheduler::SetCurrent(nullptr);
  scheduler_.reset();
  if (g_engine == this) g_engine = nullptr;
}

// Returns a reference and so cannot report absence: it aborts. Code that may run without an engine
// tests Exists first.
Engine& Engine::Get() {
  if (!g_engine) {
    Log::Error("No engine is running");
    std::abort();
  }
  return *g_engine;
}

bool Engine::Exists() {
  return g_engine != nullptr;
}

// A copy, so a system created during a phase (a tween callback asking for another system) does
// not disturb the walk.
std::vector<EngineSystem*> Engine::Systems() const {
  return orderedSystems_;
}

void Engine::AddSystem(std::type_index t, std::unique_ptr<EngineSystem> sys) {
  auto it = systems_.find(t);
  if (it != systems_.end()) {
    // Registering a type again replaces its system. The old raw pointer has to leave the ordered
    // list before the assignment below deletes the object it points to.
    orderedSystems_.erase(
        std::remove(orderedSystems_.begin(), orderedSystems_.end(), it->second.get()),
        orderedSystems_.end());
  }
  EngineSystem* raw = sys.get();
  systems_[t] = std::move(sys);
  orderedSystems_.push_back(raw);
  // Systems run by ascending Order. The sort is stable and the new one was appended, so it runs
  // after existing systems of equal Order.
  std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                   [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
}

// The returned pointer stays valid while scenes_ grows, because the vector holds unique_ptrs and
// only those move.
Scene* Engine::NewScene(const std::string& name, int buildIndex) {
  auto s = std::make_unique<Scene>();
  s->name_ = name;
  s->buildIndex_ = buildIndex;
  Scene* raw = s.get();
  scenes_.push_back(std::move(s));
  return raw;
}

// A null scene means the active one.
GameObject* Engine::CreateGameObject(const std::string& name, Scene* scene) {
  auto go = std::unique_ptr<GameObject>(new GameObject(name, scene ? scene : active_));
  GameObject* raw = go.get();
  // Must equal the position filled on the next line: DestroyGameObjectNow uses it to find the
  // entry without a search.
  raw->storageIndex_ = objects_.size();
  objects_.push_back(std::move(go));
  raw->AttachComponent(std::make_unique<Transform>());
  // Created active at the root: it counts as activated now.
  raw->activeInHierarchy_ = true;
  raw->everActive_ = true;
  return raw;
}

// Gives a snapshot of pointers, so the caller can create objects while walking it. objects_ may
// hold null entries between a destruction and the next CollectGarbage.
std::vector<GameObject*> Engine::AllGameObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& go : objects_) {
    if (!go || go->building_ || go->destroyRequested()) continue;
    if (go->scene_ && go->scene_->prefabStore_) continue;
    if (!includeInactive && !go->activeInHierarchy_) continue;
    out.push_back(go.get());
  }
  return out;
}

void Engine::OnComponentAdded(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    // Lets destruction clear the entry directly; CollectGarbage rewrites it when entries move.
    b->behaviourSlot_ = behaviours_.size();
    behaviours_.push_back(b);
    unstarted_ = true;
  }
  GameObject* go = c->gameObject_;
  // On an object that is inactive or still being built, Awake and OnEnable wait for
  // FireActivation.
  if (go->building_ || !go->activeInHierarchy_) return;
  if (!c->awoken_) {
    // Set before the call, so an activation triggered from inside Awake does not awaken the
    // component twice.
    c->awoken_ = true;
    c->Awake();
  }
  // Everything is tested again because Awake may have disabled the component, switched off the
  // object or asked for destruction.
  if (c->enabled_ && go->activeInHierarchy_ && !c->destroyRequested()) c->OnEnable();
}

void Engine::SetComponentEnabled(Component* c, bool enabled) {
  if (c->enabled_ == enabled) return;
  if (dynamic_cast<Transform*>(c)) return;  // a transform cannot be switched off
  c->enabled_ = enabled;
  GameObject* go = c->gameObject_;
  // Here only the flag changes. FireActivation reads it when the object next becomes active.
  if (!go || go->building_ || !go->activeInHierarchy_ || !c->awoken_) return;
  if (enabled) {
    // The behaviour may have been skipped by RunStarts while disabled, so another scan is
    // requested.
    unstarted_ = true;
    c->OnEnable();
  } else {
    c->OnDisable();
  }
}

// An object is active in the hierarchy when its own flag and its parent's effective state are both
// true; a root needs only its own flag. Callbacks fire only on a change, so switching on a child
// of an inactive parent fires nothing yet.
void Engine::RefreshActivation(GameObject* go) {
  if (go->building_) return;
  Transform* p = go->transform_->parent();
  bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
  bool now = go->activeSelf_ && parentActive;
  if (now != go->activeInHierarchy_) FireActivation(go, now);
}

void Engine::OnParentChanged(GameObject* go) {
  Transform* p = go->transform_->parent();
  if (p && p->gameObject()->scene_ != go->scene_) {
    // A child lives in its parent's scene.
    std::vector<Transform*> stack{go->transform_};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject()->scene_ = p->gameObject()->scene_;
      for (Transform* c : t->children()) stack.push_back(c);
    }
  }
  // Runs after the scene is settled; the new parent may be active where the old one was not, or
  // the reverse.
  RefreshActivation(go);
}

void Engine::FireActivation(GameObject* go, bool active) {
  // Written before any callback, so callbacks see the new state and the checks below can detect a
  // change made from inside one.
  go->activeInHierarchy_ = active;
  if (active) {
    go->everActive_ = true;
    // Walked by index because a callback may add a component and make the vector reallocate.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->destroyRequested()) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!go->activeInHierarchy_) return;  // it switched itself off
      }
      if (c->enabled_) {
        c->OnEnable();
        if (!go->activeInHierarchy_) return;
      }
    }
    unstarted_ = true;
  } else {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      // OnDisable goes only to components that are awake and enabled, the counterpart of the
      // OnEnable condition above.
      if (c->awoken_ && c->enabled_ && !c->destroyRequested()) c->OnDisable();
      // Deactivating the object ends its routines, but calls made with Invoke stay pending.
      // Disabling a single component through SetComponentEnabled stops neither.
      if (auto* b = dynamic_cast<Behaviour*>(c)) scheduler_->StopAll(b);
      if (go->activeInHierarchy_) return;  // it switched itself back on
    }
  }
  // A copy, since callbacks may reparent objects and change the original list.
  auto children = go->transform_->children();
  for (Transform* t : children) {
    GameObject* child = t->gameObject();
    // A child whose own flag is off is already inactive, so nothing changes for it and its whole
    // subtree is skipped.
    bool childNow = child->activeSelf_ && go->activeInHierarchy_;
    if (childNow != child->activeInHierarchy_ && !child->building_) FireActivation(child, childNow);
  }
}

// Ends the building state in two passes. All the trees are released and marked inactive first, and
// only then activated, so an Awake in the first root does not meet a later root still marked as
// building. Marking them inactive is what lets RefreshActivation see a change and fire Awake and
// OnEnable.
void Engine::FinishBuilding(const std::vector<GameObject*>& roots) {
  for (GameObject* root : roots) {
    std::vector<Transform*> stack{root->transform_};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject()->building_ = false;
      t->gameObject()->activeInHierarchy_ = false;
      for (Transform* c : t->children()) stack.push_back(c);
    }
  }
  for (GameObject* root : roots) RefreshActivation(root);
}

void Engine::RunStarts() {
  if (!unstarted_) return;
  // Cleared before the walk, so a Start that adds or enables a behaviour raises it again and the
  // next call scans once more.
  unstarted_ = false;
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || b->started_ || b->destroyRequested() || !b->awoken_) continue;
    // Skipped behaviours are not lost: enabling the component or activating the object sets
    // unstarted_ again.
    if (!b->enabled_ || !b->gameObject_->activeInHierarchy_) continue;
    b->started_ = true;
    b->Start();
  }
}

namespace {
// The type the C++ standard lets a signal handler write; Step polls it.
volatile std::sig_atomic_t gQuitSignalled = 0;
}  // namespace

// Only sets the flag. Logging, callbacks and saving are left to the next Step, outside the signal
// handler.
void Engine::QuitFromSignal() {
  gQuitSignalled = 1;
}

void Engine::Step(double unscaledDelta) {
  if (gQuitSignalled && !quitRequested_) {
    Log::Info("Asked by the system to close: saving and closing");
    Quit();
    return;
  }
  // A clock that steps backwards counts as no time passed.
  if (unscaledDelta < 0) unscaledDelta = 0;
  Time::frameCount_++;
  Time::unscaledDeltaTime_ = static_cast<float>(unscaledDelta);
  Time::unscaledTime_ += static_cast<float>(unscaledDelta);
  Time::realtime_ += unscaledDelta;
  // Only scaled time is capped; the unscaled clocks take the full delta. With a maximum of 0.1 and
  // a time scale of 0.5, a 0.4 s hitch adds 0.4 to unscaled time but 0.05 to game time.
  float capped = std::min(static_cast<float>(unscaledDelta), Time::maximumDeltaTime_);
  float scaled = capped * Time::timeScale_;
  Time::deltaTime_ = scaled;
  Time::time_ += scaled;
  // Frame 1 seeds the average; later frames weigh in at a fifth. From 0.02, a frame of 0.07 gives
  // 0.016 + 0.014 = 0.03.
  smoothDelta_ = Time::frameCount_ == 1 ? scaled : smoothDelta_ * 0.8f + scaled * 0.2f;
  Time::smoothDeltaTime_ = smoothDelta_;

  for (EngineSystem* s : Systems()) s->BeginFrame();
  // Comes before the fixed steps because FixedUpdate is given only to started behaviours.
  RunStarts();

  // Fixed steps on accumulated scaled time.
  fixedAccumulator_ += scaled;
  const double fixed = Time::fixedDeltaTime_;
  // Whole steps are taken and the rest is carried over: with a step of 0.02, an accumulated 0.05
  // runs two steps and leaves 0.01. The small tolerance keeps rounding from delaying a step that
  // is due by a frame, and the test for a positive step prevents an endless loop at zero.
  while (fixedAccumulator_ + 1e-7 >= fixed && fixed > 0) {
    fixedAccumulator_ -= fixed;
    Time::inFixedStep_ = true;
    Time::fixedTime_ += static_cast<float>(fixed);
    for (size_t i = 0; i < behaviours_.size(); ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->started_ && b->enabled_ && b->gameObject_->activeInHierarchy_ &&
          !b->destroyRequested())
        b->FixedUpdate();
    }
    for (EngineSystem* s : Systems()) s->FixedStep(static_cast<float>(fixed));
    // A separate loop, so each system has finished its step before any of them reacts to the
    // results.
    for (EngineSystem* s : Systems()) s->AfterFixedStep();
    Time::inFixedStep_ = false;
    // Routines resumed here already run with the fixed-step flag off.
    scheduler_->TickFixed();
  }
  Time::inFixedStep_ = false;

  // Catches behaviours created during the fixed steps, so they are started before their first
  // Update.
  RunStarts();
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->enabled_ && b->gameObject_->activeInHierarchy_ &&
        !b->destroyRequested())
      b->Update();
  }
  // Routines and delayed calls run between Update and LateUpdate, so LateUpdate sees what they
  // changed.
  scheduler_->Tick();
  scheduler_->TickInvokes();
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->enabled_ && b->gameObject_->activeInHierarchy_ &&
        !b->destroyRequested())
      b->LateUpdate();
  }
  for (EngineSystem* s : Systems()) s->Animate(scaled, static_cast<float>(unscaledDelta));
  for (EngineSystem* s : Systems()) s->Render();

  // End of frame.
  if (!pendingDestroy_.empty()) {
    // The list is moved out because destroying an object runs callbacks that may queue more. Those
    // requests join the emptied list and wait for the next frame.
    auto due = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& p : due) {
      // An undelayed Destroy is queued with time 0, so it is due in the same frame.
      if (p.at <= Time::time_ + 1e-6f) {
        // The handle gives null if the target has gone in the meantime, for instance along with
        // its parent.
        if (Object* o = p.target.Get()) DestroyNow(o);
      } else if (p.target) {
        pendingDestroy_.push_back(p);
      }
    }
  }
  // Moves entries of behaviours_ and objects_, so it has to stay outside the loops that walk them
  // by index.
  CollectGarbage();
  ProcessSceneLoads();
  for (EngineSystem* s : Systems()) s->EndFrame();
}

void Engine::RunFrames(int frames, int fps) {
  double dt = 1.0 / std::max(1, fps);
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void Engine::RunSeconds(double seconds, int fps) {
  // Rounds up to cover the whole time: 2.01 s at 10 fps is 20.1, so 21 frames. Taking off 1e-9
  // keeps a product just above a whole number from costing an extra frame. The negated test below
  // also turns away NaN.
  double frames = std::ceil(seconds * std::max(1, fps) - 1e-9);
  // A run longer than the frame counter can count is cut at its end, not wrapped around.
  if (!(frames > 0)) return;
  frames = std::min(frames, static_cast<double>(std::numeric_limits<int>::max() - 1));
  RunFrames(static_cast<int>(frames), fps);
}

// --- Destroy --------------------------------------------------------------------------------

void Engine::Destroy(Object* obj, float delay) {
  if (!obj) return;
  if (delay > 0) {
    // A delayed target is not marked, so it goes on working normally until it is due. The delay
    // counts in scaled time and does not elapse while the time scale is 0.
    pendingDestroy_.push_back({Handle<Object>(obj), Time::time_ + delay});
    return;
  }
  if (obj->destroyRequested_) return;
  if (dynamic_cast<Transform*>(obj)) {
    Log::Error("Destroying the Transform of \"" + static_cast<Transform*>(obj)->name() +
               "\" is not allowed; destroy its GameObject");
    return;
  }
  // Marked at once, so updates and searches skip it for the rest of the frame although it still
  // exists in memory.
  obj->destroyRequested_ = true;
  pendingDestroy_.push_back({Handle<Object>(obj), 0.0f});
}

void Engine::DestroyImmediate(Object* obj) {
  if (obj) DestroyNow(obj);
}

void Engine::DestroyNow(Object* obj) {
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    DestroyGameObjectNow(go);
    return;
  }
  auto* c = dynamic_cast<Component*>(obj);
  // A transform lives exactly as long as its object, so it is never removed on its own.
  if (!c || dynamic_cast<Transform*>(c)) return;
  GameObject* go = c->gameObject_;
  // OnDisable precedes OnDestroy, and a component that never woke gets neither.
  if (go->activeInHierarchy_ && c->awoken_ && c->enabled_) c->OnDisable();
  if (c->awoken_) c->OnDestroy();
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    scheduler_->StopAll(b);
    scheduler_->CancelInvokes(b, nullptr);
    // The entry is emptied, not erased, because this may run inside a walk over behaviours_.
    if (b->behaviourSlot_ < behaviours_.size() && behaviours_[b->behaviourSlot_] == b)
      behaviours_[b->behaviourSlot_] = nullptr;
    needsCompaction_ = true;
  }
  // The id has to be read now: the erase below deletes the component.
  detail::ReleaseSlot(c->id());
  auto& comps = go->components_;
  for (size_t i = 0; i < comps.size(); ++i) {
    if (comps[i].get() == c) {
      comps.erase(comps.begin() + static_cast<long>(i));
      break;
    }
  }
}

void Engine::DestroyGameObjectNow(GameObject* go) {
  // The whole subtree is deactivated first, so its OnDisable calls come before the first
  // OnDestroy.
  if (go->activeInHierarchy_ && !go->building_) FireActivation(go, false);
  // Collect the subtree, children after parents, then tell everyone before anything goes.
  std::vector<GameObject*> subtree;
  std::vector<Transform*> stack{go->transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    subtree.push_back(t->gameObject());
    for (Transform* c : t->children()) stack.push_back(c);
  }
  for (GameObject* g : subtree) {
    g->destroyRequested_ = true;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->awoken_) {
        // Cleared before the call, so a destruction started from inside OnDestroy does not deliver
        // it twice.
        c->awoken_ = false;
        c->OnDestroy();
      }
    }
  }
  // The parent survives and must not keep a pointer to the transform about to be freed.
  if (Transform* p = go->transform_->parent()) p->RemoveChild(go->transform_);
  go->transform_->parent_ = nullptr;
  // The list has parents before children, so walking it backwards frees descendants first.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* g = *it;
    for (auto& c : g->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        scheduler_->StopAll(b);
        // Deactivation has already stopped the routines of active objects, but delayed calls
        // outlive it and have to be cancelled here.
        scheduler_->CancelInvokes(b, nullptr);
        if (b->behaviourSlot_ < behaviours_.size() && behaviours_[b->behaviourSlot_] == b)
          behaviours_[b->behaviourSlot_] = nullptr;
      }
    }
    // The children were freed in earlier turns of this loop, so these pointers no longer lead
    // anywhere.
    g->transform_->children_.clear();
    detail::ReleaseSlot(g->id());
    size_t idx = g->storageIndex_;
    // Deletes the object but keeps the empty entry, so the stored indices of the others stay right
    // until CollectGarbage.
    if (idx < objects_.size() && objects_[idx].get() == g) objects_[idx].reset();
  }
  needsCompaction_ = true;
}

// Closes the gaps in place, keeping order and rewriting each stored index: A, null, B becomes A,
// B, and B's index goes from 2 to 1. The write position never passes the read position, so no
// entry is overwritten before it is read.
void Engine::CollectGarbage() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  size_t w = 0;
  for (size_t r = 0; r < behaviours_.size(); ++r) {
    if (!behaviours_[r]) continue;
    behaviours_[r]->behaviourSlot_ = w;
    behaviours_[w++] = behaviours_[r];
  }
  behaviours_.resize(w);
  w = 0;
  for (size_t r = 0; r < objects_.size(); ++r) {
    if (!objects_[r]) continue;
    objects_[r]->storageIndex_ = w;
    if (w != r) objects_[w] = std::move(objects_[r]);
    ++w;
  }
  objects_.resize(w);
}

// --- Instantiate ----------------------------------------------------------------------------

namespace {
// Remembers which copy belongs to which component until the second pass of CloneSubtree.
struct ClonePair {
  const Component* src;
  Component* dst;
};
}  // namespace

// Copies in two passes: first the tree of objects and components, then the component fields. A
// field may refer to something later in the tree, and its copy has to exist before the reference
// can be mapped to it.
GameObject* Engine::CloneSubtree(const GameObject* original, Scene* scene) {
  CloneContext ctx;
  std::vector<ClonePair> pairs;
  std::function<GameObject*(const GameObject*)> cloneTree = [&](const GameObject* src) {
    auto goPtr = std::unique_ptr<GameObject>(new GameObject(src->name_, scene));
    GameObject* dst = goPtr.get();
    // Keeps Awake and OnEnable from firing as components are attached; FinishBuilding lifts it.
    dst->building_ = true;
    dst->tag_ = src->tag_;
    dst->layer_ = src->layer_;
    dst->activeSelf_ = src->activeSelf_;
    dst->storageIndex_ = objects_.size();
    objects_.push_back(std::move(goPtr));
    dst->AttachComponent(std::make_unique<Transform>());
    Transform* st = src->transform_;
    dst->transform_->localPosition_ = st->localPosition_;
    dst->transform_->localRotation_ = st->localRotation_;
    dst->transform_->localScale_ = st->localScale_;
    ctx.map[src->id().index] = dst;
    ctx.map[st->id().index] = dst->transform_;
    for (auto& c : src->components_) {
      if (c.get() == st || c->destroyRequested()) continue;
      const TypeInfo* ti = Registry::Find(c->TypeName());
      // A component of an unregistered type is left out with an error, and the rest of the object
      // is still copied.
      if (!ti || !ti->create) {
        Log::Error(std::string("Cannot copy component ") + c->TypeName() + " of \"" + src->path() +
                   "\": the type is not registered");
        continue;
      }
      Component* nc = ti->create();
      nc->enabled_ = c->enabled_;
      dst->AttachComponent(std::unique_ptr<Component>(nc));
      ctx.map[c->id().index] = nc;
      pairs.push_back({c.get(), nc});
    }
    for (Transform* ch : st->children()) {
      GameObject* cc = cloneTree(ch->gameObject());
      // The links are written directly, so no activation or scene change is triggered while the
      // tree is half built.
      cc->transform_->parent_ = dst->transform_;
      dst->transform_->children_.push_back(cc->transform_);
    }
    return dst;
  };
  GameObject* root = cloneTree(original);
  for (auto& p : pairs) {
    // Cannot be null here: only components whose type was found in the first pass were added to
    // pairs.
    const TypeInfo* ti = Registry::Find(p.src->TypeName());
    void* d = ti->fromComponent(p.dst);
    const void* s = ti->fromComponent(const_cast<Component*>(p.src));
    ti->CopyFields(d, s, ctx);
  }
  return root;
}

// The copy keeps its original name and stays in the building state until FinishBuilding is called
// on it.
GameObject* Engine::CloneForBuilding(const GameObject* original, Scene* scene) {
  return CloneSubtree(original, scene);
}

GameObject* Engine::Instantiate(const GameObject* original, Transform* parent,
                                bool worldPositionStays) {
  if (!original) {
    Log::Error("The object you want to instantiate is null");
    return nullptr;
  }
  Scene* scene = parent ? parent->gameObject()->scene_ : active_;
  GameObject* root = CloneSubtree(original, scene);
  root->name_ = original->name_ + "(Clone)";
  // Where the copy stands: the original's world pose, kept or made local to the new parent.
  Vector3 wp = original->transform_->position();
  Quaternion wr = original->transform_->rotation();
  if (parent) {
    root->transform_->parent_ = parent;
    parent->children_.push_back(root->transform_);
    if (worldPositionStays) {
      // Holds the world pose under the new parent: with an unrotated, unscaled parent at x = 10,
      // an original at x = 12 gets local x = 2. Without worldPositionStays the local pose copied
      // from the original is kept as it is.
      root->transform_->localPosition_ = parent->InverseTransformPoint(wp);
      root->transform_->localRotation_ = (parent->rotation().inverse() * wr).normalized();
    }
  } else {
    root->transform_->localPosition_ = wp;
    root->transform_->localRotation_ = wr;
  }
  // The pose and parent were written straight into the fields, so the transform has to be told
  // that they changed.
  root->transform_->Invalidate();
  // Comes last, so Awake already sees the final name, parent and pose set above.
  FinishBuilding({root});
  return root;
}

GameObject* Engine::Instantiate(const GameObject* original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
  // Passes false because a converted pose would be replaced on the next line anyway.
  GameObject* go = Instantiate(original, parent, false);
  if (go) go->transform_->SetPositionAndRotation(position, rotation);
  return go;
}

void Engine::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Works from the root, so calling it on a child keeps the entire tree, including its ancestors.
  Transform* root = go->transform_->root();
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject()->scene_ = persistent_;
    for (Transform* c : t->children()) stack.push_back(c);
  }
}

// --- Operations -----------------------------------------------------------------------------

bool Engine::CallOperation(Component& c, const std::string& op, const OpArg* arg) {
  const TypeInfo* ti = Registry::Find(c.TypeName());
  if (!ti) return false;
  void* obj = ti->fromComponent(&c);
  if (!obj) return false;
  // The pointer is passed by address, so the lookup can change which object the operation is
  // called on.
  const OpInfo* info = ti->FindOp(op, &obj);
  if (!info) return false;
  static const OpArg none;
  info->call(obj, arg ? *arg : none);
  return true;
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == applicationPaused_) return;
  applicationPaused_ = paused;
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->isActiveAndEnabled()) b->OnApplicationPause(paused);
  }
  for (EngineSystem* s : Systems()) s->OnApplicationPause(paused);
  // On mobile platforms a paused application can be ended without another callback, so preferences
  // are written now.
  if (paused) PlayerPrefs::Save();
}

void Engine::Quit() {
  if (quitRequested_) return;
  // Set first, so an OnApplicationQuit that calls Quit again returns at once. It also ends the
  // loop in RunFrames.
  quitRequested_ = true;
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->isActiveAndEnabled()) b->OnApplicationQuit();
  }
  // Saved after the callbacks, so values they store are included.
  PlayerPrefs::Save();
}

// --- Scene loading --------------------------------------------------------------------------

bool Engine::RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> op) {
  if (buildIndex < 0 || buildIndex >= SceneManager::sceneCountInBuildSettings()) {
    ++failedLoads_;
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it is not in the build list");
    return false;
  }
  pendingLoads_.push_back({buildIndex, std::move(op), nullptr});
  return true;
}

void Engine::UnloadScene(Scene* s) {
  if (s == active_ && !tearingDown_)
    for (EngineSystem* sys : Systems()) sys->OnSceneUnloading();
  // Roots are gathered first, since destroying them runs callbacks that may add to objects_.
  std::vector<GameObject*> roots;
  for (auto& go : objects_)
    if (go && go->scene_ == s && !go->transform_->parent()) roots.push_back(go.get());
  for (GameObject* r : roots) DestroyGameObjectNow(r);
  s->loaded_ = false;
  CollectGarbage();
}

// For a scene that never became active: systems are not told, and the Scene itself is deleted, so
// s must not be used afterwards.
void Engine::DiscardScene(Scene* s) {
  std::vector<GameObject*> roots;
  for (auto& go : objects_)
    if (go && go->scene_ == s && !go->transform_->parent()) roots.push_back(go.get());
  for (GameObject* r : roots) DestroyGameObjectNow(r);
  CollectGarbage();
  scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                               [s](const std::unique_ptr<Scene>& p) { return p.get() == s; }),
                scenes_.end());
}

void Engine::ActivateScene(Scene* s) {
  Scene* old = active_;
  // The old scene is destroyed completely before the new one wakes, so its OnDestroy calls come
  // before the first new Awake.
  UnloadScene(old);
  // Switched before FinishBuilding, so objects created in an Awake land in the new scene.
  active_ = s;
  s->loaded_ = true;
  if (old != s)
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [old](const std::unique_ptr<Scene>& p) { return p.get() == old; }),
                  scenes_.end());
  std::vector<GameObject*> roots;
  for (auto& go : objects_)
    if (go && go->scene_ == s && !go->transform_->parent()) roots.push_back(go.get());
  FinishBuilding(roots);
}

bool Engine::BuildScene(Scene* scene, int buildIndex) {
  const SceneEntry& e = SceneManager::buildList()[buildIndex];
  if (!e.file.empty()) {
    SceneLoadResult r;
    if (GetSceneReaders().scene)
      r = GetSceneReaders().scene(e.file, *scene);
    else
      r.errors.push_back(e.file + ": no scene-file reader is installed");
    if (!r.ok) {
      for (auto& err : r.errors) Log::Error(err);
      Log::Error("Scene '" + e.name + "' couldn't be loaded");
      return false;
    }
    return true;
  }
  // An entry without a file has nothing to prepare here; LoadSceneNow runs its build function.
  return true;
}

bool Engine::LoadSceneNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneManager::sceneCountInBuildSettings()) {
    ++failedLoads_;
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it is not in the build list");
    return false;
  }
  const SceneEntry& e = SceneManager::buildList()[buildIndex];
  Scene* s = NewScene(e.name, buildIndex);
  if (e.file.empty()) {
    // Scenes built in code create live objects, so the old scene goes first.
    Scene* old = active_;
    UnloadScene(old);
    active_ = s;
    s->loaded_ = true;
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [old](const std::unique_ptr<Scene>& p) { return p.get() == old; }),
                  scenes_.end());
    // An entry with neither file nor build function gives an empty scene and counts as loaded.
    bool ok = e.build ? e.build(*s) : true;
    if (!ok) {
      ++failedLoads_;
      Log::Error("Scene '" + e.name + "' couldn't be built");
    }
    return ok;
  }
  // A scene from a file is built completely beside the current one, so a failed read leaves the
  // current scene running.
  if (!BuildScene(s, buildIndex)) {
    ++failedLoads_;
    DiscardScene(s);
    return false;
  }
  ActivateScene(s);
  return true;
}

void Engine::ProcessSceneLoads() {
  while (!pendingLoads_.empty()) {
    PendingLoad& p = pendingLoads_.front();
    if (!p.op) {
      int index = p.buildIndex;
      // Taken off the queue before loading, because building the scene may request further loads.
      // Those are handled in this same loop.
      pendingLoads_.pop_front();
      LoadSceneNow(index);
      continue;
    }
    const SceneEntry& e = SceneManager::buildList()[p.buildIndex];
    if (!e.file.empty() && !p.built) {
      // First frame: build the new scene's objects beside the old scene, not yet active.
      Scene* s = NewScene(e.name, p.buildIndex);
      if (!BuildScene(s, p.buildIndex)) {
        ++failedLoads_;
        DiscardScene(s);
        p.op->failed_ = true;
        p.op->done_ = true;
        pendingLoads_.pop_front();
        continue;
      }
      // Activation waits for a later frame, and until then the old scene keeps running.
      p.built = s;
      p.op->progress_ = 0.9f;
      return;
    }
    // The operation stays at the head of the queue, so loads requested after it wait until
    // activation is allowed.
    if (!p.op->allowSceneActivation) {
      p.op->progress_ = 0.9f;
      return;
    }
    // Copied out because removing the entry ends the life of p.
    auto op = p.op;
    Scene* built = p.built;
    int index = p.buildIndex;
    pendingLoads_.pop_front();
    bool ok = true;
    // Entries without a file were not built ahead, so they are unloaded, built and activated in
    // one step here.
    if (built)
      ActivateScene(built);
    else
      ok = LoadSceneNow(index);
    op->progress_ = 1.0f;
    op->done_ = true;
    op->failed_ = !ok;
    // At most one asynchronous load is completed per frame; the rest of the queue waits.
    return;
  }
}

namespace {
SceneReaders& Readers() {
  static SceneReaders readers;
  return readers;
}
}  // namespace

void SetSceneReaders(const SceneReaders& readers) {
  Readers() = readers;
}
const SceneReaders& GetSceneReaders() {
  return Readers();
}

GameObject* Engine::LoadPrefab(const std::string& file) {
  auto it = prefabCache_.find(file);
  if (it != prefabCache_.end()) {
    // The cache holds handles, so a prefab destroyed since then gives null here and is read again.
    if (GameObject* go = it->second.Get()) return go;
  }
  SceneLoadResult r;
  if (GetSceneReaders().prefab)
    r = GetSceneReaders().prefab(file, *prefabs_);
  else
    r.errors.push_back(file + ": no scene-file reader is installed");
  // A file that reads well but has no roots also counts as a failure. Failures are not cached, so
  // the next call tries again.
  if (!r.ok || r.roots.empty()) {
    for (auto& err : r.errors) Log::Error(err);
    return nullptr;
  }
  prefabCache_[file] = r.roots[0];
  return r.roots[0];
}

}  // namespace bs
