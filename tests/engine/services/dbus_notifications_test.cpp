// Reminders on a desktop go to the freedesktop notification service on the session bus. The
// test runs a private bus (Debian's dbus-daemon) and a stand-in service on it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"
#include "engine/services/ScheduledNotifications.h"
#include "tests/support/StoreSupport.h"

extern char** environ;

namespace bs {
namespace {

struct Received {
  std::string app, icon, title, body;
  uint8_t urgency = 255;
};

// org.freedesktop.Notifications as far as the game uses it: Notify and CloseNotification.
class StandInService {
 public:
  explicit StandInService(const std::string& address) {
    thread_ = std::thread([this, address] { Run(address); });
    for (int i = 0; i < 500 && !ready_; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ~StandInService() {
    stop_ = true;
    thread_.join();
  }
  bool ready() const { return ready_; }
  std::vector<Received> notified() {
    std::lock_guard<std::mutex> l(m_);
    return notified_;
  }
  std::vector<uint32_t> closed() {
    std::lock_guard<std::mutex> l(m_);
    return closed_;
  }

 private:
  static int Notify(sd_bus_message* m, void* user, sd_bus_error*) {
    auto* self = static_cast<StandInService*>(user);
    Received r;
    const char *app, *icon, *title, *body;
    uint32_t replaces;
    if (sd_bus_message_read(m, "susss", &app, &replaces, &icon, &title, &body) < 0) return -EINVAL;
    r.app = app;
    r.icon = icon;
    r.title = title;
    r.body = body;
    sd_bus_message_skip(m, "as");
    if (sd_bus_message_enter_container(m, 'a', "{sv}") >= 0) {
      while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
        const char* key;
        sd_bus_message_read(m, "s", &key);
        if (std::string(key) == "urgency")
          sd_bus_message_read(m, "v", "y", &r.urgency);
        else
          sd_bus_message_skip(m, "v");
        sd_bus_message_exit_container(m);
      }
      sd_bus_message_exit_container(m);
    }
    uint32_t id;
    {
      std::lock_guard<std::mutex> l(self->m_);
      self->notified_.push_back(r);
      id = static_cast<uint32_t>(self->notified_.size()) + 40;
    }
    return sd_bus_reply_method_return(m, "u", id);
  }
  static int Close(sd_bus_message* m, void* user, sd_bus_error*) {
    auto* self = static_cast<StandInService*>(user);
    uint32_t id;
    sd_bus_message_read(m, "u", &id);
    {
      std::lock_guard<std::mutex> l(self->m_);
      self->closed_.push_back(id);
    }
    return sd_bus_reply_method_return(m, "");
  }

  void Run(const std::string& address) {
    static const sd_bus_vtable vtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &StandInService::Notify, 0),
        SD_BUS_METHOD("CloseNotification", "u", "", &StandInService::Close, 0), SD_BUS_VTABLE_END};
    sd_bus* bus = nullptr;
    if (sd_bus_new(&bus) < 0) return;
    sd_bus_set_address(bus, address.c_str());
    sd_bus_set_bus_client(bus, 1);
    sd_bus_slot* slot = nullptr;
    if (sd_bus_start(bus) < 0 ||
        sd_bus_add_object_vtable(bus, &slot, "/org/freedesktop/Notifications",
                                 "org.freedesktop.Notifications", vtable, this) < 0 ||
        sd_bus_request_name(bus, "org.freedesktop.Notifications", 0) < 0) {
      sd_bus_unref(bus);
      return;
    }
    ready_ = true;
    while (!stop_) {
      int r = sd_bus_process(bus, nullptr);
      if (r < 0) break;
      if (r == 0) sd_bus_wait(bus, 20'000);
    }
    sd_bus_slot_unref(slot);
    sd_bus_flush_close_unref(bus);
  }

  std::thread thread_;
  std::atomic<bool> ready_{false}, stop_{false};
  std::mutex m_;
  std::vector<Received> notified_;
  std::vector<uint32_t> closed_;
};

class DesktopNotificationService : public ::testing::Test {
 protected:
  void SetUp() override {
    socket_ = dir.File("bus");
    address_ = "unix:path=" + socket_;
    // A bus of our own with no service files, so nothing is started on demand.
    std::string config = dir.File("bus.conf");
    test::WriteFileBytes(
        config,
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
        "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/"
        "busconfig.dtd\">\n<busconfig><type>session</type><listen>" +
            address_ +
            "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
            "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
            "<allow own=\"*\"/></policy>"
            "</busconfig>\n");
    std::vector<std::string> args = {"dbus-daemon", "--config-file=" + config, "--nofork",
                                     "--nopidfile"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawnp(&daemon_, "dbus-daemon", &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    ASSERT_EQ(rc, 0);
    for (int i = 0; i < 500 && !std::filesystem::exists(socket_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(std::filesystem::exists(socket_));
    const char* old = getenv("DBUS_SESSION_BUS_ADDRESS");
    oldAddress_ = old ? old : "";
    hadAddress_ = old != nullptr;
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
  }
  void TearDown() override {
    if (hadAddress_)
      setenv("DBUS_SESSION_BUS_ADDRESS", oldAddress_.c_str(), 1);
    else
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (daemon_ > 0) {
      kill(daemon_, SIGTERM);
      int status;
      waitpid(daemon_, &status, 0);
    }
  }

  test::TempDataDir dir;
  std::string socket_, address_, oldAddress_;
  bool hadAddress_ = false;
  pid_t daemon_ = -1;
};

template <class F>
bool WaitFor(F done) {
  for (int i = 0; i < 1000 && !done(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return done();
}

TEST_F(DesktopNotificationService, AReminderReachesTheServiceAndCancelAllTakesItDown) {
  StandInService service(address_);
  ASSERT_TRUE(service.ready());
  auto presenter = MakeDbusNotificationPresenter("Build Site");
  ScheduledNotification n;
  n.id = 1;
  n.channelId = "24";
  n.notification = {"Build Site", "The diggers miss you! 🏎", 0, "icon_0"};
  NotificationChannel high{"24", "Default Channel", 4, "Generic notifications"};
  presenter->Show(n, &high);
  ASSERT_TRUE(WaitFor([&] { return service.notified().size() == 1; }));
  Received r = service.notified()[0];
  EXPECT_EQ(r.app, "Build Site");
  EXPECT_EQ(r.title, "Build Site");
  EXPECT_EQ(r.body, "The diggers miss you! 🏎");
  EXPECT_EQ(r.icon, "icon_0");
  EXPECT_EQ(r.urgency, 1);
  presenter->ClearShown();
  ASSERT_TRUE(WaitFor([&] { return service.closed().size() == 1; }));
  EXPECT_EQ(service.closed()[0], 41u);
}

TEST_F(DesktopNotificationService, WithoutTheServiceTheGameSaysSoAndGoesOn) {
  // A bus with nobody serving notifications.
  auto presenter = MakeDbusNotificationPresenter("Build Site");
  ScheduledNotification n;
  n.id = 1;
  n.notification = {"Build Site", "Come back!", 0, "icon_0"};
  presenter->Show(n, nullptr);
  LogCapture log;
  ASSERT_TRUE(WaitFor([&] {
    presenter->Poll();
    return log.Contains(LogLevel::Warning, "could not show a reminder");
  }));
}

}  // namespace
}  // namespace bs
