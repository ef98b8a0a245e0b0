/*
 * Names in one place the level components, records and enums that go on the engine's type list. A
 * type that scene files are to name needs its line here as well as its own registration block.
 */
#include "game/level/Types.h"

#include "engine/data/TypeList.h"

namespace game {

void RegisterLevelTypes() {
  BS_TYPE(CardFit);
  BS_TYPE(Counter);
  BS_TYPE(GSF_GameController);
  BS_TYPE(GameTutorial);
  BS_TYPE(Game_Dialogues);
  BS_TYPE(HandImage);
  BS_TYPE(LevelGuide);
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
  BS_TYPE(SiteContent);
  BS_TYPE(SiteLoader);
  BS_TYPE(SiteObject);
  BS_TYPE(SiteRoller);
  BS_TYPE(TriggerLayer);
  BS_TYPE(TurnOnText);
  BS_TYPE(UIPanel);
}

}  // namespace game
