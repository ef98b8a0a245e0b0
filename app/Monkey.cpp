// buildsite --headless --monkey SECONDS: a child who presses everything. Random taps (mostly on
// controls, some anywhere), keys and stick moves are fed through the platform layer, as the
// player's would be, for SECONDS of wall time on the virtual clock. The run fails on an error
// line or on a screen the child cannot leave: for a long stretch of game-clock time no control
// on top of the screen to tap (a loading screen left up for good, game time frozen with nothing
// to press). A quit from the menu starts the game again from the first scene.
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/services/RecordingServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

constexpr int64_t kMonkeyFinger = -2024;
// Longer than every wait the game makes on its own (the 7 s loading waits, the 6 s hand-over,
// the 5 s consent pause), with room to spare.
constexpr double kStuckSeconds = 30.0;

const bs::KeyCode kKeys[] = {
    bs::KeyCode::UpArrow, bs::KeyCode::DownArrow, bs::KeyCode::LeftArrow, bs::KeyCode::RightArrow,
    bs::KeyCode::W,       bs::KeyCode::A,         bs::KeyCode::S,         bs::KeyCode::D,
    bs::KeyCode::I,       bs::KeyCode::J,         bs::KeyCode::K,         bs::KeyCode::L,
    bs::KeyCode::E,       bs::KeyCode::Q,         bs::KeyCode::R,         bs::KeyCode::F,
    bs::KeyCode::Alpha1,  bs::KeyCode::Alpha4,    bs::KeyCode::Alpha8,    bs::KeyCode::Space,
    bs::KeyCode::Return,  bs::KeyCode::Escape,
};
const char* const kAxes[] = {"Horizontal", "Vertical",      "Horizontal1",
                             "Vertical1",  "Right Stick X", "Right Stick Y",
                             "Mouse X",    "Mouse Y",       "Mouse ScrollWheel"};

void Inject(bs::PlatformEvent e) {
  bs::Engine::Get().GetSystem<bs::PlatformSystem>().Inject(std::move(e));
}

// The ad placements log at error level when an ad asked for is not loaded yet or cannot open
// because another full-screen ad is up, and play goes on: a child tapping faster than ads load
// and close sees both by design.
bool IsAdRefusal(const std::string& line) {
  auto endsWith = [&line](const std::string& tail) {
    return line.size() > tail.size() &&
           line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
  };
  return line.find(" ad") != std::string::npos &&
         (endsWith(" is not ready yet.") || endsWith("Message: Another ad is up."));
}

bool IsUnder(const bs::GameObject* go, const bs::GameObject* ancestor) {
  for (const bs::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

}  // namespace

// What the child can press now: buttons that take input and are the topmost thing at their
// centre (a loading screen or a card over them hides them).
std::vector<bs::Button*> TappableButtons() {
  std::vector<bs::Button*> out;
  bs::Canvas::ForceUpdateCanvases();
  for (bs::Button* b : bs::FindObjectsOfType<bs::Button>()) {
    if (!b->IsInteractable()) continue;
    auto* rt = b->gameObject()->GetComponent<bs::RectTransform>();
    if (!rt) continue;
    bs::Rect r = rt->screenRect();
    if (r.width <= 0 || r.height <= 0) continue;
    auto hits = bs::EventSystem::RaycastAll({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    if (!hits.empty() && IsUnder(hits.front(), b->gameObject())) out.push_back(b);
  }
  return out;
}

namespace {

class Monkey : public bs::EngineSystem {
 public:
  explicit Monkey(unsigned seed, int width, int height)
      : rng_(seed), width_(width), height_(height) {}

  int Order() const override { return -40; }  // after the input phase: seen next frame

  void BeginFrame() override {
    if (fingerUpIn_ > 0 && --fingerUpIn_ == 0)
      Inject(bs::PlatformEvent::Finger(bs::PlatformEvent::Type::TouchUp, kMonkeyFinger, finger_));
    for (auto& k : held_)
      if (k.frames > 0 && --k.frames == 0) Inject(bs::PlatformEvent::KeyEvent(k.key, false));
    std::uniform_int_distribution<int> pick(0, 99);
    const int roll = pick(rng_);
    if (roll < 12 && fingerUpIn_ == 0) {
      Tap();
    } else if (roll < 20) {
      PressKey();
    } else if (roll < 25) {
      MoveAxis();
    }
  }

  void Tap() {
    std::vector<bs::Button*> buttons = TappableButtons();
    bs::Vector2 p;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    if (!buttons.empty() && unit(rng_) < 0.7f) {
      bs::Button* b = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng_)];
      bs::Rect r = b->gameObject()->GetComponent<bs::RectTransform>()->screenRect();
      p = {r.x + r.width * (0.3f + 0.4f * unit(rng_)), r.y + r.height * (0.3f + 0.4f * unit(rng_))};
    } else {
      p = {unit(rng_) * width_, unit(rng_) * height_};
    }
    finger_ = p;
    Inject(bs::PlatformEvent::Finger(bs::PlatformEvent::Type::TouchDown, kMonkeyFinger, p));
    // Mostly quick taps; now and then a finger that stays, as on a drive button.
    fingerUpIn_ = unit(rng_) < 0.8f ? 1 : std::uniform_int_distribution<int>(2, 90)(rng_);
    ++taps;
  }

  void PressKey() {
    const size_t n = sizeof(kKeys) / sizeof(kKeys[0]);
    bs::KeyCode key = kKeys[std::uniform_int_distribution<size_t>(0, n - 1)(rng_)];
    for (auto& k : held_)
      if (k.key == key && k.frames > 0) return;
    Inject(bs::PlatformEvent::KeyEvent(key, true));
    held_.push_back({key, std::uniform_int_distribution<int>(1, 60)(rng_)});
    std::erase_if(held_, [](const HeldKey& k) { return k.frames == 0; });
    ++keys;
  }

  void MoveAxis() {
    const size_t n = sizeof(kAxes) / sizeof(kAxes[0]);
    const char* axis = kAxes[std::uniform_int_distribution<size_t>(0, n - 1)(rng_)];
    if (std::uniform_int_distribution<int>(0, 3)(rng_) == 0)
      bs::Input::ClearAxisOverride(axis);
    else
      bs::Input::SetAxisOverride(axis, std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng_));
    ++axisMoves;
  }

  long taps = 0, keys = 0, axisMoves = 0;

 private:
  struct HeldKey {
    bs::KeyCode key;
    int frames;
  };
  std::mt19937 rng_;
  int width_, height_;
  bs::Vector2 finger_;
  int fingerUpIn_ = 0;
  std::vector<HeldKey> held_;
};

}  // namespace

