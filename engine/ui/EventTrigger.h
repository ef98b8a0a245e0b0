// Pointer events bound in scene files on any UI object: down, up, click, drag (begin, each
// move, end). Each list receives nothing, except `onPress`, which receives true on down and
// false on up.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/EventSystem.h"

namespace bs {

class EventTrigger : public Behaviour, public PointerHandler {
  BS_COMPONENT(EventTrigger)

 public:
  EventList onPointerDown;
  EventList onPointerUp;
  EventList onPointerClick;
  EventList onBeginDrag;
  EventList onDrag;
  EventList onEndDrag;
  EventList onPress;

  unsigned PointerEvents() const override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
};

}  // namespace bs
