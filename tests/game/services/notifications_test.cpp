/*
 * Checks the reminders that MyNotificationScript hands to the system when the game goes to the
 * background. Each test builds the script with two reminders, pauses the engine through
 * SetApplicationPaused, and reads what the recorded notification service received. Fire times are
 * compared with the recorded clock, so no test waits for hours to pass.
 */
#include <gtest/gtest.h>

#include "engine/services/RecordingServices.h"
#include "game/core/PrefKeys.h"
#include "game/services/MyNotificationScript.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StoreSupport.h"

namespace game {
namespace {

class Reminders : public bs::test::EngineTest {
 protected:
  // The data folder and the services must be in place before the engine starts; TearDown releases
  // them in the opposite order.
  void SetUp() override {
    data = std::make_unique<bs::test::TempDataDir>();
    services = std::make_unique<bs::RecordingServices>();
    EngineTest::SetUp();
  }
  void TearDown() override {
    EngineTest::TearDown();
    services.reset();
    data.reset();
  }
  // The fields are filled before the first frame, so Start finds them set.
  MyNotificationScript* Make(bool inTesting) {
    auto* n = engine->CreateGameObject("Notifications")->AddComponent<MyNotificationScript>();
    n->inTesting = inTesting;
    n->notification = {
        {Simlies::Car, 24, "Build Site", "The diggers miss you!"},
        {Simlies::GiftBox, 1.5, "Build Site", "A new job is waiting on the site."},
    };
    Frame();
    return n;
  }
  std::unique_ptr<bs::test::TempDataDir> data;
  std::unique_ptr<bs::RecordingServices> services;
};

TEST_F(Reminders, GoingToTheBackgroundSchedulesEveryReminderOnItsChannel) {
  Make(false);
  double now = services->clock->now;
  engine->SetApplicationPaused(true);
  auto& sent = services->notifications->sent;
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].channelId, "24");
  // The hours become seconds on the clock: 24 * 3600 = 86400 after now, and 1.5 * 3600 = 5400 for
  // the second reminder.
  EXPECT_EQ(sent[0].notification.fireTime, now + 24 * 3600);
  EXPECT_EQ(sent[0].notification.title, "Build Site");
  EXPECT_EQ(sent[0].notification.text, "The diggers miss you!");
  EXPECT_EQ(sent[0].notification.largeIcon, "icon_0");
  EXPECT_EQ(sent[1].channelId, "1.5");
  EXPECT_EQ(sent[1].notification.fireTime, now + 1.5 * 3600);
  auto& channels = services->notifications->channels;
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels[0].id, "24");
  EXPECT_EQ(channels[0].name, "Default Channel");
  EXPECT_EQ(channels[0].importance, 4);
  EXPECT_EQ(channels[0].description, "Generic notifications");
  // The preference is written when reminders are scheduled; with custom reminders off it stays 0.
  EXPECT_EQ(PrefKeys::isFirstTime1.Get(), 1);
}

TEST_F(Reminders, ASecondCopyFromASceneOpenedAgainSchedulesNothing) {
  Make(false);
  bs::GameObject* go = engine->CreateGameObject("Notifications");
  go->AddComponent<MyNotificationScript>()->notification = {{Simlies::Bee, 5, "Copy", "Copy"}};
  // The handle turns false once the object is destroyed, whereas the raw pointer would dangle
  // after the next frame.
  bs::Handle<bs::GameObject> copy(go);
  Frame();
  EXPECT_FALSE(copy);
  engine->SetApplicationPaused(true);
  // Two, not three: the Bee reminder went with the copy, and the first script still sends its own.
  EXPECT_EQ(services->notifications->sent.size(), 2u);
}

TEST_F(Reminders, TwoTripsToTheBackgroundScheduleEachReminderTwiceAndResumingCancelsNothing) {
  Make(false);
  for (int trip = 0; trip < 2; ++trip) {
    engine->SetApplicationPaused(true);
    engine->SetApplicationPaused(false);
  }
  // Two trips times two reminders. Coming back neither cancels the earlier ones nor keeps them
  // from being added again.
  EXPECT_EQ(services->notifications->sent.size(), 4u);
  EXPECT_EQ(services->notifications->cancelAlls, 0);
}

TEST_F(Reminders, InTestingEveryReminderFiresFifteenSecondsLater) {
  Make(true);
  double now = services->clock->now;
  engine->SetApplicationPaused(true);
  ASSERT_EQ(services->notifications->sent.size(), 2u);
  // Both share one fire time, although their hours are 24 and 1.5.
  for (auto& s : services->notifications->sent) EXPECT_EQ(s.notification.fireTime, now + 15);
  // The channel still names the reminder's hours.
  EXPECT_EQ(services->notifications->sent[1].channelId, "1.5");
}

TEST_F(Reminders, NothingIsScheduledWithCustomRemindersOff) {
  MyNotificationScript* n = Make(false);
  // Switched off after Start has run, so the flag has to be read at the moment of pausing.
  n->triggerCustomNotification = false;
  engine->SetApplicationPaused(true);
  EXPECT_TRUE(services->notifications->sent.empty());
  EXPECT_EQ(PrefKeys::isFirstTime1.Get(), 0);
  n->CancelAll();
  EXPECT_EQ(services->notifications->cancelAlls, 1);
}

TEST_F(Reminders, StartFillsTheEmojiTableAndKeepsTheObject) {
  MyNotificationScript* n = Make(false);
  const char* expected[13] = {"😀", "😮",    "👍", "🏎", "🤖", "🏆", "🐍",
                              "🐝", "🏍", "🔫", "🛩", "😍",    "🎁"};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(n->SmiliesStr[i], expected[i]) << i;
  EXPECT_EQ(n->GameName, "Build Site");
  // Being in the persistent scene is what lets the object outlive a scene change.
  EXPECT_EQ(n->gameObject()->scene(), &engine->persistentScene());
}

// The id carries no padding: 24.0 gives "24" and 0.25 gives "0.25". Since the id is the channel's
// key, a change in this formatting would put the same reminder on a different channel.
TEST(ReminderChannels, HoursAreWrittenAsTheDeviceWritesNumbers) {
  struct Case {
    double hours;
    const char* id;
  };
  for (Case c : {Case{24, "24"}, Case{1.5, "1.5"}, Case{0.25, "0.25"}, Case{48, "48"},
                 Case{100, "100"}, Case{0.1, "0.1"}})
    EXPECT_EQ(MyNotificationScript::ChannelId(c.hours), c.id);
}

}  // namespace
}  // namespace game
