/*
 * Finds the object that should handle a request: a counter, a slider or a component offering a
 * named operation. The finders return null when nothing matches.
 */
#include "game/tasks/TaskSupport.h"

#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/level/Counter.h"

namespace game {

void CompleteThroughCounter() {
  if (Counter* c = bs::FindObjectOfType<Counter>()) {
    c->Complete();
    // Leaves here so that the objective is not also reported directly.
    return;
  }
  GameManager::Instance().TaskComplete();
}

bs::Slider* SliderOf(const bs::Handle<bs::GameObject>& bar) {
  bs::GameObject* go = bar.Get();
  return go ? go->GetComponent<bs::Slider>() : nullptr;
}

bs::Component* FindAnsweringOn(bs::GameObject* go, const std::string& op) {
  if (!go) return nullptr;
  for (const auto& c : go->components()) {
    // A component already marked for destruction must not be handed out.
    if (c->destroyRequested()) continue;
    const bs::TypeInfo* ti = bs::Registry::Find(c->TypeName());
    // FindOp needs the object pointer that the type's own converter yields; components of
    // unregistered types are passed over.
    void* obj = ti && ti->fromComponent ? ti->fromComponent(c.get()) : nullptr;
    if (obj && ti->FindOp(op, &obj)) return c.get();
  }
  return nullptr;
}

bs::Component* FindAnsweringInScene(const std::string& op) {
  for (bs::GameObject* go : bs::Engine::Get().AllGameObjects(false))
    if (bs::Component* c = FindAnsweringOn(go, op)) return c;
  return nullptr;
}

}  // namespace game
