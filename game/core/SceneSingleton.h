// The one way game code keeps a scene's single component of a kind (the level controller, the
// player canvas, the camera shaker, the effect and sound players).
//
// The cache is a handle, so a component that went with its scene reads as empty, and one whose
// destruction (or its object's) is under way counts as gone, as the scene searches have it:
// the next look-up then finds the new scene's one.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace game {

template <class T>
class SceneSingleton {
 public:
  // The cached component; when the cache is empty or its component is going, the first one of
  // its kind in the loaded scenes (switched-off ones too unless `includeInactive` is false),
  // which is then cached. Null when the scenes hold none.
  static T* Find(bool includeInactive = true) {
    if (T* c = Cached()) return c;
    cache_ = bs::Engine::Exists() ? bs::FindObjectOfType<T>(includeInactive) : nullptr;
    return cache_.Get();
  }

  // The cached component only, for the managers that count as present from their start on.
  static T* Cached() {
    T* c = cache_.Get();
    if (!c || c->destroyRequested() || c->gameObject()->destroyRequested()) return nullptr;
    return c;
  }

  // Makes `c` the instance.
  static void Set(T* c) { cache_ = c; }

  // Makes `c` the instance unless a live one is cached already: the first one created wins.
  static void Claim(T* c) {
    if (!Cached()) cache_ = c;
  }

 private:
  static inline bs::Handle<T> cache_;
};

}  // namespace game
