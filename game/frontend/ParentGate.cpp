/*
 * Keeps a link back until a sum is answered. Ask stores the address and the sum and fills the
 * buttons; Answer takes the address out again and opens it only if the pressed button's number
 * equals the sum. A non-empty address is what marks a check as waiting, so Answer and Close both
 * empty it.
 */
#include "game/frontend/ParentGate.h"

#include <algorithm>

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/ScreenHelpers.h"

namespace game {

namespace {
const char* const kNumberWords[] = {"zero", "one", "two",   "three", "four",
                                    "five", "six", "seven", "eight", "nine"};
}

void ParentGate::Ask(const std::string& url) {
  pending_ = url;
  // Both numbers index kNumberWords, which ends at nine, so a wider range needs more words there.
  int a = bs::Random::Range(3, 10);
  int b = bs::Random::Range(3, 10);
  sum_ = a + b;
  // The right sum and two near misses, in a shuffled order.
  std::vector<int> values = {sum_, sum_ + bs::Random::Range(1, 4), sum_ - bs::Random::Range(1, 4)};
  for (size_t i = values.size() - 1; i > 0; --i)
    std::swap(values[i],
              values[static_cast<size_t>(bs::Random::Range(0, static_cast<int>(i) + 1))]);
  shown_ = values;
  SetText(question, std::string("Grown-ups only: what is ") + kNumberWords[a] + " plus " +
                        kNumberWords[b] + "?");
  for (size_t i = 0; i < answers.size(); ++i) {
    bs::Button* btn = answers[i].Get();
    if (!btn) continue;
    if (auto* t = btn->GetComponentInChildren<bs::Text>(true))
      t->text = i < shown_.size() ? std::to_string(shown_[i]) : "";
  }
  SetShown(panel, true);
}

// Gives -1 for an index without a number. That can't match a sum, as both terms are at least 3.
int ParentGate::answerValue(int index) const {
  return index >= 0 && index < static_cast<int>(shown_.size()) ? shown_[index] : -1;
}

void ParentGate::Answer(int index) {
  // Taken out before the check, so each Ask allows one try: a second press finds an empty address
  // and returns.
  std::string url = std::move(pending_);
  pending_.clear();
  SetShown(panel, false);
  if (url.empty()) return;
  if (answerValue(index) != sum_) {
    bs::Log::Info("Grown-up check not passed; the link stays closed");
    return;
  }
  // Only https addresses leave the game, and never through a shell.
  bs::Services::Links().Open(url);
}

void ParentGate::Close() {
  pending_.clear();
  SetShown(panel, false);
}

BS_REGISTER_COMPONENT(ParentGate) {
  using C = ParentGate;
  r.Base<bs::Behaviour>();
  r.Field("panel", &C::panel).Field("question", &C::question).Field("answers", &C::answers);
  r.Op("Answer", &C::Answer).Op("Close", &C::Close);
}

}  // namespace game
