// Pointer routing for the UI. Every pointer (the mouse, each finger) is routed on its own, so a
// child can drive with one finger and operate the arm with another.
//
// A press goes to the topmost graphic under the pointer (canvases by sorting order, then the
// last drawn first) whose raycastTarget is set and whose canvas groups block raycasts; the
// press, drag and click handlers are the nearest components up the parent chain that take
// those events. The UI takes the pointer before the world: game code that reacts to taps in
// the world asks IsPointerOverUI first.
//
// Routing runs in the input phase of the frame, so Update sees the clicks of the same frame.
#pragma once

#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace bs {

class GameObject;
class Component;

struct PointerEventData {
  int pointerId = -1;     // -1 the mouse, otherwise the finger id
  Vector2 position;       // screen pixels, bottom-left origin
  Vector2 delta;          // since the last frame
  Vector2 pressPosition;  // where the press began
  bool dragging = false;
  bool eligibleForClick = true;
  Handle<GameObject> pointerPress;    // the object that took the press
  Handle<GameObject> pointerDrag;     // the object that takes drags
  Handle<GameObject> pressedGraphic;  // the graphic the press landed on
};

// Mixed into components that take pointer events. `PointerEvents()` tells which.
class PointerHandler {
 public:
  enum : unsigned { kDown = 1, kUp = 2, kClick = 4, kDrag = 8 };
  virtual ~PointerHandler() = default;
  virtual unsigned PointerEvents() const = 0;
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
};

class EventSystem {
 public:
  // True while the pointer is over a UI graphic that takes the pointer, or while a press that
  // began on the UI is held. pointerId -1 asks for the mouse or any finger.
  static bool IsPointerOverUI(int pointerId = -1);
  static bool IsPointerOverGameObject(int pointerId = -1) { return IsPointerOverUI(pointerId); }
  // Graphics under a screen point (pixels, bottom-left origin), topmost first.
  static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
  // The input field (or other control) that has the keyboard focus, or null.
  static GameObject* currentSelected();
  static void SetSelected(GameObject* go);
  // The control the gamepad's focus is on (its d-pad moves it, A presses it), or null; the
  // focus is drawn as a ring around it. Setting it puts the focus there now.
  static GameObject* padFocus();
  static void SetPadFocus(GameObject* go);
  // Movement in pixels before a press becomes a drag.
  static inline float pixelDragThreshold = 10.0f;
};

}  // namespace bs
