/*
 * Drives a camera rig from named states. Start finds the main camera, takes its parent as holder
 * and its grandparent as pivot, and records their present framing as the default state. After that
 * the active state's updateType picks which of the three update callbacks runs FullUpdate, which
 * moves and turns the rig and then hands over to PositionAndLens for pivot offset, distance and
 * lens. ChangeState only swaps the active state, so the rig eases into a new framing over the
 * following frames. Until Start has succeeded, the update callbacks do nothing.
 */
#include "game/cameras/CameraManager.h"

#include <cmath>

#include "engine/data/Registry.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

// The pivot and the holder are not registered because Start derives them from the camera's
// parents. Start also overwrites activeStateID, isController and isSmoothFollow, so values loaded
// for those three do not outlast it.
BS_REGISTER_COMPONENT(CameraManager) {
  r.Field("holdCamera", &CameraManager::holdCamera);
  r.Field("addDefualtAsNormal", &CameraManager::addDefualtAsNormal);
  r.Field("target", &CameraManager::target);
  r.Field("activeStateID", &CameraManager::activeStateID);
  r.Field("moveSpeed", &CameraManager::moveSpeed);
  r.Field("turnSpeed", &CameraManager::turnSpeed);
  r.Field("turnSpeedController", &CameraManager::turnSpeedController);
  r.Field("turnSmooth", &CameraManager::turnSmooth);
  r.Field("isController", &CameraManager::isController);
  r.Field("isSmoothFollow", &CameraManager::isSmoothFollow);
  r.Field("lockCursor", &CameraManager::lockCursor);
  r.Field("ignoreLayers", &CameraManager::ignoreLayers);
  r.Field("targetPosOffset", &CameraManager::targetPosOffset);
  r.Field("cameraStates", &CameraManager::cameraStates);
  r.Op("ChangeState",
       static_cast<void (CameraManager::*)(const std::string&)>(&CameraManager::ChangeState));
}

void CameraManager::Awake() {
  bs::Engine::Get().GetSystem<bs::InputSystem>();
}

namespace {
bs::Handle<CameraManager> instance;
}

// The found manager is kept in a handle and searched for again only when that handle yields
// nothing. While the scene has none, each call repeats the search, logs an error and returns null.
CameraManager* CameraManager::Instance() {
  if (CameraManager* m = instance.Get()) return m;
  instance = bs::FindObjectOfType<CameraManager>();
  if (!instance) bs::Log::Error("There Is No CameraManager In The Scene");
  return instance.Get();
}

void CameraManager::Start() {
  camera_ = bs::Camera::main();
  if (!camera_) {
    bs::Log::Error("There is No Camera Taged as Main Camera");
    return;
  }
  cameraTrans = camera_->transform()->parent();
  pivot = cameraTrans ? cameraTrans->parent() : nullptr;
  // Leaving here keeps ready_ false, so an incomplete rig is never moved.
  if (!cameraTrans || !pivot) {
    bs::Log::Error(
        "The orbit camera needs its camera under a holder and a pivot in the inspector !");
    return;
  }
  // The default must be read before the first PositionAndLens, which changes both the lens and the
  // holder's z. Its pivot offset stays zero and its slot stays Update.
  default_ = CameraState{};
  default_.id = "defualt";
  default_.minAngle = -5;
  default_.maxAngle = 60;
  default_.cameraFov = camera_->fieldOfView;
  default_.cameraZ = cameraTrans->localPosition().z;
  // Renamed to "Normal", the default is already the active state when Start ends, so the closing
  // ChangeState("Normal") returns at once. Without the flag, that call looks for a listed "Normal"
  // and stays on the default if there is none.
  if (addDefualtAsNormal) {
    default_.id = "Normal";
    cameraStates.push_back(default_);
  }
  active_ = default_;
  activeStateID = active_.id;
  targetUpdate_ = 2;
  isController = true;
  isSmoothFollow = false;
  ready_ = true;
  ChangeState("Normal");
}

