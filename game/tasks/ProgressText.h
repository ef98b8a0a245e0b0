// The percentage line under every counted job's bar: the whole part of count x 100 / total,
// then two blanks and the sign ("33  %"). A job with nothing to count shows 0.
#pragma once

#include <string>

namespace game {

std::string ProgressText(int count, int total);

}  // namespace game
