// The reminder schedule reader on arbitrary bytes: never crashes, keeps within its limits, and
// what it accepted reads back the same after being written again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/NotificationSchedule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  bs::NotificationSchedule first;
  std::string error;
  if (!bs::ParseNotificationSchedule(bytes, first, error)) {
    if (error.empty() || !first.entries.empty()) __builtin_trap();
    return 0;
  }
  if (first.entries.size() > bs::NotificationSchedule::kMaxEntries) __builtin_trap();
  for (const auto& e : first.entries)
    if (e.id <= 0 || e.id >= first.nextId) __builtin_trap();
  std::string written = bs::WriteNotificationSchedule(first);
  bs::NotificationSchedule second;
  if (!bs::ParseNotificationSchedule(written, second, error)) __builtin_trap();
  if (bs::WriteNotificationSchedule(second) != written) __builtin_trap();
  return 0;
}
