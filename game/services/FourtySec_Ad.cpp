/*
 * Steps a text label through a countdown in a coroutine started by CallAdBreak, then switches the
 * label off.
 */
#include "game/services/FourtySec_Ad.h"

#include "engine/data/Registry.h"
#include "game/services/AdsManager.h"

namespace game {

void FourtySec_Ad::CallAdBreak() {
  StartCoroutine(AdBreak());
}

bs::Routine FourtySec_Ad::AdBreak() {
  // The handle is resolved on each call, because the label may go away during the waits in
  // between.
  auto say = [this](const char* text) {
    if (bs::Text* t = adbreakpanel_text.Get()) t->text = text;
  };
  if (bs::Text* t = adbreakpanel_text.Get()) t->SetEnabled(true);
  say("Ad loading in: 3");
  co_await bs::WaitForSecondsRealtime(1);
  say("Ad loading in: 2");
  co_await bs::WaitForSecondsRealtime(1);
  say("Ad loading in: 1");
  co_await bs::WaitForSecondsRealtime(1);
  // The facade is looked up here; the countdown itself asks for no ad.
  (void)AdsManager::Instance();
  // With the wait before it, this keeps the "1" up for two seconds, so the label shows for four in
  // all.
  co_await bs::WaitForSecondsRealtime(1);
  if (bs::Text* t = adbreakpanel_text.Get()) t->SetEnabled(false);
}

BS_REGISTER_COMPONENT(FourtySec_Ad) {
  r.Field("adbreakpanel_text", &FourtySec_Ad::adbreakpanel_text);
  r.Op("CallAdBreak", &FourtySec_Ad::CallAdBreak);
}

}  // namespace game
