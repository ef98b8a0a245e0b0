/*
 * Keeps one shared list of enabled markers, which components join in OnEnable and leave in
 * OnDisable or on destruction. The raw pointers are not owned.
 */
#include "engine/minimap/MinimapMarker.h"

#include <algorithm>

#include "engine/data/Registry.h"

namespace bs {

BS_REGISTER_COMPONENT(MinimapMarker) {
  r.Field("color", &MinimapMarker::color);
  r.Field("size", &MinimapMarker::size);
  r.Field("clampToBorder", &MinimapMarker::clampToBorder);
}

namespace {
std::vector<MinimapMarker*>& Markers() {
  static std::vector<MinimapMarker*> v;
  return v;
}
void Forget(MinimapMarker* m) {
  auto& v = Markers();
  v.erase(std::remove(v.begin(), v.end(), m), v.end());
}
}  // namespace

const std::vector<MinimapMarker*>& MinimapMarker::Active() {
  return Markers();
}

void MinimapMarker::OnEnable() {
  auto& v = Markers();
  if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void MinimapMarker::OnDisable() {
  Forget(this);
}

MinimapMarker::~MinimapMarker() {
  // Removing a marker that OnDisable already took out changes nothing, so both may run.
  Forget(this);
}

}  // namespace bs
