// A step-by-step tutorial: one message at a time, each waiting for its own control; after the
// last one the tutorial counts as one objective of its level.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"

namespace game {

class GameTutorial : public bs::Behaviour {
  BS_COMPONENT(GameTutorial)

 public:
  std::vector<bs::Handle<bs::GameObject>> Instruction;
  bs::Handle<bs::GameObject> MsgPanel;

  // Bound to the control of message `count` (1-based).
  void ShowInstruction(int count);

  bool waitingForControl() const { return nextMsg; }
  int messageNumber() const { return x; }

  void Start() override;

 private:
  bs::Routine NextMessage(int count);
  void ShowMessage(int number, bool on);

  bool nextMsg = false;
  int x = 0;
};

}  // namespace game
