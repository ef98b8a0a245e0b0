// The service types that scene files name.
#pragma once

namespace game {

void RegisterServicesTypes();

}  // namespace game
