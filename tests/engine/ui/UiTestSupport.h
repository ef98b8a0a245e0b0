// Small UIs built in code for the UI tests, and pointers fed as SDL events.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"

namespace bs::test {

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(1280, 720);
    engine->GetSystem<InputSystem>();
    engine->GetSystem<UISystem>();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    EngineTest::TearDown();
    Screen::SetSize(0, 0);
  }

  // A canvas at 1:1 scale for the 1280x720 screen.
  GameObject* MakeCanvas(int sortingOrder = 0) {
    GameObject* go = engine->CreateGameObject("Canvas");
    go->AddComponent<RectTransform>();
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    c->referenceResolution = {1280, 720};
    return go;
  }
  // A child rectangle with its pivot at `centre` (pixels from the parent's bottom-left), of
  // the given size, anchored at the parent's bottom-left corner.
  GameObject* MakeRect(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size,
                       bool withImage = true) {
    GameObject* go = engine->CreateGameObject(name);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    if (withImage) go->AddComponent<Image>();
    return go;
  }

  // Pointer input in screen pixels with a bottom-left origin (SDL uses a top-left one).
  static void Push(SDL_Event& e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  void MouseDown(Vector2 p) { MouseButton(p, true); }
  void MouseUp(Vector2 p) { MouseButton(p, false); }
  void MouseButton(Vector2 p, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(720 - p.y);
    Push(e);
  }
  void MouseMove(Vector2 p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(p.x);
    e.motion.y = static_cast<int>(720 - p.y);
    Push(e);
  }
  void Finger(SDL_FingerID id, Uint32 type, Vector2 p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = p.x / 1280.0f;
    e.tfinger.y = 1.0f - p.y / 720.0f;
    e.tfinger.pressure = 1;
    Push(e);
  }
  void Click(Vector2 p) {
    MouseDown(p);
    Frame();
    MouseUp(p);
    Frame();
  }
};

}  // namespace bs::test
