/*
 * Forwards each pointer event to the list bound to it. PointerEvents reports only the events that
 * have something bound, so routing can pass the others to a component further up the parent chain.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/data/Registry.h"

namespace bs {

namespace {
// Counts persistent entries and listeners added from code alike, so either kind is enough to claim
// the event.
bool Bound(const EventList& l) {
  return l.GetPersistentEventCount() + l.listenerCount() > 0;
}
}  // namespace

// Computed from the lists on each call, so later bindings count. With only onPress bound the mask
// is kDown | kUp, 3; with only onEndDrag it is kDrag, 8.
unsigned EventTrigger::PointerEvents() const {
  unsigned m = 0;
  if (Bound(onPointerDown) || Bound(onPress)) m |= kDown;
  if (Bound(onPointerUp) || Bound(onPress)) m |= kUp;
  if (Bound(onPointerClick)) m |= kClick;
  if (Bound(onBeginDrag) || Bound(onDrag) || Bound(onEndDrag)) m |= kDrag;
  return m;
}

void EventTrigger::OnPointerDown(PointerEventData&) {
  onPointerDown.Invoke();
  onPress.Invoke(OpArg::Bool(true));
}
void EventTrigger::OnPointerUp(PointerEventData&) {
  onPointerUp.Invoke();
  onPress.Invoke(OpArg::Bool(false));
}
void EventTrigger::OnPointerClick(PointerEventData&) {
  onPointerClick.Invoke();
}
void EventTrigger::OnBeginDrag(PointerEventData&) {
  onBeginDrag.Invoke();
}
void EventTrigger::OnDrag(PointerEventData&) {
  onDrag.Invoke();
}
void EventTrigger::OnEndDrag(PointerEventData&) {
  onEndDrag.Invoke();
}

BS_REGISTER_COMPONENT(EventTrigger) {
  r.Field("onPointerDown", &EventTrigger::onPointerDown);
  r.Field("onPointerUp", &EventTrigger::onPointerUp);
  r.Field("onPointerClick", &EventTrigger::onPointerClick);
  r.Field("onBeginDrag", &EventTrigger::onBeginDrag);
  r.Field("onDrag", &EventTrigger::onDrag);
  r.Field("onEndDrag", &EventTrigger::onEndDrag);
  r.Field("onPress", &EventTrigger::onPress);
}

}  // namespace bs
