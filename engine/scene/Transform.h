// Transform: position, rotation and scale of a GameObject within its parent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

enum class Space { World, Self };

class Transform final : public Component {
  BS_COMPONENT(Transform)

 public:
  Transform() = default;
  ~Transform() override;

  // Local pose, relative to the parent.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  // Read back in [0, 360) on every axis.
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& e);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 InverseTransformDirection(const Vector3& d) const { return rotation().inverse() * d; }
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& d, Space space = Space::Self);
  void Rotate(const Vector3& eulers, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& target, const Vector3& up = Vector3::up());
  void LookAt(const Transform* target, const Vector3& up = Vector3::up()) {
    if (target) LookAt(target->position(), up);
  }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world pose by default; pass false to keep the local pose instead.
  void SetParent(Transform* p, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Finds a child by name, or by a path of names below this transform ("Arm/Bucket").
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* p) const;
  void DetachChildren();

  // Moves on whenever the world pose of this transform changes (also through a parent); the
  // physics world compares it to notice moves made by game code.
  uint64_t poseVersion() const { return poseVersion_; }

 private:
  friend class Engine;
  void Invalidate();
  void RemoveChild(Transform* c);

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4x4 world_;
  mutable Quaternion worldRotation_;
  mutable bool dirty_ = true;
  uint64_t poseVersion_ = 1;
};

}  // namespace bs
