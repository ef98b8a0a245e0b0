/*
 * Keeps one shared list of enabled lights, in the order they were enabled, and picks the sun from
 * it. OnEnable adds a light, OnDisable and the destructor take it out, and Sun scans what is left.
 * The registrations at the end tie scene-file names to the enum values and fields.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/data/Registry.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace bs {

namespace {
std::vector<Light*>& EnabledList() {
  static std::vector<Light*> list;
  return list;
}
}  // namespace

Vector3 Light::direction() const {
  return transform()->forward().normalized();
}

Light* Light::Sun() {
  for (Light* l : EnabledList())
    if (l->type == LightType::Directional && l->isActiveAndEnabled()) return l;
  return nullptr;
}

void Light::OnEnable() {
  if (Engine::Exists()) Engine::Get().GetSystem<RenderSystem>();
  auto& l = EnabledList();
  // A repeated enable neither adds a second entry nor moves the light back in the order Sun
  // searches.
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Light::OnDisable() {
  auto& l = EnabledList();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

Light::~Light() {
  // The list holds raw pointers, so a destroyed light must leave it; removing one already gone
  // does nothing.
  Light::OnDisable();
}

BS_REGISTER_ENUM(LightType, {{"Spot", LightType::Spot},
                             {"Directional", LightType::Directional},
                             {"Point", LightType::Point}});
BS_REGISTER_ENUM(LightShadows, {{"None", LightShadows::None},
                                {"Hard", LightShadows::Hard},
                                {"Soft", LightShadows::Soft}});

BS_REGISTER_COMPONENT(Light) {
  r.Field("lightType", &Light::type);  // "type" names the component in scene files
  r.Field("color", &Light::color);
  r.Field("intensity", &Light::intensity);
  r.Field("shadows", &Light::shadows);
  r.Field("shadowStrength", &Light::shadowStrength);
  r.Field("shadowDistance", &Light::shadowDistance);
  r.Field("shadowBias", &Light::shadowBias);
}

}  // namespace bs
