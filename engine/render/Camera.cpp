/*
 * Keeps a process-wide list of enabled cameras and converts points between world, viewport and
 * screen space. Enabling adds a camera to the list and disabling or destroying removes it; the
 * static queries read that list. World points pass through the view matrix, the projection and
 * then the pixel rectangle; the way back interpolates between points on the near and far planes.
 * The near and far limits are worked out in three methods and must stay equal for both directions
 * to agree.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/data/Registry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bs {

namespace {
// Non-owning pointers, in the order the cameras were enabled.
std::vector<Camera*>& EnabledList() {
  static std::vector<Camera*> list;
  return list;
}

// Our camera space looks down +Z; GL's looks down -Z. Mirroring Z between them keeps the
// picture the same way round (and the triangle winding as seen on screen).
Matrix4x4 FlipZ() {
  Matrix4x4 f;
  f.m[2][2] = -1;
  return f;
}
}  // namespace

void Camera::OnEnable() {
  if (Engine::Exists()) Engine::Get().GetSystem<RenderSystem>();
  auto& l = EnabledList();
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Camera::OnDisable() {
  auto& l = EnabledList();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

Camera::~Camera() {
  // Unlists the camera even if it was never disabled, so the list holds no dangling pointer; a
  // second removal does nothing.
  Camera::OnDisable();
}

// Searches in enabling order, not by depth.
Camera* Camera::main() {
  for (Camera* c : EnabledList())
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : EnabledList())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // Stable, so cameras of equal depth keep their enabling order.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  Rect r = rect;
  // The edges are clamped, not the size: x 0.75 with width 0.5 ends at 1, so on a 1920 pixel wide
  // screen it gives x 1440 and width 480.
  float x0 = Mathf::Clamp01(r.x), y0 = Mathf::Clamp01(r.y);
  float x1 = Mathf::Clamp01(r.x + r.width), y1 = Mathf::Clamp01(r.y + r.height);
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

void Camera::SetScreenRectTopLeft(const Rect& px) {
  float w = static_cast<float>(std::max(1, Screen::width()));
  float h = static_cast<float>(std::max(1, Screen::height()));
  // The bottom edge becomes y: on a 1080 high screen, y 0 with height 270 gives (1080 - 270) /
  // 1080 = 0.75.
  rect = {px.x / w, (h - (px.y + px.height)) / h, px.width / w, px.height / h};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The object's scale is left out, so scaling a camera does not distort its view.
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  float n = std::max(nearClipPlane, 1e-4f);
  float f = std::max(farClipPlane, n + 1e-3f);
  Matrix4x4 p;
  if (orthographic) {
    float hh = orthographicSize, hw = orthographicSize * aspect();
    p = Matrix4x4::Ortho(-hw, hw, -hh, hh, n, f);
  } else {
    p = Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, 0.01f, 179.0f), aspect(), n, f);
  }
  return p * FlipZ();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector3 cam = worldToCameraMatrix().MultiplyPoint3x4(world);
  Vector4 clip = projectionMatrix() * Vector4{cam.x, cam.y, cam.z, 1};
  // Keeps the division finite for a point level with a perspective camera.
  if (std::fabs(clip.w) < 1e-12f) clip.w = 1e-12f;
  return {(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, cam.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  Vector3 v = WorldToViewportPoint(world);
  Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  // Points at near and far depth through this viewport position; camera-space depth is
  // linear along the segment for both projections.
  Matrix4x4 inv = (projectionMatrix() * worldToCameraMatrix()).inverse();
  float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
  Vector3 nearP = inv.MultiplyPoint({nx, ny, -1});
  Vector3 farP = inv.MultiplyPoint({nx, ny, 1});
  float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
  // Near 0.3, far 1000 and z 10 give 9.7 / 999.7, about 0.0097; a z outside the planes
  // extrapolates.
  return Vector3::LerpUnclamped(nearP, farP, (v.z - n) / (f - n));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
  Rect p = pixelRect();
  // An empty viewport gives 0 instead of dividing by zero.
  return ViewportToWorldPoint(
      {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z});
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
  // The ray starts on the near plane, not at the camera, and v.z is not used.
  Vector3 a = ViewportToWorldPoint({v.x, v.y, n});
  Vector3 b = ViewportToWorldPoint({v.x, v.y, f});
  return {a, (b - a).normalized()};
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
  Rect p = pixelRect();
  return ViewportPointToRay(
      {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, 0});
}

Vector2 Camera::ScreenToTopLeft(Vector2 p) {
  return {p.x, static_cast<float>(Screen::height()) - p.y};
}

BS_REGISTER_ENUM(CameraClearFlags, {{"Skybox", CameraClearFlags::Skybox},
                                    {"SolidColor", CameraClearFlags::SolidColor},
                                    {"Color", CameraClearFlags::SolidColor},
                                    {"Depth", CameraClearFlags::Depth},
                                    {"Nothing", CameraClearFlags::Nothing}});

BS_REGISTER_COMPONENT(Camera) {
  r.Field("fieldOfView", &Camera::fieldOfView);
  r.Field("nearClipPlane", &Camera::nearClipPlane);
  r.Field("farClipPlane", &Camera::farClipPlane);
  r.Field("depth", &Camera::depth);
  r.Field("rect", &Camera::rect);
  r.Field("clearFlags", &Camera::clearFlags);
  r.Field("backgroundColor", &Camera::backgroundColor);
  r.Field("orthographic", &Camera::orthographic);
  r.Field("orthographicSize", &Camera::orthographicSize);
  r.Field("cullingMask", &Camera::cullingMask);
}

}  // namespace bs
