// Reminders on the Linux desktop: org.freedesktop.Notifications on the session bus, through
// sd-bus. Calls run on a worker thread; what went wrong is logged from the main thread.
#include <systemd/sd-bus.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/services/ScheduledNotifications.h"

namespace bs {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

// The caller's side only queues jobs and logs messages; Run alone talks to the bus, so a slow
// notification service does not hold up Show or ClearShown. mutex_ guards jobs_, messages_ and
// stopping_.
class DbusPresenter : public NotificationPresenter {
 public:
  DbusPresenter(std::string appName, std::chrono::microseconds callTimeout)
      : appName_(std::move(appName)), callTimeoutUs_(static_cast<uint64_t>(callTimeout.count())) {}

  // Jobs still waiting are not shown, as Run looks at stopping_ before it takes one. The join
  // waits for a bus call that is under way.
  ~DbusPresenter() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  // Importance 2 gives urgency 0 (low); 3 or more gives 1 (normal), and so does a missing channel.
  void Show(const ScheduledNotification& n, const NotificationChannel* channel) override {
    Job job;
    job.title = n.notification.title;
    job.text = n.notification.text;
    job.icon = n.notification.largeIcon;
    // Channels of importance 4 and more are "high": normal urgency on the desktop, since
    // critical ones stay on screen until dismissed.
    job.urgency = channel && channel->importance < 3 ? 0 : 1;
    Post(std::move(job));
  }

  // A clear waits its turn in the same queue, so it closes only what was posted before it: after
  // Show A, ClearShown, Show B, the reminder B stays.
  void ClearShown() override {
    Job job;
    job.clear = true;
    Post(std::move(job));
  }

  void Poll() override {
    std::vector<std::string> lines;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      lines.swap(messages_);
    }
    for (auto& l : lines) Log::Warning("Notifications: " + l);
  }

 private:
  struct Job {
    bool clear = false;
    std::string title, text, icon;
    uint8_t urgency = 1;
  };

  void Post(Job job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(std::move(job));
      if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
  }

  void Report(std::string line) {
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back(std::move(line));
  }

  void Run() {
    // The connection and the shown ids are locals of the worker, so they need no lock and no other
    // thread can use the connection.
    sd_bus* bus = nullptr;
    bool triedBus = false;
    std::vector<uint32_t> shown;
    for (;;) {
      Job job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // The bus is tried once in the life of the worker. If that fails, the reason is reported
      // once and later jobs are dropped quietly, instead of a warning for each reminder.
      if (!triedBus) {
        triedBus = true;
        int r = sd_bus_open_user(&bus);
        if (r < 0) {
          bus = nullptr;
          Report(std::string("no session bus, reminders are not shown (") + strerror(-r) + ")");
        }
      }
      if (!bus) continue;
      if (job.clear) {
        for (uint32_t id : shown)
          sd_bus_call_method(bus, kService, kPath, kService, "CloseNotification", nullptr, nullptr,
                             "u", id);
        shown.clear();
        continue;
      }
      uint32_t id = 0;
      if (Notify(bus, job, id)) shown.push_back(id);
    }
    if (bus) sd_bus_flush_close_unref(bus);
  }

  // Builds the call field by field in the order Notify expects. r carries the first failure past
  // the remaining steps to the report and the cleanup; id is what CloseNotification needs later.
  bool Notify(sd_bus* bus, const Job& job, uint32_t& id) {
    sd_bus_message* m = nullptr;
    sd_bus_message* reply = nullptr;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    int r = sd_bus_message_new_method_call(bus, &m, kService, kPath, kService, "Notify");
    // The 0u is the id to replace: none, so each reminder is a new notification.
    if (r >= 0)
      r = sd_bus_message_append(m, "susss", appName_.c_str(), 0u, job.icon.c_str(),
                                job.title.c_str(), job.text.c_str());
    // The list of action buttons is empty, but the array itself still has to be in the message.
    if (r >= 0) r = sd_bus_message_append(m, "as", 0);
    if (r >= 0) r = sd_bus_message_open_container(m, 'a', "{sv}");
    if (r >= 0) r = sd_bus_message_append(m, "{sv}", "urgency", "y", job.urgency);
    if (r >= 0) r = sd_bus_message_close_container(m);
    if (r >= 0) r = sd_bus_message_append(m, "i", -1);
    if (r >= 0) r = sd_bus_call(bus, m, callTimeoutUs_, &error, &reply);
    if (r >= 0) r = sd_bus_message_read(reply, "u", &id);
    // error.message is null when the failure came before the call was sent; the text then comes
    // from r.
    if (r < 0)
      Report(std::string("could not show a reminder: ") +
             (error.message ? error.message : strerror(-r)));
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    sd_bus_message_unref(m);
    return r >= 0;
  }

  std::string appName_;
  uint64_t callTimeoutUs_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<std::string> messages_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace

std::unique_ptr<NotificationPresenter> MakeDbusNotificationPresenter(
    const std::string& appName, std::chrono::microseconds callTimeout) {
  return std::make_unique<DbusPresenter>(appName, callTimeout);
}

}  // namespace bs
