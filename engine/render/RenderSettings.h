// Scene-wide lighting and sky. Game code swaps the sky at run time (RenderSettings::skybox);
// scene files set them with a RenderEnvironment component:
//   {"type": "RenderEnvironment", "skybox": {"shader": "Skybox/Gradient"},
//    "ambientLight": [0.45, 0.47, 0.5, 1], "fog": true, "fogColor": "#CFE6FF",
//    "fogStartDistance": 60, "fogEndDistance": 300}
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

class RenderSettings {
 public:
  static inline std::shared_ptr<Material> skybox;  // null: cameras clear to their colour
  static inline Color ambientLight{0.42f, 0.44f, 0.48f, 1};
  static inline bool fog = false;
  static inline Color fogColor{0.75f, 0.82f, 0.9f, 1};
  static inline float fogStartDistance = 50.0f;
  static inline float fogEndDistance = 300.0f;

  // Back to the defaults (done when a scene unloads).
  static void Reset();
};

class RenderEnvironment : public Component {
  BS_COMPONENT(RenderEnvironment)

 public:
  std::shared_ptr<Material> skybox;
  Color ambientLight{0.42f, 0.44f, 0.48f, 1};
  bool fog = false;
  Color fogColor{0.75f, 0.82f, 0.9f, 1};
  float fogStartDistance = 50.0f;
  float fogEndDistance = 300.0f;

  // Copies the values into RenderSettings.
  void Apply() const;
  void Awake() override { Apply(); }
  void OnEnable() override { Apply(); }
};

}  // namespace bs
