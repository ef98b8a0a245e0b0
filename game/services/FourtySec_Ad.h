// The ad-break countdown panel: "Ad loading in: 3", 2, 1, counted in real time so a paused
// level does not hold it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class FourtySec_Ad : public bs::Behaviour {
  BS_COMPONENT(FourtySec_Ad)

 public:
  bs::Handle<bs::Text> adbreakpanel_text;

  void CallAdBreak();

 private:
  bs::Routine AdBreak();
};

}  // namespace game
