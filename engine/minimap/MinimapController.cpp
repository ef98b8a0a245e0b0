/*
 * Draws the minimap by aiming a child camera down at the player and laying a 2D list of frame,
 * marker icons and player arrow over its picture. Each LateUpdate places the camera, projects the
 * active markers into icons_ and then has Rebuild turn those into list_. The camera, WorldToMap
 * and the arrow share ViewYaw and screenRect, so picture and icons stay aligned. Overlay2D holds a
 * pointer to list_, so the list is registered while enabled and must be removed before the object
 * dies.
 */
#include "engine/minimap/MinimapController.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace bs {

BS_REGISTER_COMPONENT(MinimapController) {
  r.Field("player", &MinimapController::player);
  r.Field("viewHeight", &MinimapController::viewHeight);
  r.Field("worldRadius", &MinimapController::worldRadius);
  r.Field("frame", &MinimapController::frame);
  r.Field("corner", &MinimapController::corner);
  r.Field("size", &MinimapController::size);
  r.Field("margin", &MinimapController::margin);
  r.Field("rotateWithPlayer", &MinimapController::rotateWithPlayer);
  r.Field("cullingMask", &MinimapController::cullingMask);
  r.Field("backgroundColor", &MinimapController::backgroundColor);
  r.Field("playerColor", &MinimapController::playerColor);
  r.Field("frameColor", &MinimapController::frameColor);
  r.Field("layer", &MinimapController::layer);
}

BS_REGISTER_ENUM(MinimapCorner, {{"TopRight", MinimapCorner::TopRight},
                                 {"TopLeft", MinimapCorner::TopLeft},
                                 {"BottomRight", MinimapCorner::BottomRight},
                                 {"BottomLeft", MinimapCorner::BottomLeft}});

MinimapController::MinimapController() = default;

// Covers destruction while still listed, which would leave Overlay2D pointing at a dead member.
MinimapController::~MinimapController() {
  if (listed_) Overlay2D::Remove(&list_);
}

MinimapController* MinimapController::Instance() {
  return Engine::Get().FindObjectOfType<MinimapController>();
}

Rect MinimapController::screenRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (RectTransform* f = frame.Get(); f && f->canvas() && f->isActiveAndEnabled()) {
    Rect b = f->screenRect();  // bottom-left origin
    // Flips to a top-left origin: on a screen 1080 high, a frame at y 800 with height 200 gets y
    // 1080 - 1000 = 80.
    return Rect{b.x, h - (b.y + b.height), b.width, b.height};
  }
  // Never larger than the screen's short side: a tiny window still shows the whole map.
  float s = std::min({size, w - 2 * margin, h - 2 * margin});
  // Margins wider than the window would make the edge negative; at 0 Rebuild draws nothing.
  s = std::max(s, 0.0f);
  bool right = corner == MinimapCorner::TopRight || corner == MinimapCorner::BottomRight;
  bool top = corner == MinimapCorner::TopRight || corner == MinimapCorner::TopLeft;
  // With the default size and margin on a 1920x1080 screen, TopRight gives x = 1920 - 16 - 200 =
  // 1704 and y = 16.
  return Rect{right ? w - margin - s : margin, top ? margin : h - margin - s, s, s};
}

float MinimapController::ViewYaw() const {
  Transform* p = player.Get();
  return rotateWithPlayer && p ? p->eulerAngles().y : 0.0f;
}

Vector2 MinimapController::WorldToMap(const Vector3& world) const {
  Rect r = screenRect();
  Vector3 centre = player ? player->position() : transform()->position();
  Vector3 d = world - centre;
  // Into the map's frame: turn the offset so that the view's forward points up the screen.
  Vector3 local = Quaternion::Euler(0, -ViewYaw(), 0) * Vector3{d.x, 0, d.z};
  // The orthographic camera shows worldRadius above and below the centre.
  float scale = worldRadius > 0 ? (r.height * 0.5f) / worldRadius : 0.0f;
  Vector2 c = r.center();
  // Screen y grows downwards, so forward is subtracted. With radius 35 and a map 200 high the
  // scale is 100 / 35, so a point 7 units north of the centre lands 20 pixels above it when the
  // yaw is 0.
  return {c.x + local.x * scale, c.y - local.z * scale};
}

Camera* MinimapController::mapCamera() const {
  GameObject* go = cameraObject_.Get();
  return go ? go->GetComponent<Camera>() : nullptr;
}

void MinimapController::EnsureCamera() {
  // Lets both Start and LateUpdate call this without making a second camera.
  if (cameraObject_) return;
  GameObject* go = Engine::Get().CreateGameObject("MinimapCamera", gameObject()->scene());
  go->transform()->SetParent(transform(), false);
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->depth = 50;
  cameraObject_ = go;
}

void MinimapController::Start() {
  EnsureCamera();
}

void MinimapController::OnEnable() {
  // OnEnable and OnDisable keep listed_ in step with Overlay2D, so the list is never added twice.
  // On the first enable there is no camera yet; EnsureCamera makes it later.
  if (!listed_) {
    Overlay2D::Add(&list_);
    listed_ = true;
  }
  if (GameObject* go = cameraObject_.Get()) go->SetActive(true);
}

