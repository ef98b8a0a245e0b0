// The sun: one directional light (the first enabled one) lights the lit materials and casts
// shadows through a shadow map; RenderSettings::ambientLight fills in the dark sides.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
  BS_COMPONENT(Light)

 public:
  LightType type = LightType::Directional;  // only directional lights are drawn
  Color color = Color::white();
  float intensity = 1.0f;
  // Hard and Soft both draw filtered shadow edges; None casts nothing.
  LightShadows shadows = LightShadows::Soft;
  float shadowStrength = 0.8f;   // 0: no darkening, 1: only ambient in shadow
  float shadowDistance = 60.0f;  // shadows are cast within this distance of the camera
  float shadowBias = 0.05f;      // metres along the light; more on slopes

  // Light travels along the transform's forward direction.
  Vector3 direction() const;

  // The first enabled directional light on an active object, or null.
  static Light* Sun();

  void OnEnable() override;
  void OnDisable() override;
  ~Light() override;
};

}  // namespace bs
