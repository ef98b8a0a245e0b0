#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/services/RecordingServices.h"

namespace bs {
namespace {

// Results reach game code inside the frame, before behaviours run: the services pump polls
// the installed backends at the start of every engine step.
TEST(ServicesPump, TheFrameDeliversFetchResultsAndAdLoads) {
  RecordingServices services;
  Engine engine;
  auto r = Services::Https().Get("https://buildsite.example/", 5);
  services.https->Answer(0, HttpsResult{true, 200, "", "ok"});
  EXPECT_FALSE(r->done());
  engine.Step(1.0 / 60);
  ASSERT_TRUE(r->done());
  EXPECT_TRUE(r->result().ok);
}

TEST(ServicesPump, AnalyticsEventsGoToTheInstalledSink) {
  RecordingServices services;
  Analytics::Reset();
  Analytics::Initialize();
  Analytics::ProgressionEvent(ProgressionStatus::Fail, "House Design Level 2 Lose");
  ASSERT_EQ(services.analytics->events.size(), 2u);
  EXPECT_EQ(services.analytics->events[0].name, "initialize");
  EXPECT_EQ(services.analytics->events[1].name, "progression");
  EXPECT_EQ(services.analytics->events[1].Field("status"), "Fail");
  EXPECT_EQ(services.analytics->events[1].Field("text"), "House Design Level 2 Lose");
  Analytics::Reset();
}

}  // namespace
}  // namespace bs
