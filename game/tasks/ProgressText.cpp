#include "game/tasks/ProgressText.h"

namespace game {

std::string ProgressText(int count, int total) {
  // Wide arithmetic: a long count times 100 must not wrap round into a negative bar.
  long long percent = total == 0 ? 0 : static_cast<long long>(count) * 100 / total;
  return std::to_string(percent) + "  %";
}

}  // namespace game
