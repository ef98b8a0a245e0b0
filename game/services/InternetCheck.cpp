#include "game/services/InternetCheck.h"

#include "engine/audio/AudioListener.h"
#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/core/SceneSingleton.h"

namespace game {

// One per process, kept across scene loads; a copy from a scene opened again goes at once.
void InternetCheck::Awake() {
  if (InternetCheck* first = SceneSingleton<InternetCheck>::Cached(); first && first != this) {
    gameObject()->SetActive(false);
    bs::Destroy(gameObject());
    return;
  }
  SceneSingleton<InternetCheck>::Set(this);
  bs::DontDestroyOnLoad(gameObject());
}

void InternetCheck::Update() {
  timer += bs::Time::deltaTime();
  if (timer >= checkInterval) {
    CheckInternetConnection();
    timer = 0;
  }
}

void InternetCheck::CheckInternetConnection() {
  StartCoroutine(Check());
}

bs::Routine InternetCheck::Check() {
  std::shared_ptr<bs::HttpsRequest> fetch = bs::Services::Https().Get(checkUrl, fetchTimeout);
  // A named awaiter: the compiler destroys a temporary one holding a shared pointer twice.
  bs::WaitUntil finished([fetch] { return fetch->done(); });
  co_await finished;
  bool online = fetch->result().ok;
  if (bs::GameObject* panel = InternetPanel.Get()) panel->SetActive(!online);
  bs::AudioListener::volume = online ? 1.0f : 0.0f;
}

BS_REGISTER_COMPONENT(InternetCheck) {
  r.Field("InternetPanel", &InternetCheck::InternetPanel);
  r.Field("checkInterval", &InternetCheck::checkInterval);
  r.Field("checkUrl", &InternetCheck::checkUrl);
  r.Field("fetchTimeout", &InternetCheck::fetchTimeout);
  r.Op("CheckInternetConnection", &InternetCheck::CheckInternetConnection);
}

}  // namespace game
