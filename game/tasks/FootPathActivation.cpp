/*
 * The counters in the preferences hold the index of the pipe to handle next: a drop place shows
 * that pipe and moves its counter up, a pile hides it and moves its counter down. Each place
 * handles at most one touch after Start.
 */
#include "game/tasks/FootPathActivation.h"

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/PrefKeys.h"

namespace game {

BS_REGISTER_COMPONENT(FootPathActivation) {
  r.Field("pipeCount", &FootPathActivation::pipeCount);
  r.Field("drop", &FootPathActivation::drop);
  r.Field("pick", &FootPathActivation::pick);
  r.Field("pipes", &FootPathActivation::pipes);
}

void FootPathActivation::Start() {
  once_ = true;
  if (drop && PrefKeys::f_Drop.Get() == 0) {
    // A fresh path: the first drop lays pipe 0.
  } else if (pick && PrefKeys::f_Pick.Get() == 0) {
    // An emptied pile starts over at 3, so the next pick hides pipes[3] and stores 2. The list
    // needs at least four entries for that.
    PrefKeys::f_Pick.Set(kFullPile);
    PrefKeys::Flush();
  }
}

void FootPathActivation::OnTriggerEnter(bs::Collider* other) {
  if (!other || !once_ || !other->CompareTag("Pipe")) return;
  once_ = false;
  if (!drop && !pick) return;
  const IntPref& key = drop ? PrefKeys::f_Drop : PrefKeys::f_Pick;
  const int index = key.Get();
  if (index < 0 || index >= static_cast<int>(pipes.size())) {
    bs::Log::Warning("Footpath " + gameObject()->path() + " has no pipe " + std::to_string(index) +
                     " in the inspector !");
    return;
  }
  // The flag doubles as the wanted state: true shows the pipe at a drop place, false hides it at a
  // pile.
  if (bs::GameObject* pipe = pipes[static_cast<size_t>(index)].Get()) pipe->SetActive(drop);
  key.Set(drop ? index + 1 : index - 1);
  PrefKeys::Flush();
}

}  // namespace game
