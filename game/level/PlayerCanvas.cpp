/*
 * Hides and shows the player's controls through their canvas group, and registers both switches as
 * operations that can be called by name.
 */
#include "game/level/PlayerCanvas.h"

#include "engine/data/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

void PlayerCanvas::DisablePlayerUI() {
  if (bs::CanvasGroup* g = playerUICanvasGroup.Get()) {
    g->alpha = 0;
    // Alpha only makes the group invisible; interactable is cleared too so that the unseen
    // controls don't respond.
    g->interactable = false;
  }
}

void PlayerCanvas::EnablePLayerUI() {
  if (bs::CanvasGroup* g = playerUICanvasGroup.Get()) {
    g->alpha = 1;
    g->interactable = true;
  }
}

BS_REGISTER_COMPONENT(PlayerCanvas) {
  r.Field("objectiveContentParent", &PlayerCanvas::objectiveContentParent)
      .Field("objectiveContent", &PlayerCanvas::objectiveContent)
      .Field("playerUICanvasGroup", &PlayerCanvas::playerUICanvasGroup);
  r.Op("DisablePlayerUI", &PlayerCanvas::DisablePlayerUI)
      .Op("EnablePLayerUI", &PlayerCanvas::EnablePLayerUI);
}

}  // namespace game