int RunMonkey(const Options& o) {
  int start = o.scene.empty() ? 0 : bs::SceneManager::BuildIndexOf(o.scene);
  if (start < 0) {
    std::fprintf(stderr, "buildsite: no scene named \"%s\" in the build list\n", o.scene.c_str());
    return 2;
  }
  long errors = 0, stuck = 0, sceneChanges = 0, restarts = 0, frames = 0;
  long adRefusals = 0;
  int sink = bs::Log::AddSink([&errors, &adRefusals](const bs::LogLine& l) {
    if (l.level != bs::LogLevel::Error) return;
    if (IsAdRefusal(l.text))
      ++adRefusals;
    else
      ++errors;
  });
  const auto wallStart = std::chrono::steady_clock::now();
  auto wallSeconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  };
  long taps = 0, keys = 0, axisMoves = 0;
  unsigned seed = static_cast<unsigned>(o.seed);
  const double dt = 1.0 / o.fps;
  while (wallSeconds() < o.monkeySeconds && stuck == 0) {
    bs::EngineOptions eo;
    eo.headless = true;
    eo.windowWidth = o.width;
    eo.windowHeight = o.height;
    bs::Engine engine(eo);
    bs::Services::SetLinks(std::make_unique<bs::RecordingLinks>());
    bs::Services::SetNotifications(std::make_unique<bs::RecordingNotifications>());
    if (!engine.LoadSceneNow(restarts == 0 ? start : 0)) break;
    engine.SetSystem(std::make_unique<Monkey>(seed++, o.width, o.height));
    Monkey& monkey = *engine.FindSystem<Monkey>();
    const bs::Scene* scene = &engine.activeScene();
    double lastTappable = bs::Time::realtimeSinceStartupAsDouble();
    while (!engine.quitRequested() && wallSeconds() < o.monkeySeconds) {
      engine.Step(dt);
      ++frames;
      const double now = bs::Time::realtimeSinceStartupAsDouble();
      if (&engine.activeScene() != scene) {
        scene = &engine.activeScene();
        ++sceneChanges;
        lastTappable = now;
      }
      // Checking the screen costs a layout pass, so a few times a second is enough.
      if (frames % 10 == 0 && !TappableButtons().empty()) lastTappable = now;
      if (now - lastTappable > kStuckSeconds) {
        bs::Log::Error("Monkey: stuck in scene \"" + engine.activeScene().name() + "\" for " +
                       std::to_string(static_cast<int>(now - lastTappable)) +
                       " s with nothing to tap (time scale " +
                       std::to_string(bs::Time::timeScale()) + ")");
        ++stuck;
        break;
      }
    }
    taps += monkey.taps;
    keys += monkey.keys;
    axisMoves += monkey.axisMoves;
    for (const char* axis : kAxes) bs::Input::ClearAxisOverride(axis);
    if (engine.quitRequested()) ++restarts;
    if (!engine.quitRequested()) break;
  }
  bs::Log::RemoveSink(sink);
  std::printf(
      "Monkey: seed %d, %.0f s, %ld frames, %ld taps, %ld keys, %ld axis moves, %ld scene "
      "changes, %ld restarts after a quit, %ld ads refused by design; %ld error lines, %ld stuck "
      "screens\n",
      o.seed, wallSeconds(), frames, taps, keys, axisMoves, sceneChanges, restarts, adRefusals,
      errors, stuck);
  return errors == 0 && stuck == 0 ? 0 : 1;
}

}  // namespace app
