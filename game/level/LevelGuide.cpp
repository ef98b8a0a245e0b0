/*
 * Draws the wordless help over a level: a strip of three pictures for the current job, an arrow at
 * the screen edge towards an objective out of view, a pointing hand in the first house level, and
 * confetti with a certificate on a win. Attach creates the guide under the instruction box's
 * canvas and Build makes its pieces once, hidden. From then on Update reads the controller's
 * panels and current objective each frame and shows, hides and moves those pieces. Positions are
 * worked out in screen pixels and turned into canvas units at the end, while animation runs on
 * unscaled time so that it goes on when game time is stopped.
 */
#include "game/level/LevelGuide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/frontend/SettingsScreen.h"
#include "game/level/GSF_GameController.h"
#include "game/level/GameTutorial.h"
#include "game/level/LevelModes.h"
#include "game/tasks/DropOffItem.h"
#include "game/tasks/ParkingPoint.h"

namespace game {

namespace {

using bs::Vector2;

// Sizes in canvas units (a 1280 x 720 screen has one pixel a unit).
constexpr float kIcon = 64;
constexpr float kStripArrow = 34;
constexpr float kStripGap = 10;
constexpr float kEdgeArrow = 96;
// Distance from the screen edge to the arrow's centre. Half the arrow is 48 units and its nod adds
// up to 8, so 14 units stay free at the edge; a larger arrow needs a larger margin.
constexpr float kEdgeMargin = 70;
constexpr float kHand = 120;

const bs::Color kYellow{1.0f, 0.79f, 0.16f, 1};
const bs::Color kGreen{0.24f, 0.71f, 0.29f, 1};
const bs::Color kOrange{1.0f, 0.55f, 0.10f, 1};
const bs::Color kBlue{0.18f, 0.53f, 0.87f, 1};
const bs::Color kInk{0.11f, 0.21f, 0.34f, 1};
const std::array<bs::Color, 6> kConfettiColours{kYellow,
                                                kGreen,
                                                kOrange,
                                                kBlue,
                                                bs::Color{0.91f, 0.29f, 0.29f, 1},
                                                bs::Color{0.56f, 0.36f, 0.85f, 1}};

// Each piece gets its RectTransform here. Rect and the placing code fetch that component without a
// null test, so objects handed to them should be made through this function.
bs::GameObject* Child(bs::GameObject* parent, const char* name) {
  bs::GameObject* go = bs::Engine::Get().CreateGameObject(name, parent->scene());
  go->transform()->SetParent(parent->transform(), false);
  go->AddComponent<bs::RectTransform>();
  return go;
}

// Both anchors are set to one point, which makes sizeDelta the actual size, and the centred pivot
// makes the position that of the piece's middle. The default anchor is the parent's bottom-left
// corner.
bs::RectTransform* Rect(bs::GameObject* go, Vector2 size, Vector2 anchor = {0, 0},
                        Vector2 pos = {}) {
  auto* rt = go->GetComponent<bs::RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

bs::Image* Picture(bs::GameObject* go, const std::string& sprite, bs::Color c) {
  auto* img = go->AddComponent<bs::Image>();
  if (!sprite.empty()) img->sprite = bs::Sprite::Load(sprite);
  img->color = c;
  img->preserveAspect = true;
  img->raycastTarget = false;  // guides never take a tap meant for what lies under them
  return img;
}

// Asks about the whole hierarchy, so a panel that is switched on under a hidden parent counts as
// not shown.
bool Shown(const bs::Handle<bs::GameObject>& h) {
  bs::GameObject* go = h.Get();
  return go && go->activeInHierarchy();
}

// Compares with the object's own switch, not the hierarchy, and calls SetActive only on a change.
// That lets the update methods call it every frame without switching an object that is already
// right.
void SetShown(const bs::Handle<bs::GameObject>& h, bool on) {
  if (bs::GameObject* go = h.Get(); go && go->activeSelf() != on) go->SetActive(on);
}

// Looks at direct children only and returns the first with that name. A button or hints root moved
// one level deeper would no longer be found.
bs::GameObject* FindChild(bs::GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  bs::Transform* t = parent->transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
  return nullptr;
}

// A small steady generator, so every win's confetti falls the same way in tests and pictures.
struct Lcg {
  // The unsigned state wraps on overflow, which the generator relies on. Dropping the low 8 bits
  // leaves 24, which a float holds exactly, so Next gives values from 0 up to but not including 1.
  uint32_t s = 12345;
  float Next() {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
  }
};

// The camera the player looks through: the tagged main camera, or else the topmost camera that
// fills the screen (a minimap's small viewport is not where the child looks).
bs::Camera* ViewCamera() {
  // In the fallback the loop does not stop at the first match, so the last full-screen camera in
  // the list wins. The 0.99 limit allows for rounding in the viewport size.
  if (bs::Camera* c = bs::Camera::main()) return c;
  bs::Camera* view = nullptr;
  for (bs::Camera* c : bs::Camera::allCameras())
    if (c->rect.width >= 0.99f && c->rect.height >= 0.99f) view = c;
  return view;
}

// A mode points at its entry in the shared certificate array, so the addresses are compared and
// not the stored values. The index picks the picture file; -1 means the mode's certificate is not
// in the array, and no picture is added.
int CertificateIndex(const LevelMode& m) {
  for (size_t i = 0; i < PrefKeys::ModeCertificate.size(); ++i)
    if (m.certificate == &PrefKeys::ModeCertificate[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Returns null when the controller has no instruction box or the box is not under a canvas, and
// creates nothing in that case.
LevelGuide* LevelGuide::Attach(GSF_GameController& controller) {
  bs::GameObject* box = controller.instruction_Box.Get();
  bs::Canvas* canvas = box ? box->GetComponentInParent<bs::Canvas>() : nullptr;
  if (!canvas) return nullptr;
  bs::GameObject* root = Child(canvas->gameObject(), "LevelGuide");
  root->GetComponent<bs::RectTransform>()->StretchToParent();
  auto* guide = root->AddComponent<LevelGuide>();
  guide->controller_ = &controller;
  guide->canvas_ = canvas;
  guide->hints_ = FindChild(canvas->gameObject(), "Hints");
  const std::optional<Site> site = SelectedSite();
  guide->handLevel_ = site && *site == Site::House && GameManager::Instance().CurrentLevel == 1;
  // Remembers whether the certificate was already held when the level began. StartCelebration
  // compares against this, so a replay of a site that has its certificate does not show it again.
  if (const LevelMode* m = SelectedLevelMode()) guide->certificateBefore_ = m->certificate->Get();
  guide->Build(canvas);
  return guide;
}

void LevelGuide::Build(bs::Canvas* /*canvas*/) {
  bs::GameObject* root = gameObject();

  bs::GameObject* strip = Child(root, "PictureStrip");
  // Comes to 192 + 68 + 40 + 24 = 324 units: three icons, two arrows, four gaps and 12 units of
  // padding at each end.
  const float w = 3 * kIcon + 2 * kStripArrow + 4 * kStripGap + 24;
  Rect(strip, {w, kIcon + 16});
  Picture(strip, "sprites/panel.png", bs::Color{1, 1, 1, 0.9f})->type = bs::ImageType::Sliced;
  // Picture keeps the sprite's proportions, but the backing panel has to fill the whole 324 by 80
  // strip.
  strip->GetComponent<bs::Image>()->preserveAspect = false;
  // x is the centre of the next icon at the top of the loop and its right-hand edge plus a gap
  // after the first step. The icons land at -118, 0 and 118 and the arrows at -59 and 59, so the
  // strip is even about its middle.
  float x = -w / 2 + 12 + kIcon / 2;
  for (int i = 0; i < 3; ++i) {
    bs::GameObject* icon = Child(strip, ("Icon" + std::to_string(i)).c_str());
    Rect(icon, {kIcon, kIcon}, {0.5f, 0.5f}, {x, 0});
    stripIcons_.push_back(Picture(icon, "", bs::Color::white()));
    x += kIcon / 2 + kStripGap;
    if (i < 2) {
      bs::GameObject* a = Child(strip, ("Then" + std::to_string(i)).c_str());
      Rect(a, {kStripArrow, kStripArrow}, {0.5f, 0.5f}, {x + kStripArrow / 2, 0});
      Picture(a, "sprites/arrow_right.png", kInk);
      x += kStripArrow + kStripGap + kIcon / 2;
    }
  }
  strip->SetActive(false);
  strip_ = strip;

  bs::GameObject* arrow = Child(root, "EdgeArrow");
  Rect(arrow, {kEdgeArrow, kEdgeArrow});
  Picture(arrow, "sprites/arrow_right.png", kYellow);
  arrow->SetActive(false);
  arrow_ = arrow;

  bs::GameObject* confetti = Child(root, "Confetti");
  confetti->GetComponent<bs::RectTransform>()->StretchToParent();
  Lcg rng;
  for (int i = 0; i < kConfettiPieces; ++i) {
    bs::GameObject* piece = Child(confetti, "Piece");
    // Pieces are 18 to 34 units high and 0.6 to 1.6 times as wide. The order of the draws matters:
    // one more or one fewer call to Next changes every later piece.
    const float s = 18 + 16 * rng.Next();
    Rect(piece, {s * (0.6f + rng.Next()), s});
    Picture(piece, "sprites/confetti.png",
            kConfettiColours[static_cast<size_t>(i) % kConfettiColours.size()])
        ->preserveAspect = false;
    // Drifts up to 80 units a second to either side and falls at 220 to 480. Speeds are stored in
    // the order of the children, and UpdateCelebration pairs the two by index.
    confettiVelocity_.push_back({(rng.Next() - 0.5f) * 160.0f, -(220.0f + 260.0f * rng.Next())});
  }
  confetti->SetActive(false);
  confetti_ = confetti;

  bs::GameObject* cert = Child(root, "Certificate");
  Rect(cert, {210, 160}, {0.5f, 0.5f}, {335, 175});
  if (const LevelMode* m = SelectedLevelMode()) {
    const int index = CertificateIndex(*m);
    if (index >= 0)
      Picture(cert, "sprites/frontend/certificate" + std::to_string(index) + ".png",
              bs::Color::white());
  }
  cert->SetActive(false);
  certificate_ = cert;

  bs::GameObject* hand = Child(root, "Hand");
  Rect(hand, {kHand, kHand});
  Picture(hand, "sprites/hand.png", bs::Color::white());
  hand->SetActive(false);
  hand_ = hand;
}

bool LevelGuide::arrowShown() const {
  return Shown(arrow_);
}
bool LevelGuide::stripShown() const {
  return Shown(strip_);
}
bool LevelGuide::handShown() const {
  return Shown(hand_);
}
bool LevelGuide::certificateShown() const {
  return Shown(certificate_);
}

std::vector<std::string> LevelGuide::stripPictures() const {
  std::vector<std::string> out;
  for (const auto& h : stripIcons_)
    if (bs::Image* img = h.Get()) out.push_back(img->sprite.name());
  return out;
}

// Includes loading screens and the settings screen as well as the level's own dialogs. With the
// controller gone it answers false, but DriveButtonsShown does too, so the guides still count the
// view as not clear.
bool LevelGuide::AnyCardShown() const {
  GSF_GameController* c = controller_.Get();
  if (!c) return false;
  const Game_Dialogues& e = c->Game_Elements;
  using Panels = std::initializer_list<const bs::Handle<bs::GameObject>*>;
  for (const bs::Handle<bs::GameObject>* h :
       Panels{&c->instruction_Box, &c->helpBox, &c->storyDialog, &c->LoadingScreen, &e.PauseMenu,
              &e.GameExit, &e.LevelComplete, &e.LevelFailed, &e.HelpScreen, &e.LoadingScreen})
    if (Shown(*h)) return true;
  return SettingsScreen::Shown() != nullptr;
}

bool LevelGuide::DriveButtonsShown() const {
  GSF_GameController* c = controller_.Get();
  if (!c) return false;
  for (const bs::Handle<bs::GameObject>* h :
       {&c->simpleControls, &c->cranControls, &c->excavatorController, &c->grinderControls,
        &c->painterControls})
    if (Shown(*h)) return true;
  return false;
}

void LevelGuide::Update() {
  time_ += bs::Time::unscaledDeltaTime();
  // Stored before the other steps because UpdateHand reads it later in the same frame.
  covered_ = AnyCardShown();
  // A build show takes the drive buttons away while it frames what was built: the banner of
  // the job just done and the arrow to it would only be in the way.
  const bool clear = !covered_ && DriveButtonsShown();
  // Must come before UpdateStrip: ShownHint finds a banner only while the hints root is active, so
  // the strip would otherwise lag a frame behind when the view clears.
  UpdateBanners(clear);
  UpdateStrip(clear);
  UpdateArrow(clear);
  UpdateHand();
  UpdateCelebration(bs::Time::unscaledDeltaTime());
}

void LevelGuide::UpdateBanners(bool clear) {
  SetShown(hints_, clear);
}

bs::GameObject* LevelGuide::ShownHint() const {
  bs::GameObject* hints = hints_.Get();
  if (!hints || !hints->activeInHierarchy()) return nullptr;
  // The site's banners sit one level down, under the site's own hints root.
  for (bs::GameObject* site = hints; site;) {
    bs::Transform* t = site->transform();
    bs::GameObject* next = nullptr;
    for (int i = 0; i < t->childCount(); ++i) {
      bs::GameObject* g = t->GetChild(i)->gameObject();
      if (!g->activeInHierarchy()) continue;
      if (g->GetComponent<bs::Image>()) return g;
      next = g;
    }
    site = next;
  }
  return nullptr;
}

void LevelGuide::UpdateStrip(bool clear) {
  GSF_GameController* c = controller_.Get();
  bs::GameObject* target = c ? c->currentObj.Get() : nullptr;
  bs::GameObject* banner = clear ? ShownHint() : nullptr;
  // A job of reading and tapping (the first level's tips) has no place to show.
  if (!banner || !target || !target->activeInHierarchy() || target->GetComponent<GameTutorial>()) {
    SetShown(strip_, false);
    return;
  }
  // The machine of the level, the place the job waits at, and what to do there.
  std::string vehicle = "sprites/icon_truck.png";
  bs::Color vehicleColour = kBlue;
  // The machine is told apart by its object's name, so an excavator whose name lacks "Excavator"
  // gets the truck picture, as does a level with no vehicle set.
  if (bs::GameObject* p = c->PlayerMain.Get();
      p && p->name().find("Excavator") != std::string::npos) {
    vehicle = "sprites/icon_excavator.png";
    vehicleColour = kOrange;
  }
  std::string place = "sprites/icon_zone.png", action = "sprites/icon_check.png";
  bs::Color placeColour = kGreen;
  // A parking point has to sit on the objective itself, while drop-off items are searched for
  // among its children too. An objective with both is shown as parking, and one with neither gets
  // the zone and the check mark.
  if (target->GetComponent<ParkingPoint>()) {
    place = "sprites/icon_spot.png";
    placeColour = kYellow;
    action = "sprites/icon_park.png";
  } else if (!target->GetComponentsInChildren<DropOffItem>().empty()) {
    action = "sprites/icon_unload.png";
  }
  const std::array<std::pair<std::string, bs::Color>, 3> pictures{
      {{vehicle, vehicleColour}, {place, placeColour}, {action, kInk}}};
  for (size_t i = 0; i < stripIcons_.size() && i < pictures.size(); ++i)
    if (bs::Image* img = stripIcons_[i].Get()) {
      // This runs every frame, so the sprite is loaded only when its name differs from the one in
      // place.
      if (img->sprite.name() != pictures[i].first)
        img->sprite = bs::Sprite::Load(pictures[i].first);
      img->color = pictures[i].second;
    }
  SetShown(strip_, true);
  // Under the banner, centred on it.
  bs::Rect r = banner->GetComponent<bs::RectTransform>()->screenRect();
  bs::Canvas* canvas = canvas_.Get();
  const float scale = canvas ? canvas->ComputeScaleFactor() : 1.0f;
  // The strip's centre goes 48 units below the banner's lower edge. Half of its 80-unit height is
  // 40, which leaves a gap of 8 units, scaled to pixels like the rest.
  PlaceAtScreenPoint(strip_.Get()->GetComponent<bs::RectTransform>(),
                     {r.x + r.width / 2, r.y - (kIcon / 2 + 16) * scale});
}

// Converts pixels from the screen's bottom-left corner into canvas units: at a scale of 1.5, pixel
// 960 becomes 640. The anchors are moved to that corner so the result is measured from it, which
// holds because the parents are stretched over the canvas. The lower limit on the scale avoids a
// division by zero.
void LevelGuide::PlaceAtScreenPoint(bs::RectTransform* rt, Vector2 px) const {
  bs::Canvas* canvas = canvas_.Get();
  const float scale = canvas ? std::max(0.01f, canvas->ComputeScaleFactor()) : 1.0f;
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = {px.x / scale, px.y / scale};
}

void LevelGuide::UpdateArrow(bool clear) {
  GSF_GameController* c = controller_.Get();
  bs::GameObject* target = c ? c->currentObj.Get() : nullptr;
  bs::Camera* cam = ViewCamera();
  if (!clear || !target || !target->activeInHierarchy() || !cam) {
    SetShown(arrow_, false);
    return;
  }
  const float W = static_cast<float>(bs::Screen::width());
  const float H = static_cast<float>(bs::Screen::height());
  const bs::Vector3 p =
      cam->WorldToScreenPoint(target->transform()->position() + bs::Vector3{0, 1.5f, 0});
  // A point behind the camera can still project inside the screen's width and height, so the depth
  // has to be positive as well.
  const bool onScreen = p.z > 0 && p.x >= 0 && p.x <= W && p.y >= 0 && p.y <= H;
  if (onScreen) {
    SetShown(arrow_, false);
    return;
  }
  bs::Canvas* canvas = canvas_.Get();
  const float scale = canvas ? canvas->ComputeScaleFactor() : 1.0f;
  const float m = kEdgeMargin * scale;
  Vector2 d{p.x - W / 2, p.y - H / 2};
  if (p.z <= 0) d = {-d.x, -d.y};  // behind the camera: the way to turn is the other way
  // With the objective straight behind, there is no direction to follow, so the arrow points down.
  // It also keeps at least one part of d large enough for the division below.
  if (std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f) d = {0, -1};
  const float hx = std::max(1.0f, W / 2 - m), hy = std::max(1.0f, H / 2 - m);
  // Stretches d until it meets the nearer side of the margin frame. On a 1280 by 720 screen at
  // scale 1 the frame reaches 570 and 290 from the middle; an objective 1000 to the right gives t
  // = 0.57 and puts the arrow at (1210, 360). The huge fallback takes an axis with no movement out
  // of the choice.
  const float t = std::min(std::abs(d.x) > 1e-3f ? hx / std::abs(d.x) : 1e9f,
                           std::abs(d.y) > 1e-3f ? hy / std::abs(d.y) : 1e9f);
  // True when the left or right side is met first. It compares the two ratios by
  // cross-multiplying, so a zero in d needs no special case.
  const bool sideways = std::abs(d.x) * hy >= std::abs(d.y) * hx;
  const char* sprite = sideways ? (d.x > 0 ? "sprites/arrow_right.png" : "sprites/arrow_left.png")
                                : (d.y > 0 ? "sprites/arrow_up.png" : "sprites/arrow_down.png");
  bs::Image* img = arrow_.Get()->GetComponent<bs::Image>();
  if (img->sprite.name() != sprite) img->sprite = bs::Sprite::Load(sprite);
  // It nods towards the objective, so a child's eye catches it.
  const float nod = std::sin(time_ * 6.0f) * 8.0f * scale;
  Vector2 at{W / 2 + d.x * t, H / 2 + d.y * t};
  if (sideways)
    at.x += d.x > 0 ? nod : -nod;
  else
    at.y += d.y > 0 ? nod : -nod;
  SetShown(arrow_, true);
  PlaceAtScreenPoint(arrow_.Get()->GetComponent<bs::RectTransform>(), at);
}

void LevelGuide::UpdateHand() {
  GSF_GameController* c = controller_.Get();
  handTarget_ = 0;
  if (handLevel_ && c) {
    const bool boxUp = Shown(c->instruction_Box);
    // The lesson moves on once, when the instruction box is first seen closed. The short wait at
    // the start keeps a box that has not opened yet from being taken for one already dismissed.
    if (!goPressed_ && !boxUp && time_ > 0.1f) {
      goPressed_ = true;
      driveHintLeft_ = kDriveHintSeconds;
    }
    bs::GameObject* target = nullptr;
    if (!goPressed_ && Shown(c->cancelInsBtn)) {
      target = c->cancelInsBtn.Get();
      handTarget_ = 1;
    } else if (goPressed_ && driveHintLeft_ > 0) {
      // Counts in game time, unlike the animation, so the hint does not run out while the game is
      // paused.
      driveHintLeft_ -= bs::Time::deltaTime();
      // The first press of the drive button (or a key or stick) is the lesson learnt.
      if (bs::VirtualInput::GetButton("Forward") || bs::Input::GetAxis("Vertical") > 0.1f)
        driveHintLeft_ = 0;
      bs::GameObject* forward = FindChild(c->simpleControls.Get(), "Forward");
      // Under a card the hand hides but the hint stays pending, and it returns if time is left
      // when the card closes.
      if (driveHintLeft_ > 0 && !covered_ && forward && forward->activeInHierarchy()) {
        target = forward;
        handTarget_ = 2;
      }
    }
    if (target) {
      bs::Rect r = target->GetComponent<bs::RectTransform>()->screenRect();
      bs::Canvas* canvas = canvas_.Get();
      const float scale = canvas ? canvas->ComputeScaleFactor() : 1.0f;
      // Swings between 0 and 18 units and never goes negative, so the hand dips away from the
      // button and comes back without passing its resting place.
      const float bob = (std::sin(time_ * 5.0f) * 0.5f + 0.5f) * 18.0f * scale;
      PlaceAtScreenPoint(
          hand_.Get()->GetComponent<bs::RectTransform>(),
          {r.x + r.width / 2 + 10 * scale, r.y + r.height * 0.35f - kHand * 0.45f * scale - bob});
    }
  }
  SetShown(hand_, handTarget_ != 0);
}

void LevelGuide::StartCelebration() {
  confettiLeft_ = kConfettiSeconds;
  bs::GameObject* root = confetti_.Get();
  if (!root) return;
  const float W = static_cast<float>(bs::Screen::width());
  const float H = static_cast<float>(bs::Screen::height());
  // A new generator on each call gives the same starting places for every win. Pieces begin
  // between the top edge and 0.6 of a screen height above it, so they enter over time and not all
  // at once.
  Lcg rng;
  bs::Transform* t = root->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    auto* rt = t->GetChild(i)->gameObject()->GetComponent<bs::RectTransform>();
    PlaceAtScreenPoint(rt, {W * rng.Next(), H * (1.0f + 0.6f * rng.Next())});
  }
  root->SetActive(true);
  // The site's certificate comes with the win that earned it.
  if (const LevelMode* m = SelectedLevelMode(); m && !certificateBefore_ && m->certificate->Get())
    SetShown(certificate_, true);
}

void LevelGuide::UpdateCelebration(float dt) {
  GSF_GameController* c = controller_.Get();
  const bool won = c && Shown(c->Game_Elements.LevelComplete);
  // Starts only on the frame the win panel appears. Without the remembered state the confetti
  // would be put back at the top on every frame the panel is up.
  if (won && !wasWon_) StartCelebration();
  wasWon_ = won;
  if (!won) SetShown(certificate_, false);
  if (confettiLeft_ <= 0) return;
  confettiLeft_ -= dt;
  bs::GameObject* root = confetti_.Get();
  if (!root) return;
  // Closing the win panel ends the confetti early, and clearing the time left makes later frames
  // return before touching the pieces.
  if (confettiLeft_ <= 0 || !won) {
    confettiLeft_ = 0;
    root->SetActive(false);
    return;
  }
  bs::Transform* t = root->transform();
  for (int i = 0; i < t->childCount() && i < static_cast<int>(confettiVelocity_.size()); ++i) {
    auto* rt = t->GetChild(i)->gameObject()->GetComponent<bs::RectTransform>();
    const Vector2 v = confettiVelocity_[static_cast<size_t>(i)];
    // The index shifts the phase, so neighbouring pieces sway out of step by up to 40 units a
    // second.
    const float sway = std::sin(time_ * 3.0f + static_cast<float>(i)) * 40.0f;
    rt->anchoredPosition.x += (v.x + sway) * dt;
    rt->anchoredPosition.y += v.y * dt;
  }
}

BS_REGISTER_COMPONENT(LevelGuide) {
  r.Base<bs::Behaviour>();
}

}  // namespace game
