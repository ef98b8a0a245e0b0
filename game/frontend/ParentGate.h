// The grown-up check before a link leaves the game: a sum in words and digits with three
// answers; only the right one opens the link. A child who cannot read yet gets no further.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Button;
class Text;
}  // namespace bs

namespace game {

class ParentGate : public bs::Behaviour {
  BS_COMPONENT(ParentGate)

 public:
  // The check's panel (normally this component's own object, hidden until asked).
  bs::Handle<bs::GameObject> panel;
  bs::Handle<bs::Text> question;
  // Answer buttons; each shows its number in a Text on a child and calls Answer(index).
  std::vector<bs::Handle<bs::Button>> answers;

  // Shows the check for `url`; the link opens only after the right answer.
  void Ask(const std::string& url);
  void Answer(int index);
  void Close();

  bool waiting() const { return !pending_.empty(); }
  int rightAnswer() const { return sum_; }
  // The number shown on answer button `index` (tests and bots).
  int answerValue(int index) const;

 private:
  std::string pending_;
  int sum_ = 0;
  std::vector<int> shown_;
};

}  // namespace game