void MinimapController::OnDisable() {
  if (listed_) {
    Overlay2D::Remove(&list_);
    listed_ = false;
  }
  list_.Clear();
  icons_.clear();
  if (GameObject* go = cameraObject_.Get()) go->SetActive(false);
}

void MinimapController::LateUpdate() {
  EnsureCamera();
  Rect r = screenRect();
  if (Camera* cam = mapCamera()) {
    Vector3 centre = player ? player->position() : transform()->position();
    // A pitch of 90 looks straight down, and the yaw then decides which world direction is up on
    // the map. The settings below are copied every frame, so changed fields show without a
    // restart.
    cam->transform()->SetPositionAndRotation(centre + Vector3::up() * viewHeight,
                                             Quaternion::Euler(90, ViewYaw(), 0));
    cam->orthographic = true;
    cam->orthographicSize = worldRadius;
    cam->nearClipPlane = 0.3f;
    // The range grows with the height: at 60 the far plane is 220 away, which reaches 160 units
    // below the player.
    cam->farClipPlane = viewHeight * 2 + 100;
    cam->cullingMask = cullingMask;
    cam->backgroundColor = backgroundColor;
    cam->SetScreenRectTopLeft(r);
  }

  icons_.clear();
  float inset = 6.0f;
  for (MinimapMarker* m : MinimapMarker::Active()) {
    if (!m->isActiveAndEnabled() || m->destroyRequested()) continue;
    Vector2 p = WorldToMap(m->transform()->position());
    bool inside = p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
    if (!inside && !m->clampToBorder) continue;
    Icon icon;
    icon.marker = m;
    if (!inside) {
      // Along the line from the centre, so the border icon points the way to the object.
      Vector2 c = r.center();
      Vector2 d = p - c;
      float halfW = std::max(r.width * 0.5f - inset, 0.0f);
      float halfH = std::max(r.height * 0.5f - inset, 0.0f);
      // Scales the offset until it meets the nearer border. In a 200 pixel square the half size
      // less the inset is 94, so an offset of (300, 150) gets k = 94 / 300 and ends at (94, 47). A
      // zero offset on one axis gives INFINITY, leaving the other axis to decide.
      float k = std::min(std::fabs(d.x) > 0 ? halfW / std::fabs(d.x) : INFINITY,
                         std::fabs(d.y) > 0 ? halfH / std::fabs(d.y) : INFINITY);
      p = c + d * k;
      icon.onBorder = true;
    }
    icon.position = p;
    icons_.push_back(icon);
  }
  // Added last so the arrow lies over the markers; its empty marker handle sends Rebuild to the
  // arrow code.
  if (player) icons_.push_back(Icon{{}, WorldToMap(player->position()), false});
  Rebuild();
}

void MinimapController::Rebuild() {
  list_.Clear();
  list_.layer = layer;
  Rect r = screenRect();
  if (r.width <= 0) return;
  // A thin frame round the camera's picture.
  float f = 3.0f;
  list_.AddQuad(nullptr, {r.x - f, r.y - f, r.width + 2 * f, f}, frameColor);
  list_.AddQuad(nullptr, {r.x - f, r.yMax(), r.width + 2 * f, f}, frameColor);
  list_.AddQuad(nullptr, {r.x - f, r.y, f, r.height}, frameColor);
  list_.AddQuad(nullptr, {r.xMax(), r.y, f, r.height}, frameColor);
  // The clip starts after the frame, which lies outside r and would be cut away; icons near the
  // edge are trimmed to the map.
  list_.PushClip(r);
  for (const Icon& icon : icons_) {
    if (MinimapMarker* m = icon.marker.Get()) {
      float s = m->size;
      list_.AddQuad(nullptr, {icon.position.x - s * 0.5f, icon.position.y - s * 0.5f, s, s},
                    m->color);
      continue;
    }
    // The player's arrow points the way the player faces on the map.
    Transform* p = player.Get();
    if (!p) continue;
    float yaw = (p->eulerAngles().y - ViewYaw()) * Mathf::Deg2Rad;
    // At yaw 0 fwd is (0, -1), up the screen, and side is (1, 0); at 90 fwd is (1, 0), to the
    // right. With rotateWithPlayer the two yaws cancel and the arrow stays upright.
    Vector2 fwd{std::sin(yaw), -std::cos(yaw)}, side{-fwd.y, fwd.x};
    float s = 9.0f;
    // The tip lies 12.6 pixels ahead of the position, and the two tail corners 9 behind and 9 to
    // each side.
    Vertex2D v[3] = {{icon.position + fwd * (s * 1.4f), {}, playerColor},
                     {icon.position - fwd * s + side * s, {}, playerColor},
                     {icon.position - fwd * s - side * s, {}, playerColor}};
    list_.AddTriangles(nullptr, v, 3);
  }
  list_.PopClip();
}

}  // namespace bs
