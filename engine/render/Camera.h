// Cameras. Every enabled camera on an active object draws each frame, in order of `depth`
// (lowest first), into its viewport; a higher camera with a small viewport makes a minimap
// or picture-in-picture over the main view.
//
// Screen points (ScreenPointToRay, WorldToScreenPoint) are in pixels with the origin at the
// bottom-left corner and y up, like pointer positions in the common engines; z is the
// distance in front of the camera. Draw2D works top-left; ScreenToTopLeft converts.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
  BS_COMPONENT(Camera)

 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  // Normalised viewport: x, y from the bottom-left corner, width and height in 0..1.
  Rect rect{0, 0, 1, 1};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  int cullingMask = -1;           // layers drawn

  // The enabled camera tagged "MainCamera" (the first one found); null when there is none.
  static Camera* main();
  // Enabled cameras on active objects, sorted by depth.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  // Viewport in screen pixels (bottom-left origin).
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;
  // Places the viewport on a screen rectangle given top-left (the UI's pixels).
  void SetScreenRectTopLeft(const Rect& pixels);

  Ray ScreenPointToRay(const Vector3& screenPoint) const;
  Ray ScreenPointToRay(const Vector2& p) const { return ScreenPointToRay(Vector3{p.x, p.y, 0}); }
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  // The view matrix in our left-handed camera space (+Z forward), and the GL clip matrix
  // that takes that space to the screen.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  static Vector2 ScreenToTopLeft(Vector2 p);

  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;
};

}  // namespace bs
