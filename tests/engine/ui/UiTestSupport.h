// Small UIs built in code for the UI tests, and pointers fed through the platform layer's
// headless backend as the window's events arrive.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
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
    platform = &engine->GetSystem<PlatformSystem>();
    ASSERT_TRUE(platform->headless());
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

  // Pointer input in screen pixels with a bottom-left origin.
  static constexpr PlatformEvent::Type FingerDown = PlatformEvent::Type::TouchDown;
  static constexpr PlatformEvent::Type FingerMove = PlatformEvent::Type::TouchMove;
  static constexpr PlatformEvent::Type FingerUp = PlatformEvent::Type::TouchUp;
  void Send(PlatformEvent e) { platform->Inject(std::move(e)); }
  void MouseDown(Vector2 p) { MouseButton(p, true); }
  void MouseUp(Vector2 p) { MouseButton(p, false); }
  void MouseButton(Vector2 p, bool down) {
    Send(PlatformEvent::Pointer(PlatformEvent::Type::PointerButton, p, 0, down));
  }
  void MouseMove(Vector2 p) { Send(PlatformEvent::Pointer(PlatformEvent::Type::PointerMove, p)); }
  void Finger(int64_t id, PlatformEvent::Type type, Vector2 p) {
    Send(PlatformEvent::Finger(type, id, p));
  }
  void Click(Vector2 p) {
    MouseDown(p);
    Frame();
    MouseUp(p);
    Frame();
  }

  PlatformSystem* platform = nullptr;
};

}  // namespace bs::test
