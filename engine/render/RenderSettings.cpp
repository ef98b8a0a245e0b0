/*
 * Copies one set of sky, ambient light and fog values into the static RenderSettings, or puts the
 * defaults back. The settings are global, so the last RenderEnvironment applied wins.
 */
#include "engine/render/RenderSettings.h"

#include "engine/data/Registry.h"

namespace bs {

// These values repeat the initialisers in the header, so change both together.
void RenderSettings::Reset() {
  skybox = nullptr;
  ambientLight = {0.42f, 0.44f, 0.48f, 1};
  fog = false;
  fogColor = {0.75f, 0.82f, 0.9f, 1};
  fogStartDistance = 50.0f;
  fogEndDistance = 300.0f;
}

// Copies all six values, a null skybox included. Later edits to the component's fields show only
// after another Apply.
void RenderEnvironment::Apply() const {
  RenderSettings::skybox = skybox;
  RenderSettings::ambientLight = ambientLight;
  RenderSettings::fog = fog;
  RenderSettings::fogColor = fogColor;
  RenderSettings::fogStartDistance = fogStartDistance;
  RenderSettings::fogEndDistance = fogEndDistance;
}

BS_REGISTER_COMPONENT(RenderEnvironment) {
  r.Field("skybox", &RenderEnvironment::skybox);
  r.Field("ambientLight", &RenderEnvironment::ambientLight);
  r.Field("fog", &RenderEnvironment::fog);
  r.Field("fogColor", &RenderEnvironment::fogColor);
  r.Field("fogStartDistance", &RenderEnvironment::fogStartDistance);
  r.Field("fogEndDistance", &RenderEnvironment::fogEndDistance);
}

}  // namespace bs
