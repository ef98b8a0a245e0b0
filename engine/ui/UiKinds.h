// What a component is to the UI passes, looked up once per component class (private to the UI
// module): the passes visit every component of every UI object each frame, and a table lookup
// is far cheaper than chains of casts.
#pragma once

namespace bs {

class Component;

enum UiKind : unsigned {
  kRect = 1,
  kGroup = 2,
  kGraphic = 4,
  kSlider = 8,
  kTouchButton = 16,
  kTouchPad = 32,
  kInputField = 64,
  kSelectable = 128,
  kGrid = 256,
  kShadow = 512,
  kJoystick = 1024,
};

unsigned UiKindOf(const Component* c);

}  // namespace bs
