// A text entry box: a tap gives it the keyboard focus, typed text is added at the end, a caret
// blinks there; Return, a tap elsewhere or losing focus ends the edit.
#pragma once

#include <string>

#include "engine/scene/EventList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace bs {

enum class InputContentType {
  Standard = 0,
  Autocorrected = 1,
  IntegerNumber = 2,  // digits and a leading minus
  DecimalNumber = 3,
  Alphanumeric = 4,  // letters and digits
  Name = 5,          // letters, spaces, apostrophes and hyphens
};

class InputField : public Selectable {
  BS_COMPONENT(InputField)

 public:
  Handle<Text> textComponent;   // shows the typed text
  Handle<Graphic> placeholder;  // shown while the text is empty
  std::string text;
  int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
  InputContentType contentType = InputContentType::Standard;
  float caretBlinkRate = 0.85f;  // blinks per second
  EventList onValueChanged;      // with the text (string) after each change
  EventList onEndEdit;           // with the text when editing ends

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Replaces the text (filtered and limited like typed text) and reports the change.
  void SetText(const std::string& t);
  // True when the caret would show now.
  bool caretVisible() const;

  unsigned PointerEvents() const override { return kDown | kUp | kClick; }
  void OnPointerClick(PointerEventData& e) override;
  // Takes the typed text of this frame (run by the UI pass in the input phase).
  void ProcessTyping();
  void LateUpdate() override;
  void OnDisable() override;

 private:
  std::string Filter(const std::string& in) const;
  void ShowText();
  bool focused_ = false;
  float focusTime_ = 0;
};

}  // namespace bs
