/*
 * Reads a text script into a list of timed steps and plays them into the running engine.
 * LoadInputScript parses and sorts the whole file, then hands the steps to InputScriptPlayer, an
 * engine system whose BeginFrame plays those that have come due. Two clocks are at work: steps
 * fall due on the real-time-since-startup clock, while holds end on game time. Touches share one
 * finger, so a release must go out before the next touch can start.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeindex>
#include <vector>

#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/platform/KeyCode.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

enum class Action { Tap, Touch, Key, Axis, HoldKey, HoldButton, HoldAxis };

// One flat record serves every action; fields an action does not use keep their defaults.
struct Step {
  double at = 0;
  Action action = Action::Tap;
  std::string path;   // tap: object path; axis and button: name
  bs::Vector2 point;  // touch
  int key = 0;
  bool down = false;
  // Axis only: drop the override instead of setting value.
  bool clear = false;
  float value = 0;
  double span = 0;  // hold: seconds of game time
};

// A hold that is under way: what to let go, and when on the game clock.
struct Held {
  Action action;
  std::string name;
  int key = 0;
  double until = 0;
};

constexpr int64_t kScriptFinger = -1007;  // out of the way of real fingers

// Taps and keys reach the game through the platform layer, as a player's would.
void Inject(bs::PlatformEvent e) {
  bs::Engine::Get().GetSystem<bs::PlatformSystem>().Inject(std::move(e));
}

class InputScriptPlayer : public bs::EngineSystem {
 public:
  std::vector<Step> steps;
  // Index of the first step not yet played; this works only because steps is sorted by time.
  size_t next = 0;
  // Negative until the first BeginFrame, which takes its own time as the script's zero.
  double start = -1;

  // After the frame's input phase: what it injects is seen in the next frame, like a touch
  // that came between two frames.
  int Order() const override { return -40; }

  // Due holds are let go first, so they end on time even in a frame that returns early after
  // lifting the finger.
  void BeginFrame() override {
    ReleaseDueHolds();
    if (pendingUp_) {
      Inject(bs::PlatformEvent::Finger(bs::PlatformEvent::Type::TouchUp, kScriptFinger, upAt_));
      pendingUp_ = false;
      return;  // one touch at a time: the next step waits for the release
    }
    double now = bs::Time::realtimeSinceStartupAsDouble();
    if (start < 0) start = now;
    // Several steps can play in one frame, but a touch ends the loop. Two taps both at 1.0 go down
    // in frame N, up in N+1, and down again in N+2: the second is late, not lost.
    while (next < steps.size() && steps[next].at <= now - start) {
      Play(steps[next++]);
      if (pendingUp_) return;
    }
  }

  // A new script starts from a clean hand: whatever the old one still held is let go.
  void Replace(std::vector<Step> s) {
    for (const Held& h : held_) Release(h);
    held_.clear();
    pendingUp_ = false;
    steps = std::move(s);
    next = 0;
    start = -1;
  }

 private:
  void Play(const Step& s) {
    switch (s.action) {
      case Action::Tap: {
        // Looked up when the step is due, so the object need not exist when the script is read. If
        // it is not found, the step is used up with a warning and the script goes on.
        bs::GameObject* go = bs::GameObject::Find(s.path);
        bs::RectTransform* rt = go ? go->GetComponent<bs::RectTransform>() : nullptr;
        if (!rt) {
          bs::Log::Warning("Input script: no active UI object \"" + s.path + "\" to tap");
          return;
        }
        // Brings the layout up to date first, so the centre is taken from where the object is now.
        bs::Canvas::ForceUpdateCanvases();
        bs::Rect r = rt->screenRect();
        Touch({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        break;
      }
      case Action::Touch:
        Touch(s.point);
        break;
      case Action::Key:
        Inject(bs::PlatformEvent::KeyEvent(static_cast<bs::KeyCode>(s.key), s.down));
        break;
      // An override set here is not entered in held_, so no timer in this player ends it.
      case Action::Axis:
        if (s.clear)
          bs::Input::ClearAxisOverride(s.path);
        else
          bs::Input::SetAxisOverride(s.path, s.value);
        break;
      case Action::HoldKey:
      case Action::HoldButton:
      case Action::HoldAxis:
        Hold(s);
        break;
    }
  }

  void Hold(const Step& s) {
    // A second hold of the same control while the first runs extends it, rather than letting
    // go early when the first one ends.
    double until = bs::Time::time() + s.span;
    for (Held& h : held_) {
      if (h.action == s.action && h.name == s.path && h.key == s.key) {
        // A key held at 6.0 for 2.5 s ends at 8.5; holding it again at 7.0 for 1 s would end at
        // 8.0, so 8.5 stands. For an axis the newer value takes over at once.
        h.until = std::max(h.until, until);
        if (s.action == Action::HoldAxis) bs::Input::SetAxisOverride(s.path, s.value);
        return;
      }
    }
    if (s.action == Action::HoldKey)
      Inject(bs::PlatformEvent::KeyEvent(static_cast<bs::KeyCode>(s.key), true));
    else if (s.action == Action::HoldButton)
      bs::VirtualInput::SetButtonDown(s.path);
    else
      bs::Input::SetAxisOverride(s.path, s.value);
    held_.push_back({s.action, s.path, s.key, until});
  }

  void ReleaseDueHolds() {
    double now = bs::Time::time();
    for (size_t i = 0; i < held_.size();) {
      // Holds are released before new steps play, so even a hold of 0 seconds lasts until the next
      // frame's BeginFrame.
      if (held_[i].until <= now) {
        Release(held_[i]);
        // Erasing moves the next hold into slot i, so i must not advance here.
        held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }

  // The mirror of Hold: each kind is undone by the call that matches how it was started. The last
  // branch can only be an axis, as Hold alone fills held_.
  static void Release(const Held& h) {
    if (h.action == Action::HoldKey)
      Inject(bs::PlatformEvent::KeyEvent(static_cast<bs::KeyCode>(h.key), false));
    else if (h.action == Action::HoldButton)
      bs::VirtualInput::SetButtonUp(h.name);
    else
      bs::Input::ClearAxisOverride(h.name);
  }

  void Touch(bs::Vector2 p) {
    Inject(bs::PlatformEvent::Finger(bs::PlatformEvent::Type::TouchDown, kScriptFinger, p));
    // Tells BeginFrame to stop playing steps and to send the release, at this same point, in the
    // next frame.
    pendingUp_ = true;
    upAt_ = p;
  }

  std::vector<Held> held_;
  bool pendingUp_ = false;
  bs::Vector2 upAt_;
};

// A key by its name in the engine's key table, or by its number.
bool ParseKey(const std::string& word, int& out, std::string& why) {
  // A word of digits only is read as a number and never looked up as a name. Zero, numbers from
  // kKeyCodeCount up and those too large for int are refused.
  if (!word.empty() &&
      std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
    int n = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (ec != std::errc() || end != word.data() + word.size() || n <= 0 || n >= bs::kKeyCodeCount) {
      why = "no key has the number " + word;
      return false;
    }
    out = n;
    return true;
  }
  if (auto* table = bs::Registry::EnumTable(std::type_index(typeid(bs::KeyCode)))) {
    auto it = table->find(word);
    if (it != table->end()) {
      out = static_cast<int>(it->second);
      return true;
    }
  }
  why = "no key is named \"" + word + "\"";
  return false;
}

// Unlike the command line's numbers, this accepts an exponent, so "1e2" is 100. Text left after
// the number, as in "60abc", fails it.
bool ParseNumber(const std::string& word, double& out) {
  std::istringstream s(word);
  std::string extra;
  return (s >> out) && !(s >> extra) && std::isfinite(out);
}

// One line's action and its arguments; false with the reason in `why`.
bool ParseStep(std::istringstream& ls, Step& s, std::string& why) {
  std::string verb;
  if (!(ls >> verb)) {
    why = "expected an action after the time (tap, touch, key, axis, hold)";
    return false;
  }
  std::vector<std::string> args;
  for (std::string w; ls >> w;) args.push_back(w);
  // Returns false itself, so a branch can set the reason and leave in one statement.
  auto wrongArgs = [&](const std::string& usage) {
    why = "cannot read the arguments of \"" + verb + "\": it takes " + usage;
    return false;
  };
  double d = 0;
  if (verb == "tap") {
    if (args.size() != 1) return wrongArgs("an object path");
    s.action = Action::Tap;
    s.path = args[0];
  } else if (verb == "touch") {
    double x = 0, y = 0;
    if (args.size() != 2 || !ParseNumber(args[0], x) || !ParseNumber(args[1], y))
      return wrongArgs("two numbers, X and Y in pixels");
    s.action = Action::Touch;
    s.point = {static_cast<float>(x), static_cast<float>(y)};
  } else if (verb == "key") {
    if (args.size() != 2 || (args[1] != "down" && args[1] != "up"))
      return wrongArgs("a key and down or up");
    if (!ParseKey(args[0], s.key, why)) return false;
    s.action = Action::Key;
    s.down = args[1] == "down";
  } else if (verb == "axis") {
    if (args.size() != 2) return wrongArgs("a name and a value or clear");
    s.action = Action::Axis;
    s.path = args[0];
    if (args[1] == "clear") {
      s.clear = true;
    } else if (ParseNumber(args[1], d)) {
      s.value = static_cast<float>(d);
    } else {
      return wrongArgs("a name and a value or clear");
    }
  } else if (verb == "hold") {
    const std::string usage = "key NAME SECONDS, button NAME SECONDS or axis NAME VALUE SECONDS";
    if (args.empty()) return wrongArgs(usage);
    const std::string& what = args[0];
    // The count includes the kind: "key W 2.5" is three words, "axis Horizontal1 -1 3" four. The
    // seconds come last in each form, and this check is what makes the indexing below valid.
    size_t want = what == "axis" ? 4 : 3;
    if ((what != "key" && what != "button" && what != "axis") || args.size() != want)
      return wrongArgs(usage);
    if (!ParseNumber(args.back(), s.span) || s.span < 0) {
      why = "a hold lasts a number of seconds, 0 or more (not \"" + args.back() + "\")";
      return false;
    }
    s.path = args[1];
    if (what == "key") {
      if (!ParseKey(args[1], s.key, why)) return false;
      s.action = Action::HoldKey;
    } else if (what == "button") {
      s.action = Action::HoldButton;
    } else {
      if (!ParseNumber(args[2], d)) return wrongArgs(usage);
      s.value = static_cast<float>(d);
      s.action = Action::HoldAxis;
    }
  } else {
    why = "unknown action \"" + verb + "\" (tap, touch, key, axis, hold)";
    return false;
  }
  return true;
}

}  // namespace

bool LoadInputScript(const std::string& file, std::string& error) {
  std::error_code ec;
  // Asked first because opening a folder can succeed on some systems. With ec the call does not
  // throw, and a missing file falls through to the open below.
  if (std::filesystem::is_directory(file, ec)) {
    error = file + ": is a folder, not an input script";
    return false;
  }
  std::ifstream in(file);
  if (!in) {
    error = file + ": cannot be read";
    return false;
  }
  std::vector<Step> steps;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    auto fail = [&](const std::string& why) {
      error = file + ":" + std::to_string(lineNo) + ": " + why;
      return false;
    };
    // Cuts a comment anywhere on the line. Lines left blank are skipped but still counted, so the
    // numbers in messages match the file.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream ls(line);
    std::string first;
    if (!(ls >> first)) continue;  // blank line
    Step s;
    if (!ParseNumber(first, s.at)) return fail("expected a time in seconds");
    if (s.at < 0) return fail("a time cannot be before the start (" + first + ")");
    std::string why;
    if (!ParseStep(ls, s, why)) return fail(why);
    steps.push_back(s);
  }
  // The loop ends in the same way on a read error as at the end of the file; without this, a
  // script cut short would be played as if whole.
  if (in.bad()) {
    error = file + ": cannot be read";
    return false;
  }
  // Stable, so steps with equal times play in file order. ParseNumber has refused NaN, which would
  // break the ordering.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const Step& a, const Step& b) { return a.at < b.at; });
  // Reached only when every line was understood, which is why a failed load leaves the current
  // script playing.
  bs::Engine::Get().GetSystem<InputScriptPlayer>().Replace(std::move(steps));
  return true;
}

}  // namespace app
