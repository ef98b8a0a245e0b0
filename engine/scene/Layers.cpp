#include "engine/scene/Layers.h"

#include <array>

namespace bs {

namespace {
// The built-in names, then the project's own. Layers 9 and 10 hold the vehicle bodies and their
// parts, which gameplay rays skip. Tool holds the machines' working parts (drill, cutter,
// forks, carriers, beds) and Bucket the excavator bucket's lip alone, so that task triggers can
// answer only the part that should do their job.
std::array<std::string, LayerMask::kCount>& Names() {
  // clang-format off
  static std::array<std::string, LayerMask::kCount> names = {
      "Default",    "TransparentFX", "Ignore Raycast", "",       "Water",   "UI",      "",     "",
      "Controller", "Vehicle",       "VehicleParts",   "Ground", "Trigger", "Minimap", "Tool", "Bucket"};
  // clang-format on
  return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  if (name.empty()) return -1;
  auto& n = Names();
  for (int i = 0; i < kCount; ++i)
    if (n[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return "";
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer >= 0 && layer < kCount) Names()[layer] = name;
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  unsigned mask = 0;
  for (const auto& n : names) {
    int l = NameToLayer(n);
    if (l >= 0) mask |= 1u << l;
  }
  return static_cast<int>(mask);
}

}  // namespace bs
