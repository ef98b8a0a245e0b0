// The minimap: a second, top-down orthographic camera over the tracked player, drawn into a
// small square in a corner of the screen, with an icon for every MinimapMarker and an arrow
// for the player on top.
#pragma once

#include <vector>

#include "engine/minimap/MinimapMarker.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace bs {

class Camera;
class RectTransform;

class Transform;

enum class MinimapCorner { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3 };

class MinimapController : public Behaviour {
  BS_COMPONENT(MinimapController)

 public:
  MinimapController();
  ~MinimapController() override;

  Handle<Transform> player;
  float viewHeight = 60.0f;   // camera height above the player
  float worldRadius = 35.0f;  // world units from the map's centre to its top edge
  // Where the map goes: this UI rectangle when it is set and laid out, otherwise a square of
  // `size` pixels in `corner`.
  Handle<RectTransform> frame;
  MinimapCorner corner = MinimapCorner::TopRight;
  float size = 200.0f;            // edge of the square, pixels
  float margin = 16.0f;           // from the screen edges, pixels
  bool rotateWithPlayer = false;  // false: north (+Z) is up
  int cullingMask = -1;
  Color backgroundColor{0.36f, 0.52f, 0.30f, 1.0f};
  Color playerColor{0.2f, 0.6f, 1.0f, 1.0f};
  Color frameColor{1.0f, 1.0f, 1.0f, 0.9f};
  // Just under the canvases (sorting order 0 and up), so pause and outcome panels cover the
  // map's frame and markers as they cover its picture; the fader stays on top of all.
  int layer = -1;

  void SetPlayer(Transform* t) { player = t; }
  // The first minimap of the scene.
  static MinimapController* Instance();

  // What the last frame drew, in screen pixels from the top-left corner.
  struct Icon {
    Handle<MinimapMarker> marker;  // empty for the player's arrow
    Vector2 position;
    bool onBorder = false;
  };
  const std::vector<Icon>& icons() const { return icons_; }
  // The map's rectangle on the screen, pixels from the top-left corner.
  Rect screenRect() const;
  // Where a world point falls on the map (pixels, top-left origin), before border clamping.
  Vector2 WorldToMap(const Vector3& world) const;
  Camera* mapCamera() const;

  void Start() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureCamera();
  void Rebuild();
  float ViewYaw() const;

  Handle<GameObject> cameraObject_;
  std::vector<Icon> icons_;
  DrawList2D list_;
  bool listed_ = false;
};

}  // namespace bs
