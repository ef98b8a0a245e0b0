// Layout, pointer routing and drawing of every canvas.
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <typeinfo>
#include <unordered_map>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/UiKinds.h"

namespace bs {

namespace {

// One visited object with its ancestors already taken into account: rect has the parents' scales
// applied, and alpha and blocks combine the canvas groups above. The canvas's own scale to screen
// pixels is not in rect.
struct Node {
  GameObject* go = nullptr;   // valid within the pass that made it
  Handle<GameObject> handle;  // for lookups between passes (objects may be gone by then)
  Rect rect;                  // canvas space
  float alpha = 1;
  bool blocks = true;
  bool hittable = false;  // has an enabled graphic that takes the pointer
};

// Parents come before their children and siblings keep their order, so later nodes draw on top.
// Hit tests walk the same list backwards.
struct CanvasPass {
  Handle<Canvas> canvas;
  float scale = 1;
  std::vector<Node> nodes;  // draw order
};

// The state of one press, from the finger going down until it lifts or vanishes. The objects are
// held by handles because they may be destroyed during the press.
struct PointerTrack {
  PointerEventData data;
  // The object that would take a click; the release must land on it again for the click to count.
  Handle<GameObject> clickTarget;
  bool beganDrag = false;
  // Cleared at the start of Route. A track still unset after the input's pointers are handled has
  // lost its pointer.
  bool seen = false;
};

Component* HandlerOn(GameObject* go, unsigned mask) {
  for (auto& c : go->components()) {
    if (c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->PointerEvents() & mask))
      return c.get();
  }
  return nullptr;
}

// The nearest object from `go` up its parents that takes the given events.
GameObject* FindHandlerObject(GameObject* go, unsigned mask) {
  // Starting at the hit object itself and going up lets a press on a button's label reach the
  // button.
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    if (HandlerOn(t->gameObject(), mask)) return t->gameObject();
  }
  return nullptr;
}

template <class F>
void ForHandlers(GameObject* go, unsigned mask, F&& f) {
  if (!go) return;
  // Copy: a handler may add or remove components.
  std::vector<Handle<Component>> list;
  for (auto& c : go->components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->PointerEvents() & mask))
      list.emplace_back(c.get());
  // Each handle is resolved just before its call, since an earlier handler may have destroyed or
  // disabled a later component.
  for (auto& hc : list) {
    Component* c = hc.Get();
    if (!c || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    f(*dynamic_cast<PointerHandler*>(c));
  }
}

}  // namespace

// The canvases, draw lists, pointers, selection and pad focus last between frames. The passes and
// the lists of controls are rebuilt by each Layout.
struct UISystem::Impl {
  std::vector<Handle<Canvas>> canvases;
  std::vector<CanvasPass> passes;
  std::vector<Handle<Slider>> sliders;
  std::vector<Handle<TouchButton>> touchButtons;
  std::vector<Handle<InputField>> inputFields;
  std::vector<Handle<TouchPad>> touchPads;
  std::vector<Handle<Selectable>> selectables;
  // Keyed by the canvas's handle index. The overlay is given the raw address of a list, so a list
  // leaves the overlay before it is freed.
  std::map<uint32_t, std::unique_ptr<DrawList2D>> lists;
  std::map<int, PointerTrack> pointers;
  Handle<GameObject> selected;
  int laidOut = 0;

  // The gamepad's focus: the control A presses, moved with the d-pad (and the left stick where
  // nothing on screen is driven with it).
  Handle<Selectable> padFocus;
  float stickRepeat = 0;  // unscaled seconds until a held stick moves the focus again
  Vector2 stickDir;       // the direction the stick held last frame

  // A control the focus can land on, in canvas space of its pass.
  struct Target {
    // A raw pointer, meant for use only within the Navigate call that collected it.
    Selectable* control = nullptr;
    Rect rect;
    float scale = 1;
    // In screen pixels, so that controls on canvases with different scales can be compared.
    Vector2 centre() const {
      return {(rect.x + rect.width * 0.5f) * scale, (rect.y + rect.height * 0.5f) * scale};
    }
  };
  // True when a tap at the middle of the node would reach `go` (nothing covers it).
  bool Reachable(const Node& n, float scale) const;
  std::vector<Target> FocusTargets(bool* driving) const;
  void Navigate();

  void Walk(CanvasPass& pass, Canvas* canvas, GameObject* go, const Rect& parentRect,
            Vector2 parentScale, float alpha, bool blocks, bool isRoot);
  GameObject* Raycast(Vector2 screen) const;
  void Route();
};

namespace {
UISystem* g_ui = nullptr;
}

