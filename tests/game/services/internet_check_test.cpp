/*
 * Drives InternetCheck against a local HTTPS server that can be stopped and restarted, and against
 * recorded services whose fetches are answered by hand. The fixture gives the check a hidden
 * panel, and the tests read the outcome from that panel and from the global listener volume, which
 * drops to 0 while the panel is up. Game time decides when a check starts; real time must pass for
 * a real answer to arrive.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/services/RealServices.h"
#include "engine/services/RecordingServices.h"
#include "game/services/InternetCheck.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/StoreSupport.h"

namespace game {
namespace {

class Connectivity : public bs::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bs::AudioListener::volume = 1;
  }
  // Volume and time scale are static and outlive the engine, so a muted or paused test would
  // otherwise affect the next one.
  void TearDown() override {
    EngineTest::TearDown();
    bs::Services::Reset();
    bs::AudioListener::volume = 1;
    bs::Time::SetTimeScale(1);
  }
  InternetCheck* Make(const std::string& url) {
    bs::GameObject* go = engine->CreateGameObject("InternetCheck");
    check = go->AddComponent<InternetCheck>();
    panel = engine->CreateGameObject("NoInternet");
    panel->SetActive(false);
    check->InternetPanel = panel;
    check->checkUrl = url;
    check->fetchTimeout = 5;
    return check;
  }
  // Frames of game time up to the next check, then frames of no game time while the fetch
  // is out, until `panelShown` holds (bounded).
  void WaitFor(bool panelShown) {
    // A step of 0 polls for the answer without bringing the next check closer. 2000 rounds of 2 ms
    // give at least four seconds; running out is not reported here, so the caller checks the panel
    // itself.
    for (int i = 0; i < 2000 && panel->activeSelf() != panelShown; ++i) {
      engine->Step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  InternetCheck* check = nullptr;
  bs::GameObject* panel = nullptr;
};

TEST_F(Connectivity, LosingAndRegainingTheServerShowsAndHidesThePanelWithinOneInterval) {
  // Declared before the server, which uses its path, and so destroyed after it.
  bs::test::TempDataDir dir;
  bs::test::LocalHttpsServer server(dir.path());
  bs::Services::SetHttps(bs::MakeCurlHttpsClient({server.certificate()}));
  Make(server.url());
  Frame();
  engine->RunSeconds(5.05, 20);  // the first check
  WaitFor(false);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(bs::AudioListener::volume, 1.0f);

  server.Stop();
  engine->RunSeconds(5.05, 20);  // one interval: the next check finds nobody
  WaitFor(true);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(bs::AudioListener::volume, 0.0f);

  server.Start();
  engine->RunSeconds(5.05, 20);
  WaitFor(false);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(bs::AudioListener::volume, 1.0f);
}

TEST_F(Connectivity, ChecksRunOnGameTimeButARetryChecksAtOnce) {
  bs::RecordingServices services;
  Make("https://buildsite.example/");
  Frame();
  // 4.9 s brings no fetch; 0.2 s more makes 5.1 s, past the five-second interval.
  engine->RunSeconds(4.9, 20);
  EXPECT_EQ(services.https->fetches.size(), 0u);
  engine->RunSeconds(0.2, 20);
  ASSERT_EQ(services.https->fetches.size(), 1u);
  EXPECT_EQ(services.https->fetches[0].request->url(), "https://buildsite.example/");
  bs::Time::SetTimeScale(0);  // a paused level
  engine->RunSeconds(20, 20);
  EXPECT_EQ(services.https->fetches.size(), 1u);
  check->CheckInternetConnection();
  EXPECT_EQ(services.https->fetches.size(), 2u);
}

TEST_F(Connectivity, ChecksOverlapAndTheLastToFinishDecides) {
  bs::RecordingServices services;
  Make("https://buildsite.example/");
  Frame();
  check->CheckInternetConnection();
  check->CheckInternetConnection();
  ASSERT_EQ(services.https->fetches.size(), 2u);
  // The later fetch succeeds first and the panel stays hidden. The earlier one then fails and
  // shows it: order of arrival counts, not order of asking.
  services.https->Answer(1, bs::HttpsResult{true, 200, "", ""});
  Frame();
  EXPECT_FALSE(panel->activeSelf());
  services.https->Answer(0, bs::HttpsResult{false, 0, "Could not resolve host", ""});
  Frame();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(bs::AudioListener::volume, 0.0f);
}

}  // namespace
}  // namespace game
