// The front-end types that scene files name.
#pragma once

namespace game {

void RegisterFrontendTypes();

}  // namespace game
