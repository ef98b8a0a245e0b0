#include "game/level/Types.h"

#include "engine/data/TypeList.h"

// The classes of this folder live in the global namespace, so their list does too (BS_TYPE
// declares each registration in the namespace around the list).
static void RegisterLevelList() {
  BS_TYPE(Counter);
  BS_TYPE(GSF_GameController);
  BS_TYPE(GameTutorial);
  BS_TYPE(Game_Dialogues);
  BS_TYPE(HandImage);
  BS_TYPE(LevelStats);
  BS_TYPE(Level_Data);
  BS_TYPE(Objectives_Info);
  BS_TYPE(OnEnableDisable);
  BS_TYPE(PlayerCanvas);
  BS_TYPE(RewardTypes);
  BS_TYPE(Reward_Data);
  BS_TYPE(Reward_Info);
  BS_TYPE(SFX_Objects);
  BS_TYPE(Scenes);
  BS_TYPE(TurnOnText);
  BS_TYPE(UIPanel);
}

void game::RegisterLevelTypes() {
  RegisterLevelList();
}
