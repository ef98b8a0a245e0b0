#include "app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <typeindex>
#include <vector>

#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

struct Step {
  double at = 0;
  std::string action;  // tap, touch, key, axis
  std::string path;    // tap: object path; axis: name
  bs::Vector2 point;   // touch
  int key = 0;
  bool down = false;
  bool clear = false;
  float value = 0;
};

constexpr int64_t kScriptFinger = -1007;  // out of the way of real fingers

// Taps and keys reach the game through the platform layer, as a player's would.
void Inject(bs::PlatformEvent e) {
  bs::Engine::Get().GetSystem<bs::PlatformSystem>().Inject(std::move(e));
}

class InputScriptPlayer : public bs::EngineSystem {
 public:
  std::vector<Step> steps;
  size_t next = 0;
  double start = -1;

  // After the frame's input phase: what it injects is seen in the next frame, like a touch
  // that came between two frames.
  int Order() const override { return -40; }

  void BeginFrame() override {
    if (pendingUp_) {
      Inject(bs::PlatformEvent::Finger(bs::PlatformEvent::Type::TouchUp, kScriptFinger, upAt_));
      pendingUp_ = false;
      return;  // one touch at a time: the next step waits for the release
    }
    double now = bs::Time::realtimeSinceStartupAsDouble();
    if (start < 0) start = now;
    while (next < steps.size() && steps[next].at <= now - start) {
      Play(steps[next++]);
      if (pendingUp_) return;
    }
  }

 private:
  void Play(const Step& s) {
    if (s.action == "tap") {
      bs::GameObject* go = bs::GameObject::Find(s.path);
      bs::RectTransform* rt = go ? go->GetComponent<bs::RectTransform>() : nullptr;
      if (!rt) {
        bs::Log::Warning("Input script: no active UI object \"" + s.path + "\" to tap");
        return;
      }
      bs::Canvas::ForceUpdateCanvases();
      bs::Rect r = rt->screenRect();
      Touch({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    } else if (s.action == "touch") {
      Touch(s.point);
    } else if (s.action == "key") {
      Inject(bs::PlatformEvent::KeyEvent(static_cast<bs::KeyCode>(s.key), s.down));
    } else if (s.action == "axis") {
      if (s.clear)
        bs::Input::ClearAxisOverride(s.path);
      else
        bs::Input::SetAxisOverride(s.path, s.value);
    }
  }

  void Touch(bs::Vector2 p) {
    Inject(bs::PlatformEvent::Finger(bs::PlatformEvent::Type::TouchDown, kScriptFinger, p));
    pendingUp_ = true;
    upAt_ = p;
  }

  bool pendingUp_ = false;
  bs::Vector2 upAt_;
};

bool ParseKey(const std::string& word, int& out) {
  if (!word.empty() && std::all_of(word.begin(), word.end(), ::isdigit)) {
    out = std::stoi(word);
    return true;
  }
  if (auto* table = bs::Registry::EnumTable(std::type_index(typeid(bs::KeyCode)))) {
    auto it = table->find(word);
    if (it != table->end()) {
      out = static_cast<int>(it->second);
      return true;
    }
  }
  return false;
}

}  // namespace

bool LoadInputScript(const std::string& file, std::string& error) {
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
    auto where = [&] { return file + ":" + std::to_string(lineNo) + ": "; };
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream ls(line);
    Step s;
    if (!(ls >> s.at)) {
      std::string rest;
      if (std::istringstream(line) >> rest) {
        error = where() + "expected a time in seconds";
        return false;
      }
      continue;  // blank line
    }
    if (s.at < 0 || !(ls >> s.action)) {
      error = where() + "expected a time and an action";
      return false;
    }
    bool ok = false;
    if (s.action == "tap") {
      ok = static_cast<bool>(ls >> s.path);
    } else if (s.action == "touch") {
      ok = static_cast<bool>(ls >> s.point.x >> s.point.y);
    } else if (s.action == "key") {
      std::string key, dir;
      ok = (ls >> key >> dir) && ParseKey(key, s.key) && (dir == "down" || dir == "up");
      s.down = dir == "down";
    } else if (s.action == "axis") {
      std::string v;
      ok = static_cast<bool>(ls >> s.path >> v);
      if (ok && v == "clear") {
        s.clear = true;
      } else if (ok) {
        std::istringstream vs(v);
        ok = static_cast<bool>(vs >> s.value);
      }
    } else {
      error = where() + "unknown action \"" + s.action + "\" (tap, touch, key, axis)";
      return false;
    }
    std::string extra;
    if (!ok || (ls >> extra)) {
      error = where() + "cannot read the arguments of \"" + s.action + "\"";
      return false;
    }
    steps.push_back(s);
  }
  std::stable_sort(steps.begin(), steps.end(),
                   [](const Step& a, const Step& b) { return a.at < b.at; });
  auto& player = bs::Engine::Get().GetSystem<InputScriptPlayer>();
  player.steps = std::move(steps);
  player.next = 0;
  player.start = -1;
  return true;
}

}  // namespace app
