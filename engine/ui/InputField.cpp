/*
 * Edits one line of text from the keyboard. Activating the field takes focus and starts text
 * input; while it is focused, ProcessTyping feeds the typed characters through Filter into `text`,
 * and deactivating stops input and reports the final text. ShowText copies `text` and the caret
 * state to the visible components. Typing and SetText raise onValueChanged only when the text
 * really differs afterwards.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/SelectableFields.h"

namespace bs {

namespace {

// Splits UTF-8 into characters (a broken sequence counts byte by byte).
std::vector<std::string> Chars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A sequence cut
    // off by the end of the string falls back to single bytes.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = 1;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

// Returns the part of `in` that may be appended to the current `text`; the limit, the minus sign
// and the decimal point are all judged against both together.
std::string InputField::Filter(const std::string& in) const {
  std::string out;
  size_t have = Chars(text).size();
  for (const std::string& ch : Chars(in)) {
    if (ch == "\n" || ch == "\r" || ch == "\t") continue;
    bool ascii = ch.size() == 1;
    char c = ch[0];
    bool ok = true;
    switch (contentType) {
      case InputContentType::IntegerNumber:
        ok = ascii && (std::isdigit(static_cast<unsigned char>(c)) ||
                       (c == '-' && have == 0 && out.empty()));
        break;
      case InputContentType::DecimalNumber:
        ok = ascii && (std::isdigit(static_cast<unsigned char>(c)) || c == '.' ||
                       (c == '-' && have == 0 && out.empty()));
        if (ok && c == '.' &&
            (text.find('.') != std::string::npos || out.find('.') != std::string::npos))
          ok = false;
        break;
      case InputContentType::Alphanumeric:
        // Characters of more than one byte pass unchecked here and in Name, so accented letters
        // are accepted.
        ok = !ascii || std::isalnum(static_cast<unsigned char>(c));
        break;
      case InputContentType::Name:
        ok = !ascii || std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '\'' ||
             c == '-';
        break;
      default:
        break;
    }
    if (!ok) continue;
    // Counts characters, not bytes; zero or less means no limit. With limit 3 and text "ab", the
    // input "cd" adds only "c".
    if (characterLimit > 0 && static_cast<int>(have + Chars(out).size()) >= characterLimit) break;
    out += ch;
  }
  return out;
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  // Activating a focused field again neither restarts the caret's blink nor starts text input
  // twice.
  if (!focused_) {
    focused_ = true;
    focusTime_ = Time::unscaledTime();
    Input::StartTextInput();
  }
  EventSystem::SetSelected(gameObject());
  ShowText();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before anything else, so a nested call returns at the top and onEndEdit fires once per
  // focus.
  focused_ = false;
  Input::StopTextInput();
  if (EventSystem::currentSelected() == gameObject()) EventSystem::SetSelected(nullptr);
  ShowText();
  onEndEdit.Invoke(OpArg::String(text));
}

void InputField::SetText(const std::string& t) {
  std::string old = text;
  // Filter counts the current text, so the old one must go first; otherwise a field already at its
  // limit would reject the whole replacement.
  text.clear();
  text = Filter(t);
  ShowText();
  if (text != old) onValueChanged.Invoke(OpArg::String(text));
}

bool InputField::caretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate <= 0) return true;
  // The caret shows in the first half of each cycle, so it is visible right on focus. At rate 2, a
  // time of 0.3 after focusing gives phase 0.6, hidden.
  float phase = std::fmod((Time::unscaledTime() - focusTime_) * caretBlinkRate, 1.0f);
  return phase < 0.5f;
}

void InputField::OnPointerClick(PointerEventData&) {
  ActivateInputField();
}

void InputField::ProcessTyping() {
  if (!focused_) return;
  // A field that stops being interactable while focused ends its edit, and this call's typing is
  // dropped.
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  std::string old = text;
  bool submit = false;
  std::string pending;
  // Pending characters must reach `text` before a backspace is applied, or it would delete the
  // wrong one: "ab", backspace, "c" ends as "ac".
  auto flush = [&] {
    if (!pending.empty()) text += Filter(pending);
    pending.clear();
  };
  for (const std::string& ch : Chars(Input::inputString())) {
    if (ch == "\b") {
      flush();
      auto chars = Chars(text);
      // Removes a whole character, so a multi-byte letter is never cut in half.
      if (!chars.empty()) chars.pop_back();
      text.clear();
      for (auto& c : chars) text += c;
    } else if (ch == "\n") {
      // Input after the line break is discarded.
      submit = true;
      break;
    } else {
      pending += ch;
    }
  }
  flush();
  if (text != old) onValueChanged.Invoke(OpArg::String(text));
  ShowText();
  // Comes last, so onValueChanged is raised before onEndEdit.
  if (submit) DeactivateInputField();
}

void InputField::ShowText() {
  if (Text* t = textComponent.Get()) {
    t->text = text;
    t->showCaret = caretVisible();
  }
  // The placeholder hides as soon as the field has focus, even while it is still empty.
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text.empty() && !focused_);
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  // Repeated here so that the caret blinks and direct changes to `text` appear without a key
  // press.
  ShowText();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Disabling a focused field counts as the end of editing, so text input stops and onEndEdit
  // still fires.
  DeactivateInputField();
}

BS_REGISTER_COMPONENT(InputField) {
  RegisterSelectableFields(r);
  r.Field("textComponent", &InputField::textComponent);
  r.Field("placeholder", &InputField::placeholder);
  r.Field("text", &InputField::text);
  r.Field("characterLimit", &InputField::characterLimit);
  r.Field("contentType", &InputField::contentType);
  r.Field("caretBlinkRate", &InputField::caretBlinkRate);
  r.Field("onValueChanged", &InputField::onValueChanged);
  r.Field("onEndEdit", &InputField::onEndEdit);
  r.Op("ActivateInputField", &InputField::ActivateInputField);
  r.Op("DeactivateInputField", &InputField::DeactivateInputField);
  r.Op("SetText", &InputField::SetText);
}

BS_REGISTER_ENUM(InputContentType, {{"Standard", InputContentType::Standard},
                                    {"Autocorrected", InputContentType::Autocorrected},
                                    {"IntegerNumber", InputContentType::IntegerNumber},
                                    {"DecimalNumber", InputContentType::DecimalNumber},
                                    {"Alphanumeric", InputContentType::Alphanumeric},
                                    {"Name", InputContentType::Name}});

}  // namespace bs
