// Reminders on a desktop go to the freedesktop notification service on the session bus. The
// test runs a private bus (Debian's dbus-daemon) and a stand-in service on it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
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
  // Returns once the service owns its name on the bus, or has given up trying: the thread says
  // which, so no real-time wait has to guess how long a busy machine takes.
  explicit StandInService(const std::string& address) {
    std::future<bool> started = started_.get_future();
    thread_ = std::thread([this, address] { Run(address); });
    ready_ = started.get();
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
  // Waits for the n-th call of each kind. The bound only keeps a broken build from hanging the
  // suite: a call that is merely slow on a loaded machine is still waited for.
  bool WaitForNotified(size_t n) {
    std::unique_lock<std::mutex> l(m_);
    return changed_.wait_for(l, kPatience, [&] { return notified_.size() >= n; });
  }
  bool WaitForClosed(size_t n) {
    std::unique_lock<std::mutex> l(m_);
    return changed_.wait_for(l, kPatience, [&] { return closed_.size() >= n; });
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
    self->changed_.notify_all();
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
    self->changed_.notify_all();
    return sd_bus_reply_method_return(m, "");
  }

  void Run(const std::string& address) {
    static const sd_bus_vtable vtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &StandInService::Notify, 0),
        SD_BUS_METHOD("CloseNotification", "u", "", &StandInService::Close, 0), SD_BUS_VTABLE_END};
    sd_bus* bus = nullptr;
    if (sd_bus_new(&bus) < 0) {
      started_.set_value(false);
      return;
    }
    sd_bus_set_address(bus, address.c_str());
    sd_bus_set_bus_client(bus, 1);
    sd_bus_slot* slot = nullptr;
    if (sd_bus_start(bus) < 0 ||
        sd_bus_add_object_vtable(bus, &slot, "/org/freedesktop/Notifications",
                                 "org.freedesktop.Notifications", vtable, this) < 0 ||
        sd_bus_request_name(bus, "org.freedesktop.Notifications", 0) < 0) {
      sd_bus_slot_unref(slot);
      sd_bus_unref(bus);
      started_.set_value(false);
      return;
    }
    started_.set_value(true);
    while (!stop_) {
      int r = sd_bus_process(bus, nullptr);
      if (r < 0) break;
      if (r == 0) sd_bus_wait(bus, 20'000);
    }
    sd_bus_slot_unref(slot);
    sd_bus_flush_close_unref(bus);
  }

  static constexpr std::chrono::seconds kPatience{120};

  std::promise<bool> started_;
  std::thread thread_;
  bool ready_ = false;
  std::atomic<bool> stop_{false};
  std::mutex m_;
  std::condition_variable changed_;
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
    // The daemon prints its address on stdout once it takes connections (its socket file shows
    // up a moment before it listens), so reading that line is the wait, however busy the
    // machine is; end of file instead means it did not start.
    std::vector<std::string> args = {"dbus-daemon", "--config-file=" + config, "--nofork",
                                     "--nopidfile", "--print-address=1"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawnp(&daemon_, "dbus-daemon", &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    std::string printed;
    char c;
    while (rc == 0 && printed.find('\n') == std::string::npos) {
      ssize_t n = read(out[0], &c, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      printed += c;
    }
    close(out[0]);
    ASSERT_EQ(rc, 0);
    ASSERT_NE(printed.find(socket_), std::string::npos) << "dbus-daemon printed: " << printed;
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

// Polls, as the game's frames do, until done; the bound only keeps a broken build from hanging
// the suite.
template <class F>
bool WaitFor(F done) {
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// A loaded machine may take a while to answer; the game's own three seconds are for a desktop
// that a child is using.
constexpr std::chrono::seconds kCallTimeout{120};

TEST_F(DesktopNotificationService, AReminderReachesTheServiceAndCancelAllTakesItDown) {
  StandInService service(address_);
  ASSERT_TRUE(service.ready());
  auto presenter = MakeDbusNotificationPresenter("Build Site", kCallTimeout);
  ScheduledNotification n;
  n.id = 1;
  n.channelId = "24";
  n.notification = {"Build Site", "The diggers miss you! 🏎", 0, "icon_0"};
  NotificationChannel high{"24", "Default Channel", 4, "Generic notifications"};
  presenter->Show(n, &high);
  ASSERT_TRUE(service.WaitForNotified(1));
  ASSERT_EQ(service.notified().size(), 1u);
  Received r = service.notified()[0];
  EXPECT_EQ(r.app, "Build Site");
  EXPECT_EQ(r.title, "Build Site");
  EXPECT_EQ(r.body, "The diggers miss you! 🏎");
  EXPECT_EQ(r.icon, "icon_0");
  EXPECT_EQ(r.urgency, 1);
  presenter->ClearShown();
  ASSERT_TRUE(service.WaitForClosed(1));
  EXPECT_EQ(service.closed()[0], 41u);
}

TEST_F(DesktopNotificationService, WithoutTheServiceTheGameSaysSoAndGoesOn) {
  // A bus with nobody serving notifications.
  auto presenter = MakeDbusNotificationPresenter("Build Site", kCallTimeout);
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