// An unknown id leaves the current state in place without a message. The state is copied, so later
// edits to cameraStates do not reach the active framing, and asking again for the same id does not
// reload it.
void CameraManager::ChangeState(const std::string& id) {
  if (active_.id == id) return;
  if (const CameraState* s = GetState(id)) {
    active_ = *s;
    activeStateID = s->id;
  }
}

// The follow flag is set first and applies even when the id is unknown or already active.
void CameraManager::ChangeState(const std::string& id, bool doSmoothCam) {
  isSmoothFollow = doSmoothCam;
  ChangeState(id);
}

void CameraManager::ChangeState(const std::string& id, bool doSmoothCam, bool iscontroller) {
  isSmoothFollow = doSmoothCam;
  isController = iscontroller;
  ChangeState(id);
}

// With duplicate ids the first in the list wins. The pointer goes into the cameraStates vector, so
// it must not be kept across a change to that list.
const CameraState* CameraManager::GetState(const std::string& id) const {
  for (const CameraState& s : cameraStates)
    if (s.id == id) return &s;
  return nullptr;
}

float CameraManager::AdjustLineOffSite() const {
  bs::Transform* t = target.Get();
  bs::Transform* holder = cameraTrans.Get();
  if (!t || !holder) return active_.cameraZ;
  // The ray starts one unit above the target's origin and runs one unit past the holder: with the
  // holder 4 units away it is 5 long.
  bs::Vector3 from = t->position() + bs::Vector3::up();
  bs::Vector3 to = holder->position() - from;
  bs::RaycastHit hit;
  if (bs::Physics::Raycast(from, to, hit, to.magnitude() + 1.0f)) return hit.distance;
  return active_.cameraZ;
}

// Tests the line straight back from the pivot first. A hit 3 units behind it gives -3 / 1.5 = -2,
// so the camera stops in front of the obstacle. Only when that line is free do the sideways probes
// run.
float CameraManager::CameraCollision(float wantedZ) const {
  bs::Transform* p = pivot.Get();
  bs::Transform* holder = cameraTrans.Get();
  if (!p || !holder) return wantedZ;
  const bs::Vector3 P = p->position();
  const bs::Vector3 B = -p->forward();
  const float L = std::fabs(wantedZ);
  bs::RaycastHit hit;
  if (bs::Physics::Raycast(P, B, hit, L, ignoreLayers, bs::QueryTriggerInteraction::Ignore))
    return -bs::Vector3::Distance(P, hit.point) / kPullIn;
  float result = wantedZ;
  const bs::Vector3 probes[] = {holder->right() * 0.25f, holder->right() * -0.25f,
                                holder->up() * 0.25f, holder->up() * -0.25f};
  // Five points from the pivot to the full distance, both ends included: for a distance of 6 they
  // lie at 0, 1.5, 3, 4.5 and 6. Each sends short rays right, left, up and down from the holder's
  // axes to find scenery beside the line.
  for (int i = 0; i < 5; ++i) {
    const bs::Vector3 Q = P + B * (L * 0.25f * static_cast<float>(i));
    for (const bs::Vector3& d : probes)
      if (bs::Physics::Raycast(Q, d, 1.0f, ignoreLayers))
        result = -bs::Vector3::Distance(P, Q) / kPullIn;
  }
  return result;
}

void CameraManager::Update() {
  if (ready_ && active_.updateType == UpdateType::Update) FullUpdate();
}

void CameraManager::LateUpdate() {
  if (ready_ && active_.updateType == UpdateType::LateUpdate) FullUpdate();
}

void CameraManager::FixedUpdate() {
  if (ready_ && active_.updateType == UpdateType::FixedUpdate) FullUpdate();
}

