// A layer of the game-play scene's task triggers and the layers it answers. Task triggers that
// complete on any entry (a road checkpoint, a dirt pile, a dig cell, a floor tile) sit on such a
// layer, so only the vehicle's body, the bucket's lip or a working part can pass them, never a
// wheel, a load or the hook of another machine.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class TriggerLayer : public bs::Behaviour {
  BS_COMPONENT(TriggerLayer)

 public:
  int layer = 0;
  std::string layerName;    // given to the layer while the scene runs
  std::vector<int> seenBy;  // the only layers that touch it

  void Awake() override;
  void OnDestroy() override;

 private:
  bool applied_ = false;
};

}  // namespace game
