/*
 * Keeps a tree of local poses and works out world poses on demand. Setters write local values and
 * call Invalidate, which marks the whole subtree stale; world getters go through
 * localToWorldMatrix, which refreshes stale ancestors first and caches the result. World setters
 * convert their input into the parent's space, so the local values remain the one source of truth.
 * SetParent keeps parent_ and children_ in step and tells the engine, if there is one.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"

namespace bs {

Transform::~Transform() = default;

void Transform::Invalidate() {
  dirty_ = true;
  ++poseVersion_;
  // Does not stop at children that are already dirty, because their poseVersion_ must move with
  // every change above them.
  for (Transform* c : children_) c->Invalidate();
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Invalidate();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = q.normalized();
  Invalidate();
}
Vector3 Transform::localEulerAngles() const {
  return localRotation_.eulerAngles();
}
void Transform::SetLocalEulerAngles(const Vector3& e) {
  SetLocalRotation(Quaternion::Euler(e));
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Invalidate();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
      world_ = parent_->localToWorldMatrix() * local;
      // Kept apart from the matrix, whose axes also carry scale; normalizing stops rounding drift
      // from growing down the tree.
      worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    } else {
      world_ = local;
      worldRotation_ = localRotation_;
    }
    dirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const {
  return localToWorldMatrix().GetPosition();
}

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Invalidate();
}

Quaternion Transform::rotation() const {
  localToWorldMatrix();
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  localRotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
  Invalidate();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
  Invalidate();
}

// Multiplies scales per axis and ignores rotation, so it is only approximate under a rotated
// parent with uneven scale.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return localToWorldMatrix().MultiplyPoint3x4(p);
}
Vector3 Transform::TransformVector(const Vector3& v) const {
  return localToWorldMatrix().MultiplyVector(v);
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return localToWorldMatrix().inverse().MultiplyPoint3x4(p);
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  return localToWorldMatrix().inverse().MultiplyVector(v);
}

void Transform::Translate(const Vector3& d, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
  Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
  else
    SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  // Orbits the offset from point, then turns the object by the same q: from (0, 0, 2), 90 degrees
  // about up at the origin ends at (2, 0, 0).
  Vector3 p = point + q * (position() - point);
  SetPositionAndRotation(p, q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  Vector3 d = target - position();
  if (d.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(d, up));
}

// A transform counts as its own child, which lets SetParent refuse itself as well as descendants.
bool Transform::IsChildOf(const Transform* p) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == p) return true;
  return false;
}

void Transform::RemoveChild(Transform* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  if (p && p->IsChildOf(this)) {
    Log::Error("Cannot make \"" + name() + "\" a child of its own descendant \"" + p->name() +
               "\"");
    return;
  }
  // Read before parent_ changes, since these getters go through the old parent.
  Vector3 wp = position(), ws = lossyScale();
  Quaternion wr = rotation();
  if (parent_) parent_->RemoveChild(this);
  parent_ = p;
  if (p) p->children_.push_back(this);
  if (worldPositionStays) {
    localPosition_ = p ? p->InverseTransformPoint(wp) : wp;
    localRotation_ = p ? (p->rotation().inverse() * wr).normalized() : wr;
    Vector3 ps = p ? p->lossyScale() : Vector3::one();
    // A world scale of 6 under a parent scale of 2 becomes 3; a zero parent scale cannot be
    // divided out, so the world value is kept.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  // The getters above left a clean cache for the old parent, so it must be dropped even when the
  // local values stay.
  Invalidate();
  if (Engine::Exists() && gameObject()) Engine::Get().OnParentChanged(gameObject());
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return children_[i];
}

Transform* Transform::Find(const std::string& path) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  std::string first = slash == std::string::npos ? path : path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->name() != first) continue;
    if (slash == std::string::npos) return c;
    // Siblings may share a name, so a failed search below one of them moves on to the next.
    if (Transform* t = c->Find(path.substr(slash + 1))) return t;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so index is the final place: A to 1 in [A, B, C] gives [B, A, C].
  // SetAsLastSibling relies on the clamp, as it passes one too many.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::DetachChildren() {
  // SetParent erases from children_, so looping over it directly would break the iteration.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace bs
