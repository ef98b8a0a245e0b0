/*
 * Shows numbered messages one after another, with a three-second pause between them, and reports
 * one finished task after the last. Two values guard the sequence: nextMsg is true while a message
 * waits for its control, and x is the number of that message.
 */
#include "game/level/GameTutorial.h"

#include "engine/data/Registry.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"

namespace game {

void GameTutorial::ShowMessage(int number, bool on) {
  int i = number - 1;
  if (i < 0 || i >= static_cast<int>(Instruction.size())) return;
  if (bs::GameObject* go = Instruction[i].Get()) go->SetActive(on);
}

void GameTutorial::Start() {
  if (bs::GameObject* p = MsgPanel.Get()) p->SetActive(true);
  ShowMessage(1, true);
  nextMsg = true;
  x = 1;
}

void GameTutorial::ShowInstruction(int count) {
  // Only the control of the message on screen moves the tutorial on.
  if (!nextMsg || count != x) return;
  // With three messages, control 1 sets x to 2 and message 2 follows after the pause; control 3
  // ends the tutorial. Clearing nextMsg makes presses during the pause do nothing.
  x = count + 1;
  bs::Time::SetTimeScale(1);
  if (bs::GameObject* p = MsgPanel.Get()) p->SetActive(false);
  ShowMessage(count, false);
  nextMsg = false;
  StartCoroutine(NextMessage(count));
}

bs::Routine GameTutorial::NextMessage(int count) {
  co_await bs::WaitForSeconds(3.0f);
  if (count == static_cast<int>(Instruction.size())) {
    GameManager::Instance().TaskComplete();
    co_return;
  }
  if (bs::GameObject* p = MsgPanel.Get()) p->SetActive(true);
  ShowMessage(count + 1, true);
  nextMsg = true;
}

BS_REGISTER_COMPONENT(GameTutorial) {
  r.Field("Instruction", &GameTutorial::Instruction).Field("MsgPanel", &GameTutorial::MsgPanel);
  r.Op("ShowInstruction", &GameTutorial::ShowInstruction);
}

}  // namespace game
