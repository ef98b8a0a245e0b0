/*
 * Registers the vehicle component types, one BS_TYPE line for each.
 */
#include "engine/vehicles/Types.h"

#include "engine/data/TypeList.h"

namespace bs {

void RegisterVehiclesTypes() {
  BS_TYPE(CarCamera);
  BS_TYPE(CarController);
  BS_TYPE(SmoothFollow);
}

}  // namespace bs
