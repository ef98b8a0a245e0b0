// The state-based orbit camera: a rig of three transforms (the root follows the target and
// yaws, the pivot pitches, the camera holder slides back to the camera distance) that turns
// with the player's swipes, frames the target as the active camera state asks, and pulls in
// when scenery stands between the target and the camera.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/cameras/CameraState.h"

namespace bs {
class Camera;
class Transform;
}  // namespace bs

namespace game {

class CameraManager : public bs::Behaviour {
  BS_COMPONENT(CameraManager)

 public:
  // Keys and pointer motion reach Input only while the input system gathers events.
  void Awake() override;
  // Followed, turned and framed at this rate per second.
  static constexpr float kRigRate = 5.0f;
  // A pulled-in camera stands this much nearer than the obstacle.
  static constexpr float kPullIn = 1.5f;

  bool holdCamera = false;
  bool addDefualtAsNormal = false;
  bs::Handle<bs::Transform> target;
  std::string activeStateID;
  float moveSpeed = 5.0f;
  float turnSpeed = 1.5f;
  float turnSpeedController = 5.5f;
  float turnSmooth = 0.1f;
  bool isController = false;
  bool isSmoothFollow = false;
  bool lockCursor = false;
  bs::Handle<bs::Transform> pivot;
  bs::Handle<bs::Transform> cameraTrans;
  int ignoreLayers = 0;  // the layers the camera's rays test
  bs::Vector3 targetPosOffset;
  std::vector<CameraState> cameraStates;

  static CameraManager* Instance();

  void ChangeState(const std::string& id);
  void ChangeState(const std::string& id, bool doSmoothCam);
  void ChangeState(const std::string& id, bool doSmoothCam, bool iscontroller);
  const CameraState* GetState(const std::string& id) const;
  float AdjustLineOffSite() const;
  // The camera holder's local z to use for a wanted z, after the collision rays.
  float CameraCollision(float wantedZ) const;

  const CameraState& activeState() const { return active_; }
  const CameraState& defaultState() const { return default_; }
  float lookAngle() const { return lookAngle_; }
  float tiltAngle() const { return tiltAngle_; }
  bool ready() const { return ready_; }

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  void FullUpdate();
  void Look();
  void PositionAndLens();

  bs::Handle<bs::Camera> camera_;
  bool ready_ = false;
  bs::Vector3 targetPosition_;
  float x_ = 0, y_ = 0;
  float lookAngle_ = 0, tiltAngle_ = 0;
  float smoothX_ = 0, smoothY_ = 0;
  float smoothXvelocity_ = 0, smoothYvelocity_ = 0;
  CameraState active_, default_;
  int targetUpdate_ = 2;
};

}  // namespace game
