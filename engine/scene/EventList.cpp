/*
 * Runs an event list: scene-file bindings in order, skipping those whose target or component type
 * can't be resolved, then the code listeners, which get the invoking value.
 */
#include "engine/scene/EventList.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace bs {

void EventList::Invoke(const OpArg& value) const {
  // Copy first: a call may change this list (a button that rebinds itself).
  auto bindingsCopy = bindings;
  auto listenersCopy = listeners_;
  for (const EventBinding& b : bindingsCopy) {
    GameObject* go = b.target.Get();
    if (!go) continue;
    const OpArg& arg = b.dynamic ? value : b.arg;
    if (b.component == "GameObject") {
      if (b.op == "SetActive") go->SetActive(arg.kind == OpArg::Kind::Bool ? arg.b : arg.i != 0);
      continue;
    }
    const TypeInfo* ti = Registry::Find(b.component);
    if (!ti || !ti->fromComponent) continue;
    for (auto& c : go->components()) {
      if (c->destroyRequested() || !ti->fromComponent(c.get())) continue;
      Engine::CallOperation(*c, b.op, &arg);
      // The first match takes the call. Leaving here also avoids reusing an iterator that an
      // operation adding components would have invalidated.
      break;
    }
  }
  for (auto& l : listenersCopy) l(value);
}

}  // namespace bs
