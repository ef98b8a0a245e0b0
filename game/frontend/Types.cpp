/*
 * Lists the front-end types in one function, plain structs such as VirtualItem beside the
 * components; the lines keep alphabetical order, with the lower-case name last.
 */
#include "game/frontend/Types.h"

#include "engine/data/TypeList.h"

namespace game {

void RegisterFrontendTypes() {
  BS_TYPE(CertificateHandler);
  BS_TYPE(CompletionStar);
  BS_TYPE(ConsentScript);
  BS_TYPE(GSF_LevelSelection);
  BS_TYPE(GSF_MainMenu);
  BS_TYPE(GSF_PlayerSelection);
  BS_TYPE(GSF_StoreManager);
  BS_TYPE(InteriorSelection);
  BS_TYPE(LoadingTips);
  BS_TYPE(ParentGate);
  BS_TYPE(PlayerAttributes);
  BS_TYPE(ProfileSelection);
  BS_TYPE(Selection_Elements);
  BS_TYPE(SettingsScreen);
  BS_TYPE(VirtualItem);
  BS_TYPE(off);
}

}  // namespace game
