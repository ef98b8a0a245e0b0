// Marks an object on the minimap. Remove the component (Destroy it) and the icon goes; the
// object itself stays in the world.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

class MinimapMarker : public Component {
  BS_COMPONENT(MinimapMarker)

 public:
  Color color{1.0f, 0.85f, 0.1f, 1.0f};
  float size = 16.0f;  // icon edge in pixels
  // Keep the icon on the map's border when the object is outside the view, so it still
  // shows the way.
  bool clampToBorder = true;

  // Markers that are enabled on active objects, in the order they appeared.
  static const std::vector<MinimapMarker*>& Active();

  void OnEnable() override;
  void OnDisable() override;
  ~MinimapMarker() override;
};

}  // namespace bs
