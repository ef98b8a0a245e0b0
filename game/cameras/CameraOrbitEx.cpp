/*
 * Keeps two running angles from the pointer and places the camera on a sphere round the car after
 * the frame's updates. Scroll and shift are read after the placement, so they show from the next
 * frame, and they are read even without a car.
 */
#include "game/cameras/CameraOrbitEx.h"

#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace game {

BS_REGISTER_COMPONENT(CameraOrbitEx) {
  r.Field("target_Car", &CameraOrbitEx::target_Car);
  r.Field("distance", &CameraOrbitEx::distance);
  r.Field("xSpeed", &CameraOrbitEx::xSpeed);
  r.Field("ySpeed", &CameraOrbitEx::ySpeed);
  r.Field("yMinLi", &CameraOrbitEx::yMinLi);
  r.Field("yMaxLi", &CameraOrbitEx::yMaxLi);
}

float CameraOrbitEx::ClampAngle(float angle, float min, float max) {
  // One turn is taken off at most: 370 becomes 10, while 800 becomes 440 and ends at max.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return bs::Mathf::Clamp(angle, min, max);
}

// Pointer motion, scroll and keys reach Input only while the input system gathers events.
void CameraOrbitEx::Awake() {
  bs::Engine::Get().GetSystem<bs::InputSystem>();
}

void CameraOrbitEx::LateUpdate() {
  if (bs::Transform* t = target_Car.Get()) {
    // The fixed 0.02 makes one axis unit 5 degrees of yaw at the default speed of 250, whatever
    // the frame time.
    x += bs::Input::GetAxis("Mouse X") * xSpeed * 0.02f;
    y -= bs::Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
    y = ClampAngle(y, yMinLi, yMaxLi);
    bs::Quaternion rotation = bs::Quaternion::Euler(y, x, 0);
    transform()->SetPositionAndRotation(t->position() + rotation * bs::Vector3{0, 0, -distance},
                                        rotation);
  }
  float scroll = bs::Input::GetAxis("Mouse ScrollWheel");
  if (scroll > 0) distance -= 1.0f;
  if (scroll < 0) distance += 1.0f;
  // Zero speeds hold both angles still; the camera goes on following the car and scrolling still
  // works.
  if (bs::Input::GetKeyDown(bs::KeyCode::RightShift)) xSpeed = ySpeed = 0.0f;
  if (bs::Input::GetKeyUp(bs::KeyCode::RightShift)) {
    xSpeed = 250.0f;
    ySpeed = 120.0f;
  }
}

}  // namespace game
