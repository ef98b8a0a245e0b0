// The 32 named layers and layer masks.
#pragma once

#include <initializer_list>
#include <string>

namespace bs {

class LayerMask {
 public:
  static constexpr int kCount = 32;
  // Layer index of a name, or -1.
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, const std::string& name);
  // Mask with the bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string> names);
};

}  // namespace bs
