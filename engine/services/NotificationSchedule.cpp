/*
 * Turns the stored reminder list into JSON text and back, treating the text it reads as untrusted.
 * Reading has two levels of failure: a document of the wrong shape is refused whole with a reason,
 * while a bad entry is dropped and counted and the rest are kept. The id counter is worked out
 * last, from the stored counter and the ids that were kept. Writing uses the same keys the reader
 * looks for, so a change to one needs the other.
 */
#include "engine/services/NotificationSchedule.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace bs {

namespace {

// The type is tested before get_ref, which throws on a mismatch. A missing key fails like a wrong
// type, but an empty string passes; `out` changes only on success.
bool Text(const nlohmann::json& o, const char* key, std::string& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return false;
  const auto& s = it->get_ref<const std::string&>();
  if (s.size() > NotificationSchedule::kMaxText) return false;
  out = s;
  return true;
}

}  // namespace

bool ParseNotificationSchedule(std::string_view bytes, NotificationSchedule& out,
                               std::string& error, int* skipped) {
  out = {};
  if (skipped) *skipped = 0;
  if (bytes.size() > NotificationSchedule::kMaxBytes) {
    error = "the file is larger than a schedule can be";
    return false;
  }
  nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a schedule (no JSON object)";
    return false;
  }
  auto list = doc.find("notifications");
  if (list == doc.end() || !list->is_array()) {
    error = "no \"notifications\" list";
    return false;
  }
  int maxId = 0;
  for (const auto& e : *list) {
    ScheduledNotification s;
    // Once kMaxEntries are kept, further entries count as skipped, even well-formed ones.
    bool ok = e.is_object() && out.entries.size() < NotificationSchedule::kMaxEntries;
    if (ok) {
      auto id = e.find("id");
      auto fire = e.find("fire");
      ok = id != e.end() && id->is_number_integer() && fire != e.end() && fire->is_number();
      if (ok) {
        long long v = id->get<long long>();
        double f = fire->get<double>();
        ok = v > 0 && v < (1 << 30) && std::isfinite(f) && f >= 0 && f < 1e11;
        s.id = static_cast<int>(v);
        s.notification.fireTime = f;
      }
      ok = ok && Text(e, "channel", s.channelId) && Text(e, "title", s.notification.title) &&
           Text(e, "text", s.notification.text) && Text(e, "icon", s.notification.largeIcon);
    }
    if (!ok) {
      if (skipped) ++*skipped;
      continue;
    }
    maxId = std::max(maxId, s.id);
    out.entries.push_back(std::move(s));
  }
  // Ids stay unique even if the stored counter was damaged.
  auto next = doc.find("next_id");
  long long stored = next != doc.end() && next->is_number_integer() ? next->get<long long>() : 1;
  if (stored < 1 || stored >= (1 << 30)) stored = 1;
  // The counter must pass every kept id: stored 5 with a highest id of 9 gives 10, while stored 40
  // gives 40. With no entries and no usable counter it is 1.
  out.nextId = static_cast<int>(std::max<long long>(stored, maxId + 1LL));
  return true;
}

std::string WriteNotificationSchedule(const NotificationSchedule& schedule) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& s : schedule.entries)
    list.push_back({{"id", s.id},
                    {"channel", s.channelId},
                    {"title", s.notification.title},
                    {"text", s.notification.text},
                    {"icon", s.notification.largeIcon},
                    {"fire", s.notification.fireTime}});
  nlohmann::json doc = {{"next_id", schedule.nextId}, {"notifications", list}};
  // The replace handler substitutes invalid UTF-8 in a title or text; the default handler would
  // throw and nothing would be written.
  return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace bs
