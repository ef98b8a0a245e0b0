/*
 * Each late update passes the followed car's transform and the tuning fields to a shared follow
 * helper that places this object; one flag, cleared when SetCar is called, makes the next
 * placement immediate instead of eased.
 */
#include "engine/vehicles/CarCamera.h"

#include "engine/vehicles/detail/FollowBehind.h"

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/vehicles/CarController.h"

namespace bs {

BS_REGISTER_COMPONENT(CarCamera) {
  r.Field("car", &CarCamera::car);
  r.Field("distance", &CarCamera::distance);
  r.Field("height", &CarCamera::height);
  r.Field("lookHeight", &CarCamera::lookHeight);
  r.Field("rotationDamping", &CarCamera::rotationDamping);
  r.Field("heightDamping", &CarCamera::heightDamping);
  r.Op("SetDistance", &CarCamera::SetDistance);
  r.Op("SetHeight", &CarCamera::SetHeight);
}

void CarCamera::SetCar(CarController* c) {
  car = c;
  // A new car may be anywhere: the first frame places the camera without easing.
  placed_ = false;
}

void CarCamera::LateUpdate() {
  CarController* c = car.Get();
  // Without a car the camera keeps its pose, and a pending uneased placement waits until a car is
  // there.
  if (!c) return;
  detail::FollowBehind(*transform(), *c->transform(), distance, height, lookHeight, rotationDamping,
                       heightDamping, Time::deltaTime(), !placed_);
  // Set only after a real placement, so the jump lasts one frame and easing follows.
  placed_ = true;
}

}  // namespace bs
