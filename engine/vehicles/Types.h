// The vehicle module's types that scene files name.
#pragma once

namespace bs {

void RegisterVehiclesTypes();

}  // namespace bs