void CameraManager::FullUpdate() {
  // The rig may lose a level when a scene script takes the camera away; then it stands still.
  if (!pivot || !cameraTrans || !camera_) return;
  const float dt = bs::Time::deltaTime();
  bs::Transform* t = target.Get();
  bs::Transform* root = transform();
  // Without a target the last position is kept, so the free orbit goes on easing towards it.
  if (t) targetPosition_ = t->position() + targetPosOffset;
  if (isSmoothFollow) {
    if (!t) return;
    // Only the target's heading counts, so the rig does not roll or pitch with it. A target
    // pointing straight up or down leaves a zero vector, and world forward stands in for it.
    bs::Vector3 flat = t->forward();
    flat.y = 0;
    flat = flat.sqrMagnitude() > 0 ? flat.normalized() : bs::Vector3::forward();
    pivot->SetLocalRotation(bs::Quaternion::Euler(10, 0, 0));
    root->SetPosition(t->position());
    root->SetRotation(
        bs::Quaternion::Slerp(root->rotation(), bs::Quaternion::LookRotation(flat), dt * kRigRate));
  } else {
    root->SetPosition(bs::Vector3::Lerp(root->position(), targetPosition_, dt * moveSpeed));
    // holdCamera stops only the turning; following, distance and lens carry on.
    if (!holdCamera) Look();
  }
  PositionAndLens();
}

void CameraManager::Look() {
  const float dt = bs::Time::deltaTime();
  x_ = bs::VirtualInput::GetAxis("Mouse X");
  y_ = bs::VirtualInput::GetAxis("Mouse Y");
  const float rate = isController ? turnSpeedController : turnSpeed;
  if (turnSmooth > 0) {
    smoothX_ = bs::Mathf::SmoothDamp(smoothX_, x_, smoothXvelocity_, turnSmooth, dt);
    smoothY_ = bs::Mathf::SmoothDamp(smoothY_, y_, smoothYvelocity_, turnSmooth, dt);
  } else {
    smoothX_ = x_;
    smoothY_ = y_;
  }
  lookAngle_ += rate * smoothX_;
  // Past a full turn the angle restarts at 0, which is nearly the same heading: 359 plus 3 gives
  // 362, then 0, a difference of 2 degrees that the Slerp below smooths out.
  if (lookAngle_ > 360.0f || lookAngle_ < -360.0f) lookAngle_ = 0;
  bs::Transform* root = transform();
  root->SetRotation(bs::Quaternion::Slerp(root->rotation(), bs::Quaternion::Euler(0, lookAngle_, 0),
                                          dt * kRigRate));
  tiltAngle_ -= rate * smoothY_;
  // The lower limit is negated, so the default state's minAngle of -5 and maxAngle of 60 allow
  // tilts from 5 to 60.
  tiltAngle_ = bs::Mathf::Clamp(tiltAngle_, -active_.minAngle, active_.maxAngle);
  pivot->SetLocalRotation(bs::Quaternion::Euler(tiltAngle_, 0, 0));
}

void CameraManager::PositionAndLens() {
  // At 0.02 s a frame this closes a tenth of the remaining gap. Frames longer than 0.2 s are held
  // at 1, so the easing cannot overshoot.
  const float f = bs::Mathf::Clamp01(bs::Time::deltaTime() * kRigRate);
  const CameraState& s = active_;
  const bs::Vector3 pivotAt = s.useDefualtPosition ? default_.pivotPosition : s.pivotPosition;
  const float z = s.useDefualtCameraZ ? default_.cameraZ : s.cameraZ;
  float fov = s.useDefualtFov ? default_.cameraFov : s.cameraFov;
  // Keeps a state whose cameraFov was left at 0, and which does not take the default, from easing
  // the lens to zero.
  if (fov < 1.0f) fov = 2.0f;

  pivot->SetLocalPosition(bs::Vector3::Lerp(pivot->localPosition(), pivotAt, f));
  // Runs after the pivot has moved, so the rays start from this frame's pivot position.
  const float wanted = CameraCollision(z);
  bs::Vector3 c = cameraTrans->localPosition();
  cameraTrans->SetLocalPosition({c.x, c.y, bs::Mathf::Lerp(c.z, wanted, f)});
  camera_->fieldOfView = bs::Mathf::Lerp(camera_->fieldOfView, fov, f);
  targetUpdate_ = static_cast<int>(s.updateType);
}

}  // namespace game
