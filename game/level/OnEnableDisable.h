// Scene events fired when this component is switched on and off.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

class OnEnableDisable : public bs::Behaviour {
  BS_COMPONENT(OnEnableDisable)

 public:
  bs::EventList onEnableEvent;
  bs::EventList onDisableEvent;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
