/*
 * Checks that reminders are stored in a file, shown when due and kept across restarts. Open builds
 * a scheduler on the same file each time, so destroying one and opening another plays the part of
 * closing and restarting the game. Time is a manual clock that tests move by hand before calling
 * Poll, which passes due reminders to a recording presenter. The last test feeds the schedule
 * parser directly.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/services/RecordingServices.h"
#include "engine/services/ScheduledNotifications.h"
#include "engine/store/Files.h"
#include "tests/support/StoreSupport.h"

namespace bs {
namespace {

struct Shown {
  std::string title, channel;
};

// Writes through pointers to the fixture's fields, because the scheduler owns its presenter and
// destroys it at each restart while the records must last.
class RecordingPresenter : public NotificationPresenter {
 public:
  explicit RecordingPresenter(std::vector<Shown>* shown, int* clears)
      : shown_(shown), clears_(clears) {}
  void Show(const ScheduledNotification& n, const NotificationChannel*) override {
    shown_->push_back({n.notification.title, n.channelId});
  }
  void ClearShown() override { ++*clears_; }

 private:
  std::vector<Shown>* shown_;
  int* clears_;
};

class DesktopReminders : public ::testing::Test {
 protected:
  void SetUp() override {
    // Services takes ownership of the clock; the plain pointer is kept to move time and is valid
    // until TearDown resets Services.
    auto c = std::make_unique<ManualClock>(1'700'000'000.0);
    clock = c.get();
    Services::SetClock(std::move(c));
  }
  void TearDown() override { Services::Reset(); }

  std::unique_ptr<ScheduledNotifications> Open() {
    return std::make_unique<ScheduledNotifications>(
        file(), std::make_unique<RecordingPresenter>(&shown, &clears));
  }
  std::string file() const { return dir.File("notifications.json"); }
  // The fire time is absolute, so it is fixed when this is called and does not follow later clock
  // changes.
  LocalNotification At(const std::string& title, double secondsFromNow) {
    return {title, "text of " + title, clock->now + secondsFromNow, "icon_0"};
  }

  test::TempDataDir dir;
  ManualClock* clock = nullptr;
  std::vector<Shown> shown;
  int clears = 0;
};

TEST_F(DesktopReminders, AReminderShowsWhenDueAndOnlyOnce) {
  auto n = Open();
  n->RegisterChannel({"24", "Default Channel", 4, "Generic notifications"});
  n->Send(At("soon", 15), "24");
  n->Poll(1);
  EXPECT_TRUE(shown.empty());
  // Now exactly the fire time: a reminder is due at that moment, not just after it.
  clock->now += 15;
  n->Poll(1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "soon");
  EXPECT_EQ(shown[0].channel, "24");
  clock->now += 100;
  n->Poll(1);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(DesktopReminders, RemindersDueWhileTheGameWasClosedShowAtTheNextStart) {
  {
    auto n = Open();
    n->Send(At("in a minute", 60), "1.5");
    n->Send(At("tomorrow", 24 * 3600), "24");
    n->Send(At("in two minutes", 120), "1.5");
  }
  // 600 seconds is past the reminders at 60 and 120, but far from the one at 86400.
  clock->now += 600;  // the game was closed for ten minutes
  auto n = Open();
  n->Poll(0.016);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "in a minute");
  EXPECT_EQ(shown[1].title, "in two minutes");
  // Only tomorrow's is left, in memory and in the file, with its own id kept unique.
  ASSERT_EQ(n->schedule().entries.size(), 1u);
  EXPECT_EQ(n->schedule().entries[0].notification.title, "tomorrow");
  NotificationSchedule stored;
  std::string error;
  // The file is parsed separately, to show that the removal of shown reminders was saved too.
  ASSERT_TRUE(ParseNotificationSchedule(test::ReadFileBytes(file()), stored, error));
  ASSERT_EQ(stored.entries.size(), 1u);
  EXPECT_EQ(stored.entries[0].channelId, "24");
  // The reopened scheduler must number onwards from the stored entries, or two reminders would
  // share an id.
  EXPECT_GT(n->Send(At("later", 10), "24"), stored.entries[0].id);
}

TEST_F(DesktopReminders, CancelAllEmptiesTheScheduleAndClearsTheShownOnes) {
  {
    auto n = Open();
    n->Send(At("a", 10), "24");
    n->Send(At("b", 20), "24");
    n->CancelAll();
    EXPECT_EQ(clears, 1);
  }
  // An hour is past both fire times, so a reminder left in the file would show after this restart.
  clock->now += 3600;
  auto n = Open();
  n->Poll(1);
  EXPECT_TRUE(shown.empty());
}

TEST_F(DesktopReminders, ADamagedScheduleIsKeptAsideAndTheGameGoesOn) {
  // JSON cut off in the middle of an entry, as a write that was interrupted would leave it.
  test::WriteFileBytes(file(), "{\"notifications\": [ {\"id\": 1, \"fire\": ");
  LogCapture log;
  auto n = Open();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is damaged"));
  EXPECT_TRUE(files::Exists(file() + ".damaged.1"));
  // The scheduler starts empty after the damage and must still accept and show new reminders.
  n->Send(At("fresh", 1), "24");
  clock->now += 5;
  n->Poll(1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "fresh");
}

TEST(NotificationScheduleReader, KeepsGoodEntriesAndSkipsDamagedOnes) {
  const std::string text = R"({"next_id": 2, "notifications": [
    {"id": 1, "channel": "24", "title": "ok", "text": "t", "icon": "icon_0", "fire": 5.5},
    {"id": "2", "channel": "24", "title": "id as text", "text": "t", "icon": "", "fire": 1},
    {"id": 3, "channel": "24", "title": "no fire time", "text": "t", "icon": ""},
    {"id": 4, "channel": 24, "title": "channel as number", "text": "t", "icon": "", "fire": 1},
    {"id": -5, "channel": "24", "title": "negative id", "text": "t", "icon": "", "fire": 1},
    {"id": 9, "channel": "1.5", "title": "also ok", "text": "t", "icon": "", "fire": 7},
    "not an object"]})";
  NotificationSchedule s;
  std::string error;
  int skipped = 0;
  ASSERT_TRUE(ParseNotificationSchedule(text, s, error, &skipped));
  ASSERT_EQ(s.entries.size(), 2u);
  EXPECT_EQ(s.entries[0].notification.title, "ok");
  EXPECT_EQ(s.entries[1].notification.title, "also ok");
  // The five are the text id, the missing fire time, the numeric channel, the negative id and the
  // plain string.
  EXPECT_EQ(skipped, 5);
  // The highest kept id is 9, so the next is 10 although the stored counter says 2.
  EXPECT_EQ(s.nextId, 10);  // past every id in use, whatever the stored counter says
  // s still holds the two good entries when the first bad text is parsed, so the check below shows
  // that a failed parse empties it.
  for (const char* bad : {"", "[]", "null", "{\"notifications\": 3}", "\xff\xfe"}) {
    EXPECT_FALSE(ParseNotificationSchedule(bad, s, error)) << bad;
    EXPECT_TRUE(s.entries.empty());
  }
}

}  // namespace
}  // namespace bs
