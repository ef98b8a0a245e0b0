#include "game/frontend/off.h"

#include "engine/data/Registry.h"
#include "engine/scene/Scene.h"
#include "game/frontend/ScreenHelpers.h"

namespace game {

void off::Start() {
  EnterSceneRunning();
  StartCoroutine(OpenMenu());
}

bs::Routine off::OpenMenu() {
  co_await bs::WaitForSecondsRealtime(6.0f);
  bs::SceneManager::LoadScene("MainMenu");
}

BS_REGISTER_COMPONENT(off) {
  r.Base<bs::Behaviour>();
}

}  // namespace game