UISystem::UISystem() : impl_(std::make_unique<Impl>()) {
  g_ui = this;
  // Tells the input system that BeginFrame closes the input phase, once routing, typing and
  // navigation have run. The destructor takes this back.
  InputSystem::uiEndsInputPhase = true;
  Engine::Get().GetSystem<InputSystem>();
}

UISystem::~UISystem() {
  for (auto& [id, l] : impl_->lists) Overlay2D::Remove(l.get());
  InputSystem::uiEndsInputPhase = false;
  if (g_ui == this) g_ui = nullptr;
}

UISystem& UISystem::Get() {
  return Engine::Get().GetSystem<UISystem>();
}

// Registering a canvas twice has no effect, so it is not laid out and drawn twice.
void UISystem::RegisterCanvas(Canvas* c) {
  Handle<Canvas> h(c);
  if (std::find(impl_->canvases.begin(), impl_->canvases.end(), h) == impl_->canvases.end())
    impl_->canvases.push_back(h);
}

void UISystem::UnregisterCanvas(Canvas* c) {
  Handle<Canvas> h(c);
  auto& v = impl_->canvases;
  v.erase(std::remove(v.begin(), v.end(), h), v.end());
}

// Gives the live outermost canvases from back to front. Layout makes its passes in this order.
std::vector<Canvas*> UISystem::Canvases() const {
  std::vector<Canvas*> out;
  for (auto& h : impl_->canvases) {
    Canvas* c = h.Get();
    if (!c || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    // Canvases inside another canvas are laid out as part of it.
    bool nested = false;
    for (Transform* t = c->transform()->parent(); t && !nested; t = t->parent())
      if (auto* pc = t->gameObject()->GetComponent<Canvas>(); pc && pc->isActiveAndEnabled())
        nested = true;
    if (!nested) out.push_back(c);
  }
  // The sort is stable: canvases with equal sortingOrder keep the order they registered in, so
  // neither drawing nor hit tests swap them from frame to frame.
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

namespace {}  // namespace

// What a component is to the layout pass, worked out once per component class: a pass visits
// every component of every UI object, and a table lookup is far cheaper than a chain of casts.
unsigned UiKindOf(const Component* c) {
  // Keyed by the type_info object itself: hashing type names costs more than the casts saved.
  // A class with two type_info objects (never within one program) would only get two entries.
  static std::unordered_map<const std::type_info*, unsigned> kinds;
  // The reference makes typeid give the object's actual class, not Component.
  const std::type_info* t = &typeid(*c);
  auto it = kinds.find(t);
  if (it != kinds.end()) return it->second;
  unsigned k = 0;
  // A class may set several bits, so callers test them with & and do not compare the whole value.
  if (dynamic_cast<const RectTransform*>(c)) k |= kRect;
  if (dynamic_cast<const CanvasGroup*>(c)) k |= kGroup;
  if (dynamic_cast<const Graphic*>(c)) k |= kGraphic;
  if (dynamic_cast<const Slider*>(c)) k |= kSlider;
  if (dynamic_cast<const TouchButton*>(c)) k |= kTouchButton;
  if (dynamic_cast<const TouchPad*>(c)) k |= kTouchPad;
  if (dynamic_cast<const InputField*>(c)) k |= kInputField;
  if (dynamic_cast<const Selectable*>(c)) k |= kSelectable;
  if (dynamic_cast<const GridLayoutGroup*>(c)) k |= kGrid;
  if (dynamic_cast<const Shadow*>(c)) k |= kShadow;
  if (dynamic_cast<const Joystick*>(c)) k |= kJoystick;
  kinds.emplace(t, k);
  return k;
}

// Lays out one object, appends its node and goes on to its children. Rectangles are in canvas
// units from the bottom-left corner, and parentScale is the product of the local scales above.
// Testing activeSelf is enough, because an inactive parent has already stopped the walk.
void UISystem::Impl::Walk(CanvasPass& pass, Canvas* canvas, GameObject* go, const Rect& parentRect,
                          Vector2 parentScale, float alpha, bool blocks, bool isRoot) {
  if (!go->activeSelf()) return;
  RectTransform* rt = nullptr;
  CanvasGroup* group = nullptr;
  GridLayoutGroup* grid = nullptr;
  Node n;
  n.go = go;
  n.handle = go;
  for (auto& c : go->components()) {
    Component* comp = c.get();
    if (comp->destroyRequested()) continue;
    unsigned k = UiKindOf(comp);
    if (!k) continue;
    // Read before the enabled check, so a disabled RectTransform still places its object.
    if (k & kRect) rt = static_cast<RectTransform*>(comp);
    if (!comp->enabled()) continue;
    if ((k & kGroup) && !group) group = static_cast<CanvasGroup*>(comp);
    if ((k & kGrid) && !grid) grid = static_cast<GridLayoutGroup*>(comp);
    if ((k & kGraphic) && static_cast<Graphic*>(comp)->raycastTarget) n.hittable = true;
    if (k & kSlider) sliders.emplace_back(dynamic_cast<Slider*>(comp));
    if (k & kTouchButton) touchButtons.emplace_back(dynamic_cast<TouchButton*>(comp));
    if (k & kTouchPad) touchPads.emplace_back(dynamic_cast<TouchPad*>(comp));
    if (k & kInputField) inputFields.emplace_back(dynamic_cast<InputField*>(comp));
    if (k & kSelectable) selectables.emplace_back(dynamic_cast<Selectable*>(comp));
  }
  // An object without a RectTransform hands its parent's rectangle and scale on to its children
  // unchanged.
  Rect rect = parentRect;
  Vector2 scale = parentScale;
  // The root fills the canvas and its anchors are not read. Its local rectangle is measured from
  // the pivot: 800 by 600 with a pivot of 0.5 on both axes gives (-400, -300, 800, 600).
  if (isRoot) {
    if (rt)
      rt->SetLayoutResult(
          {-rect.width * rt->pivot.x, -rect.height * rt->pivot.y, rect.width, rect.height}, rect,
          scale, canvas, Time::frameCount());
  } else if (rt) {
    // In the parent's unscaled units, from its bottom-left corner.
    Vector2 psize{parentScale.x != 0 ? parentRect.width / parentScale.x : 0,
                  parentScale.y != 0 ? parentRect.height / parentScale.y : 0};
    // Example: in a 200 by 100 parent, anchors (0, 0) to (1, 1), a sizeDelta of (-20, -20) and a
    // centred pivot give a size of (180, 80), a pivot at (100, 50) and a corner at (10, 10).
    Vector2 aMin = Vector2::Scale(rt->anchorMin, psize);
    Vector2 aMax = Vector2::Scale(rt->anchorMax, psize);
    Vector2 size = (aMax - aMin) + rt->sizeDelta;
    Vector2 pivotPos = aMin + Vector2::Scale(aMax - aMin, rt->pivot) + rt->anchoredPosition;
    const Vector3& ls = go->transform()->localScale();
    Vector2 s{ls.x, ls.y};
    // Scaling leaves the pivot in place. At a scale of 0.5 the example above becomes 90 by 40 with
    // its corner at (55, 30).
    Vector2 scaledSize = Vector2::Scale(size, s);
    Vector2 minLocal = pivotPos - Vector2::Scale(scaledSize, rt->pivot);
    rect = {parentRect.x + parentScale.x * minLocal.x, parentRect.y + parentScale.y * minLocal.y,
            parentScale.x * scaledSize.x, parentScale.y * scaledSize.y};
    scale = Vector2::Scale(parentScale, s);
    // The local rectangle keeps the unscaled size while rect is scaled. Text::Populate compares
    // the two heights to find its scale.
    rt->SetLayoutResult({-size.x * rt->pivot.x, -size.y * rt->pivot.y, size.x, size.y}, rect, scale,
                        canvas, Time::frameCount());
  }
  laidOut++;

  // The group acts on its own object as well as on the children: 0.5 inside 0.5 gives 0.25. With
  // ignoreParentGroups both values start afresh from this group.
  if (group) {
    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
  }
  n.rect = rect;
  n.alpha = alpha;
  n.blocks = blocks;
  pass.nodes.push_back(n);
  // Runs before the children are walked, so what it sets on them counts in this same pass.
  if (grid && go->activeInHierarchy()) {
    Vector2 local{scale.x != 0 ? rect.width / scale.x : 0,
                  scale.y != 0 ? rect.height / scale.y : 0};
    grid->Arrange(local);
  }
  for (Transform* child : go->transform()->children())
    Walk(pass, canvas, child->gameObject(), rect, scale, alpha, blocks, false);
}

// Rebuilds all passes and control lists from the current scene. It runs in BeginFrame and again
// before drawing, so nothing may keep a reference into these lists across a call.
void UISystem::Layout() {
  Impl& m = *impl_;
  m.passes.clear();
  m.sliders.clear();
  m.touchButtons.clear();
  m.inputFields.clear();
  m.touchPads.clear();
  m.selectables.clear();
  m.laidOut = 0;
  for (Canvas* c : Canvases()) {
    CanvasPass pass;
    pass.canvas = c;
    pass.scale = c->ComputeScaleFactor();
    Vector2 size = c->canvasSize();
    m.Walk(pass, c, c->gameObject(), {0, 0, size.x, size.y}, {1, 1}, 1.0f, true, true);
    m.passes.push_back(std::move(pass));
  }
  laidOut_ = m.laidOut;
}

// Finds the front-most object under a screen point, trying the last canvas and its last node
// first. Only nodes with a raycast target and no blocking group switched off count. Alpha is not
// tested, so a fully transparent graphic still takes the pointer.
GameObject* UISystem::Impl::Raycast(Vector2 screen) const {
  for (auto pit = passes.rbegin(); pit != passes.rend(); ++pit) {
    if (!pit->canvas.Get()) continue;
    // Into canvas units: the screen point (300, 200) at scale 2 becomes (150, 100).
    Vector2 p = screen / pit->scale;
    for (auto it = pit->nodes.rbegin(); it != pit->nodes.rend(); ++it) {
      const Node& n = *it;
      if (!n.hittable || !n.blocks) continue;
      const Rect& r = n.rect;
      if (r.width > 0 && r.height > 0 && p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y &&
          p.y <= r.y + r.height)
        if (GameObject* go = n.handle.Get()) return go;
    }
  }
  return nullptr;
}

bool UISystem::Impl::Reachable(const Node& n, float scale) const {
  if (n.rect.width <= 0 || n.rect.height <= 0 || !n.go) return false;
  Vector2 mid{(n.rect.x + n.rect.width * 0.5f) * scale, (n.rect.y + n.rect.height * 0.5f) * scale};
  GameObject* hit = Raycast(mid);
  // A hit on a child counts as well, such as the label in the middle of a button.
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == n.go) return true;
  return false;
}

// The buttons, sliders and text fields a tap could reach now, and whether a control that the left
// stick stands in for (a hold button, a joystick, a touch pad) is reachable too.
std::vector<UISystem::Impl::Target> UISystem::Impl::FocusTargets(bool* driving) const {
  std::vector<Target> out;
  *driving = false;
  for (const CanvasPass& pass : passes) {
    if (!pass.canvas.Get()) continue;
    for (const Node& n : pass.nodes) {
      // Asked again here because handlers may have switched objects off since the layout.
      if (!n.go || !n.blocks || !n.go->activeInHierarchy()) continue;
      Selectable* control = nullptr;
      bool drives = false;
      for (auto& c : n.go->components()) {
        if (c->destroyRequested() || !c->enabled()) continue;
        unsigned k = UiKindOf(c.get());
        if (k & (kTouchButton | kTouchPad | kJoystick)) drives = true;
        if ((k & kSelectable) && !control)
          control = static_cast<Selectable*>(dynamic_cast<Selectable*>(c.get()));
      }
      if (!control && !drives) continue;
      // Each test is a full Raycast, so it is made only for nodes that hold something of interest.
      if (!Reachable(n, pass.scale)) continue;
      if (drives) *driving = true;
      if (control && control->IsInteractable()) out.push_back({control, n.rect, pass.scale});
    }
  }
  return out;
}

// Takes at most one action a frame, in a fixed order: a control's own pad button, placing a
// missing focus, pressing the focused control, changing a slider, moving the focus.
void UISystem::Impl::Navigate() {
  // Touching the screen hands the game back to the fingers: the ring goes.
  for (const Touch& t : Input::touches())
    if (t.phase == TouchPhase::Began) padFocus = nullptr;
  if (Input::GetMouseButtonDown(0)) padFocus = nullptr;

  // Up is positive y, as in canvas space. If two of these buttons go down in one frame, the later
  // check wins.
  Vector2 dir;
  if (Input::GetKeyDown(KeyCode::JoystickButton10)) dir = {0, 1};
  if (Input::GetKeyDown(KeyCode::JoystickButton11)) dir = {0, -1};
  if (Input::GetKeyDown(KeyCode::JoystickButton12)) dir = {-1, 0};
  if (Input::GetKeyDown(KeyCode::JoystickButton13)) dir = {1, 0};
  Vector2 stick{Input::GetAxisRaw("Left Stick X"), Input::GetAxisRaw("Left Stick Y")};
  const bool a = Input::GetKeyDown(KeyCode::JoystickButton0);
  bool padButtons = false;
  for (int k = static_cast<int>(KeyCode::JoystickButton0);
       k <= static_cast<int>(KeyCode::JoystickButton13) && !padButtons; ++k)
    padButtons = Input::GetKeyDown(static_cast<KeyCode>(k));
  const bool stickOut = std::fabs(stick.x) > 0.5f || std::fabs(stick.y) > 0.5f;
  // Leaves before FocusTargets, whose hit tests would otherwise run every frame even without a
  // pad.
  if (!padButtons && !stickOut && !padFocus.Get()) {
    stickDir = {};
    return;  // no pad in use: nothing to look up
  }

  bool driving = false;
  std::vector<Target> targets = FocusTargets(&driving);

  // The stick moves the focus only where it drives nothing; held, it steps on every 0.35 s.
  if (!driving && stickOut) {
    // Reduces a slanted push to its stronger axis: (0.6, -0.8) becomes (0, -1). Equal amounts
    // count as vertical.
    Vector2 s = std::fabs(stick.x) > std::fabs(stick.y) ? Vector2{Mathf::Sign(stick.x), 0}
                                                        : Vector2{0, Mathf::Sign(stick.y)};
    stickRepeat -= Time::unscaledDeltaTime();
    // A new direction steps at once; the same one waits for the timer. A d-pad press in the same
    // frame takes precedence over the stick.
    if (s.x != stickDir.x || s.y != stickDir.y || stickRepeat <= 0) {
      if (dir.x == 0 && dir.y == 0) dir = s;
      stickRepeat = 0.35f;
    }
    stickDir = s;
  } else {
    // Forgetting the direction makes the next push step at once, even if it goes the same way.
    stickDir = {};
    stickRepeat = 0;
  }

  // Buttons that answer a pad button of their own.
  // A press may switch screens: nothing more of this frame's list is touched after it.
  for (const Target& t : targets)
    if (auto* b = dynamic_cast<Button*>(t.control);
        b && b->padButton != KeyCode::None && Input::GetKeyDown(b->padButton)) {
      b->Press();
      return;
    }

  // Looked up anew each frame. A focused control that was covered, disabled or removed is no
  // longer among the targets and loses the focus.
  const Target* current = nullptr;
  for (const Target& t : targets)
    if (t.control == padFocus.Get()) current = &t;
  if (!current) padFocus = nullptr;
  if (targets.empty()) return;
  if (!current) {
    // The first touch of the pad shows where the focus is: on the control nearest the middle
    // of the screen, where a card's own button sits.
    if (dir.x == 0 && dir.y == 0 && !a) return;
    Vector2 mid{static_cast<float>(Screen::width()) * 0.5f,
                static_cast<float>(Screen::height()) * 0.5f};
    float best = 1e30f;
    for (const Target& t : targets) {
      // Squared distance is enough for finding the smallest.
      float d = (t.centre() - mid).sqrMagnitude();
      if (d < best) {
        best = d;
        padFocus = t.control;
      }
    }
    // The press that brought up the focus does nothing else, so A does not set off a control the
    // player had not yet seen marked.
    return;
  }
  if (a) {
    if (auto* b = dynamic_cast<Button*>(current->control)) b->Press();
    // A text field takes the typing (and brings up a phone's keyboard).
    if (auto* f = dynamic_cast<InputField*>(current->control)) f->ActivateInputField();
    return;
  }
  if (dir.x == 0 && dir.y == 0) return;
  // A focused slider takes the pad's moves along its own direction.
  if (auto* sl = dynamic_cast<Slider*>(current->control)) {
    bool vertical = sl->direction == SliderDirection::BottomToTop ||
                    sl->direction == SliderDirection::TopToBottom;
    float along = vertical ? dir.y : dir.x;
    // A move across the slider's direction falls through and shifts the focus, so the pad can
    // leave the slider.
    if (along != 0) {
      // On these two the value grows to the left or downwards, so the sign is turned to make the
      // handle follow the press.
      if (sl->direction == SliderDirection::RightToLeft ||
          sl->direction == SliderDirection::TopToBottom)
        along = -along;
      // Whole-number sliders step by 1, others by a tenth of the range: 0 to 50 moves by 5.
      float step = sl->wholeNumbers ? 1.0f : (sl->maxValue - sl->minValue) * 0.1f;
      sl->SetValue(sl->value + along * step);
      return;
    }
  }
  // The next control that way: nearest along the move, with a sideways miss counting double.
  Vector2 from = current->centre();
  const Target* next = nullptr;
  float best = 1e30f;
  for (const Target& t : targets) {
    if (&t == current) continue;
    Vector2 d = t.centre() - from;
    float along = d.x * dir.x + d.y * dir.y;
    // Drops controls that lie behind, or level with the current one to within a pixel.
    if (along <= 1.0f) continue;
    float side = std::fabs(d.x * dir.y - d.y * dir.x);
    // A control 100 ahead and in line scores 100 and beats one 60 ahead but 30 to the side, which
    // scores 60 + 2 * 30 = 120.
    float score = along + 2.0f * side;
    if (score < best) {
      best = score;
      next = &t;
    }
  }
  // With nothing in that direction the focus stays where it is.
  if (next) padFocus = next->control;
}

// Handles press, motion and release of each pointer in that order, so a tap that begins and ends
// within one frame still gets both its down and its up.
void UISystem::Impl::Route() {
  auto* input = Engine::Get().FindSystem<InputSystem>();
  if (!input) return;
  for (auto& [id, t] : pointers) t.seen = false;

  for (const InputSystem::Pointer& p : input->Pointers()) {
    if (p.down) {
      // A press without the release of the one before (a lost event): end the old one.
      if (auto it = pointers.find(p.id); it != pointers.end()) {
        // Copied and erased before the handlers run, since a handler that unloads the scene clears
        // the map.
        PointerTrack old = it->second;
        pointers.erase(it);
        ForHandlers(old.data.pointerPress.Get(), PointerHandler::kUp,
                    [&](PointerHandler& h) { h.OnPointerUp(old.data); });
      }
      PointerTrack t;
      t.data.pointerId = p.id;
      t.data.position = t.data.pressPosition = p.position;
      GameObject* hit = Raycast(p.position);
      t.data.pressedGraphic = hit;
      // Any graphic that takes the pointer captures the press, even when no handler is found for
      // it.
      Input::SetPointerCaptured(p.id, hit != nullptr);
      GameObject* downObj = FindHandlerObject(hit, PointerHandler::kDown);
      GameObject* clickObj = FindHandlerObject(hit, PointerHandler::kClick);
      GameObject* dragObj = FindHandlerObject(hit, PointerHandler::kDrag);
      // An object that takes clicks but not presses stands in, so it is still the one asked to
      // handle the release.
      t.data.pointerPress = downObj ? downObj : clickObj;
      t.data.pointerDrag = dragObj;
      t.clickTarget = clickObj;
      // A press anywhere but on the focused field ends its edit.
      if (GameObject* sel = selected.Get(); sel && sel != downObj && sel != clickObj) {
        if (auto* f = sel->GetComponent<InputField>()) f->DeactivateInputField();
        selected = nullptr;
      }
      // Stored before the handlers are called, because they receive the data inside the map.
      pointers[p.id] = t;
      ForHandlers(downObj, PointerHandler::kDown,
                  [&](PointerHandler& h) { h.OnPointerDown(pointers[p.id].data); });
    }
    // Looked up again because the handlers above may have cleared the map. It also skips pointers
    // whose press was not tracked.
    auto it = pointers.find(p.id);
    if (it == pointers.end()) continue;
    PointerTrack& t = it->second;
    t.seen = true;
    // Zero in the frame of the press, since the position was just set to the same point; dragging
    // starts with later motion.
    t.data.delta = p.position - t.data.position;
    t.data.position = p.position;
    // Any motion sends drag events, so a pad or slider reacts at once. The threshold only decides
    // when the dragging flag is set, and the flag then stays set until the release.
    if (t.data.delta.sqrMagnitude() > 0 && t.data.pointerDrag.Get()) {
      if ((t.data.position - t.data.pressPosition).magnitude() >= EventSystem::pixelDragThreshold)
        t.data.dragging = true;
      GameObject* dragObj = t.data.pointerDrag.Get();
      if (!t.beganDrag) {
        t.beganDrag = true;
        ForHandlers(dragObj, PointerHandler::kDrag,
                    [&](PointerHandler& h) { h.OnBeginDrag(t.data); });
      }
      ForHandlers(dragObj, PointerHandler::kDrag, [&](PointerHandler& h) { h.OnDrag(t.data); });
    }
    if (p.up) {
      PointerTrack done = t;
      pointers.erase(it);
      ForHandlers(done.data.pointerPress.Get(), PointerHandler::kUp,
                  [&](PointerHandler& h) { h.OnPointerUp(done.data); });
      // A cancelled pointer gets its up and end of drag but no click. A finger that slid off its
      // target before lifting gets none either.
      GameObject* over =
          p.canceled ? nullptr : FindHandlerObject(Raycast(p.position), PointerHandler::kClick);
      if (over && over == done.clickTarget.Get())
        ForHandlers(over, PointerHandler::kClick,
                    [&](PointerHandler& h) { h.OnPointerClick(done.data); });
      if (done.beganDrag)
        ForHandlers(done.data.pointerDrag.Get(), PointerHandler::kDrag,
                    [&](PointerHandler& h) { h.OnEndDrag(done.data); });
      Input::SetPointerCaptured(p.id, false);
    }
  }
  // Pointers that vanished (input reset): release without a click.
  for (auto it = pointers.begin(); it != pointers.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    PointerTrack done = it->second;
    it = pointers.erase(it);
    ForHandlers(done.data.pointerPress.Get(), PointerHandler::kUp,
                [&](PointerHandler& h) { h.OnPointerUp(done.data); });
    if (done.beganDrag)
      ForHandlers(done.data.pointerDrag.Get(), PointerHandler::kDrag,
                  [&](PointerHandler& h) { h.OnEndDrag(done.data); });
    Input::SetPointerCaptured(done.data.pointerId, false);
  }
}

// The order matters. Layout gives Route current rectangles, the pads are zeroed before Route
// writes this frame's motion, and buttons tick after it so that a fresh press runs whileHeld in
// the same frame.
void UISystem::BeginFrame() {
  Impl& m = *impl_;
  Layout();
  // Loops over a copy, since a callback that leads to a new Layout would clear the original list.
  for (auto& h : std::vector<Handle<Slider>>(m.sliders))
    if (Slider* s = h.Get()) s->Refresh();
  for (auto& h : std::vector<Handle<TouchPad>>(m.touchPads))
    if (TouchPad* p = h.Get()) p->BeginRouting();
  m.Route();
  for (auto& h : std::vector<Handle<TouchButton>>(m.touchButtons))
    if (TouchButton* b = h.Get()) b->Tick();
  for (auto& h : std::vector<Handle<InputField>>(m.inputFields))
    if (InputField* f = h.Get()) f->ProcessTyping();
  m.Navigate();
  InputSystem::SetInputPhase(false);
}

namespace {

// Draws the graphic again in the shadow's colour at the shadow's offsets, under the graphic.
void DrawShadow(Graphic& g, const Shadow& sh, const UIDrawContext& ctx, const Rect& r) {
  // The graphic draws its own shadow through Populate, with colour and tint swapped for the time
  // of the calls. Both must be put back, or the graphic itself would be drawn in the shadow's
  // colour.
  Color keepColor = g.color, keepTint = g.tint;
  Color c = sh.effectColor;
  // Lets the shadow fade with its graphic: 0.5 on both gives 0.25.
  if (sh.useGraphicAlpha) c.a *= keepColor.a * keepTint.a;
  g.color = c;
  g.tint = Color::white();
  Vector2 d = sh.effectDistance;
  // A plain shadow uses only the first offset; an outline uses all four diagonal ones.
  const Vector2 offsets[4] = {d, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
  for (int i = 0; i < (sh.outline ? 4 : 1); ++i)
    g.Populate(ctx, {r.x + offsets[i].x, r.y + offsets[i].y, r.width, r.height});
  g.color = keepColor;
  g.tint = keepTint;
}

// The gamepad's focus: a thick bright ring just outside the control, drawn over it and under
// whatever lies above it.
void DrawFocusRing(const UIDrawContext& ctx, const Rect& r) {
  const float w = 7.0f, gap = 4.0f;
  // In canvas units: a 50 by 20 control at (100, 100) gets an outer frame of 72 by 42 at (89, 89).
  Rect o{r.x - gap - w, r.y - gap - w, r.width + 2 * (gap + w), r.height + 2 * (gap + w)};
  Color ring{1.0f, 0.85f, 0.1f, ctx.alpha};
  // The upright sides are shortened by the thickness at both ends, so the corners are not drawn
  // twice when the ring is partly transparent.
  const Rect sides[4] = {{o.x, o.y, o.width, w},
                         {o.x, o.y + o.height - w, o.width, w},
                         {o.x, o.y + w, w, o.height - 2 * w},
                         {o.x + o.width - w, o.y + w, w, o.height - 2 * w}};
  for (const Rect& side : sides) ctx.list->AddQuad(nullptr, ctx.ToPixels(side), ring);
}

}  // namespace

void UISystem::BuildDrawLists() {
  Impl& m = *impl_;
  // Laid out again because game code may have moved or changed objects since BeginFrame.
  Layout();
  // Runs before anything is drawn, so what it changes shows in this frame.
  for (auto& h : m.selectables)
    if (Selectable* s = h.Get()) s->LateUpdate();
  // Lists of canvases that are gone leave the overlay.
  for (auto it = m.lists.begin(); it != m.lists.end();) {
    bool live = false;
    for (auto& p : m.passes)
      if (p.canvas.id().index == it->first) live = true;
    if (live) {
      ++it;
    } else {
      Overlay2D::Remove(it->second.get());
      it = m.lists.erase(it);
    }
  }
  float screenH = static_cast<float>(Screen::height());
  for (auto& pass : m.passes) {
    Canvas* c = pass.canvas.Get();
    if (!c) continue;
    auto& list = m.lists[pass.canvas.id().index];
    if (!list) {
      list = std::make_unique<DrawList2D>();
      Overlay2D::Add(list.get());
    }
    list->Clear();
    list->layer = c->sortingOrder;
    UIDrawContext ctx;
    ctx.list = list.get();
    ctx.screenHeight = screenH;
    ctx.pixelsPerUnit = pass.scale;
    for (const Node& n : pass.nodes) {
      // Skips the graphics, the shadow and the focus ring of an invisible node. Its children have
      // nodes of their own and may still show if their group ignores its parents.
      if (n.alpha <= 0.0f) continue;
      ctx.alpha = n.alpha;
      // Found before the graphics are drawn, since each shadow goes under its graphic. With
      // several enabled shadows the last one is used.
      const Shadow* shadow = nullptr;
      for (auto& comp : n.go->components())
        if (!comp->destroyRequested() && comp->enabled() && (UiKindOf(comp.get()) & kShadow))
          shadow = static_cast<const Shadow*>(comp.get());
      for (auto& comp : n.go->components()) {
        if (comp->destroyRequested() || !comp->enabled() || !(UiKindOf(comp.get()) & kGraphic))
          continue;
        auto* g = static_cast<Graphic*>(comp.get());
        if (shadow) DrawShadow(*g, *shadow, ctx, n.rect);
        g->Populate(ctx, n.rect);
      }
      if (Selectable* f = m.padFocus.Get(); f && f->gameObject() == n.go)
        DrawFocusRing(ctx, n.rect);
    }
  }
}

// Null until the canvas has been drawn once. A canvas nested in an active one has no list of its
// own, as it is drawn into the outer list.
const DrawList2D* UISystem::DrawListOf(const Canvas* c) const {
  if (!c) return nullptr;
  auto it = impl_->lists.find(c->id().index);
  return it == impl_->lists.end() ? nullptr : it->second.get();
}

void UISystem::Render() {
  if (Engine::Get().options().headless) return;
  BuildDrawLists();
}

// The nodes hold raw pointers to the scene's objects and must not outlive them. Presses under way
// are dropped without any release events.
void UISystem::OnSceneUnloading() {
  impl_->passes.clear();
  impl_->pointers.clear();
  impl_->selected = nullptr;
  impl_->padFocus = nullptr;
}

// --- EventSystem ------------------------------------------------------------------------------

namespace {
// Null when there is no engine or no UI system; the EventSystem functions then answer as if there
// were no UI.
UISystem::Impl* CurrentUI() {
  if (!Engine::Exists()) return nullptr;
  auto* ui = Engine::Get().FindSystem<UISystem>();
  return ui ? &ui->impl() : nullptr;
}
}  // namespace

bool EventSystem::IsPointerOverUI(int pointerId) {
  UISystem::Impl* m = CurrentUI();
  if (!m) return false;
  // The id -1 asks about any pointer: tracked presses, the mouse and all touches.
  if (pointerId == -1) {
    for (auto& [id, t] : m->pointers)
      if (t.data.pressedGraphic.Get()) return true;
    if (Input::mousePresent() && m->Raycast({Input::mousePosition().x, Input::mousePosition().y}))
      return true;
    for (const Touch& t : Input::touches())
      if (m->Raycast(t.position)) return true;
    return false;
  }
  // A press that began on the UI keeps counting as over it, even after the finger has slid off.
  if (auto it = m->pointers.find(pointerId); it != m->pointers.end())
    if (it->second.data.pressedGraphic.Get()) return true;
  for (const Touch& t : Input::touches())
    if (t.fingerId == pointerId) return m->Raycast(t.position) != nullptr;
  return false;
}

// Uses the same tests as Raycast but goes on after the first hit, so the result runs from front to
// back.
std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<GameObject*> out;
  UISystem::Impl* m = CurrentUI();
  if (!m) return out;
  for (auto pit = m->passes.rbegin(); pit != m->passes.rend(); ++pit) {
    Vector2 p = screenPoint / pit->scale;
    for (auto it = pit->nodes.rbegin(); it != pit->nodes.rend(); ++it) {
      if (!it->hittable || !it->blocks) continue;
      const Rect& r = it->rect;
      if (r.width > 0 && r.height > 0 && p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y &&
          p.y <= r.y + r.height)
        if (GameObject* go = it->handle.Get()) out.push_back(go);
    }
  }
  return out;
}

GameObject* EventSystem::currentSelected() {
  UISystem::Impl* m = CurrentUI();
  return m ? m->selected.Get() : nullptr;
}

GameObject* EventSystem::padFocus() {
  UISystem::Impl* m = CurrentUI();
  Selectable* s = m ? m->padFocus.Get() : nullptr;
  return s ? s->gameObject() : nullptr;
}

// An object without a Selectable clears the focus, as null does. Navigate drops the new focus
// again if a tap could not reach the control.
void EventSystem::SetPadFocus(GameObject* go) {
  if (UISystem::Impl* m = CurrentUI()) m->padFocus = go ? go->GetComponent<Selectable>() : nullptr;
}

void EventSystem::SetSelected(GameObject* go) {
  UISystem::Impl* m = CurrentUI();
  if (!m) return;
  GameObject* old = m->selected.Get();
  if (old == go) return;
  // Changed before the old field is deactivated, so a call that comes back here already sees the
  // new selection.
  m->selected = go;
  if (old)
    if (auto* f = old->GetComponent<InputField>(); f && f->isFocused()) f->DeactivateInputField();
}

}  // namespace bs
