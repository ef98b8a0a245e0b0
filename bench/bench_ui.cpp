// UI layout and drawing of a screen of 300 elements (30 panels of a button, an image and text
// each, like the level-selection screens).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchMain.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

// Built once per benchmark function, before its timed loop, so creating the objects is not
// measured. `ui` points at a system belonging to `engine`, so it must not be used once the engine
// is gone.
struct Screen300 {
  std::unique_ptr<bs::Engine> engine = std::make_unique<bs::Engine>();
  bs::UISystem* ui = nullptr;
  int elements = 0;

  Screen300() {
    bs::Screen::SetSize(1920, 1080);
    ui = &engine->GetSystem<bs::UISystem>();
    bs::GameObject* canvas = engine->CreateGameObject("Canvas");
    canvas->AddComponent<bs::RectTransform>();
    canvas->AddComponent<bs::Canvas>();
    ++elements;
    auto child = [&](bs::GameObject* parent, const char* name) {
      bs::GameObject* go = engine->CreateGameObject(name);
      go->transform()->SetParent(parent->transform(), false);
      ++elements;
      return go;
    };
    for (int p = 0; p < 30; ++p) {
      bs::GameObject* panel = child(canvas, "Panel");
      auto* prt = panel->AddComponent<bs::RectTransform>();
      // Integer division and remainder turn p into a cell of a grid 6 wide and 5 high: p = 8 is
      // column 2, row 1, so its anchors run from (2/6, 1/5) to (3/6, 2/5). The 30 panels fill the
      // grid exactly.
      prt->anchorMin = {(p % 6) / 6.0f, (p / 6) / 5.0f};
      prt->anchorMax = {(p % 6 + 1) / 6.0f, (p / 6 + 1) / 5.0f};
      prt->sizeDelta = {-10, -10};
      panel->AddComponent<bs::Image>();
      for (int b = 0; b < 3; ++b) {
        bs::GameObject* button = child(panel, "Level");
        auto* rt = button->AddComponent<bs::RectTransform>();
        // Equal anchors pin the button to a point, at 0.2, 0.5 and 0.8 of the panel's width, so
        // sizeDelta alone gives its size.
        rt->anchorMin = rt->anchorMax = {0.2f + 0.3f * b, 0.5f};
        rt->sizeDelta = {50, 50};
        button->AddComponent<bs::Image>();
        button->AddComponent<bs::Button>();
        bs::GameObject* label = child(button, "Label");
        label->AddComponent<bs::RectTransform>()->StretchToParent();
        auto* t = label->AddComponent<bs::Text>();
        // Runs from 1 (p = 0, b = 0) to 90 (p = 29, b = 2), so no two labels share a text.
        t->text = std::to_string(p * 3 + b + 1);
        t->fontSize = 24;
        t->alignment = bs::TextAnchor::MiddleCenter;
        bs::GameObject* lock = child(button, "Lock");
        lock->AddComponent<bs::RectTransform>()->sizeDelta = {20, 20};
        lock->AddComponent<bs::Image>();
      }
    }
    // 1 canvas + 30 panels + 30 * 3 * 3 = 301 rectangles.
    ui->Layout();
    // Replaces the count kept while building with the layout's own, which the benchmarks report.
    elements = ui->laidOut();
  }
  ~Screen300() {
    // The engine goes while the screen still has its size; the size is static state and would
    // otherwise carry over past this benchmark.
    engine.reset();
    bs::Screen::SetSize(0, 0);
  }
};

void BM_UiLayout300(benchmark::State& state) {
  Screen300 s;
  // The constructor has already laid the screen out once, so this times repeated passes over an
  // unchanged tree.
  for (auto _ : state) s.ui->Layout();
  state.counters["elements"] = s.elements;
}
BENCHMARK(BM_UiLayout300)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutAndDraw300(benchmark::State& state) {
  Screen300 s;
  s.ui->BuildDrawLists();  // font atlas made once, outside the timing
  for (auto _ : state) s.ui->BuildDrawLists();
  state.counters["elements"] = s.elements;
}
BENCHMARK(BM_UiLayoutAndDraw300)->Unit(benchmark::kMicrosecond);

void BM_UiFrame300(benchmark::State& state) {
  // A whole headless frame: layout, pointer routing and the rest of the engine's frame.
  Screen300 s;
  for (auto _ : state) s.engine->Step(1.0 / 60.0);
  state.counters["elements"] = s.elements;
}
BENCHMARK(BM_UiFrame300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bs::bench::Main(argc, argv);
}
