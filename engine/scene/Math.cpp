/*
 * Converts rotations between quaternions, Euler angles and matrices, blends them, and builds,
 * multiplies and inverts 4x4 matrices. The private 3x3 form, indexed [row][column], is the bridge:
 * ToMatrix feeds eulerAngles and TRS, and LookRotation goes back through FromMatrix. Matrix4x4 is
 * indexed the other way round, m[column][row], with the translation in m[3], and acts on column
 * vectors.
 */
#include "engine/scene/Math.h"

namespace bs {

namespace {
float Wrap360(float deg) {
  float r = Mathf::Repeat(deg, 360.0f);
  // Values a hair under 360 print as 360 and confuse comparisons; fold them to 0.
  if (r > 359.9999f) r = 0.0f;
  return r;
}

// Needs a unit quaternion, as the diagonal terms assume a length of 1. eulerAngles normalises
// first; TRS passes its rotation as given.
void ToMatrix(const Quaternion& q, float r[3][3]) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r[0][0] = 1 - 2 * (yy + zz);
  r[0][1] = 2 * (xy - wz);
  r[0][2] = 2 * (xz + wy);
  r[1][0] = 2 * (xy + wz);
  r[1][1] = 1 - 2 * (xx + zz);
  r[1][2] = 2 * (yz - wx);
  r[2][0] = 2 * (xz - wy);
  r[2][1] = 2 * (yz + wx);
  r[2][2] = 1 - 2 * (xx + yy);
}

// r is row-major rotation matrix.
Quaternion FromMatrix(const float r[3][3]) {
  Quaternion q;
  float trace = r[0][0] + r[1][1] + r[2][2];
  // For a unit quaternion the trace is 4w² - 1, so s is 4w here. The other branches do the same
  // with the largest of x, y and z, which keeps the divisor well away from zero. A half turn about
  // y has the diagonal -1, 1, -1, takes the y branch with s = 4, and gives y = 1, w = 0.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q.w = 0.25f * s;
    q.x = (r[2][1] - r[1][2]) / s;
    q.y = (r[0][2] - r[2][0]) / s;
    q.z = (r[1][0] - r[0][1]) / s;
  } else if (r[0][0] > r[1][1] && r[0][0] > r[2][2]) {
    float s = std::sqrt(1.0f + r[0][0] - r[1][1] - r[2][2]) * 2;
    q.w = (r[2][1] - r[1][2]) / s;
    q.x = 0.25f * s;
    q.y = (r[0][1] + r[1][0]) / s;
    q.z = (r[0][2] + r[2][0]) / s;
  } else if (r[1][1] > r[2][2]) {
    float s = std::sqrt(1.0f + r[1][1] - r[0][0] - r[2][2]) * 2;
    q.w = (r[0][2] - r[2][0]) / s;
    q.x = (r[0][1] + r[1][0]) / s;
    q.y = 0.25f * s;
    q.z = (r[1][2] + r[2][1]) / s;
  } else {
    float s = std::sqrt(1.0f + r[2][2] - r[0][0] - r[1][1]) * 2;
    q.w = (r[1][0] - r[0][1]) / s;
    q.x = (r[0][2] + r[2][0]) / s;
    q.y = (r[1][2] + r[2][1]) / s;
    q.z = 0.25f * s;
  }
  return q.normalized();
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
  // R = Ry * Rx * Rz, so R12 = -sin(x), R02/R22 give y and R10/R11 give z.
  float r[3][3];
  ToMatrix(normalized(), r);
  // Rounding can push the sine slightly past 1, where asin returns NaN.
  float sx = Mathf::Clamp(-r[1][2], -1.0f, 1.0f);
  float ex, ey, ez;
  // R02, R22, R10 and R11 all carry a factor cos(x). Within about 0.26 degrees of straight up or
  // down it nears zero, and the atan2 calls would read mostly noise.
  if (std::fabs(sx) < 0.99999f) {
    ex = std::asin(sx);
    ey = std::atan2(r[0][2], r[2][2]);
    ez = std::atan2(r[1][0], r[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    ex = sx > 0 ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
    ey = std::atan2(-r[2][0], r[0][0]);
    ez = 0.0f;
  }
  return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
  Quaternion b = bIn;
  float d = Dot(a, b);
  // q and -q are the same rotation; flipping b takes the shorter arc.
  if (d < 0) {
    d = -d;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  // Almost equal rotations would divide by a sine near zero below, so they are blended in a
  // straight line. A dot product of 0.9995 is about 3.6 degrees of rotation.
  if (d > 0.9995f) {
    Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                 a.w + (b.w - a.w) * t};
    return r.normalized();
  }
  float th = std::acos(d);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                    a.w * wa + b.w * wb}
      .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Follows the same arc as Slerp without its trigonometry, but the turning speed isn't even across
// t.
Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = Mathf::Clamp01(t);
  Quaternion b = bIn;
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
      .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // A gap of 90 degrees with maxDegrees 30 gives t = 1/3, and the min keeps a large step from
  // overshooting. A negative maxDegrees isn't clamped and turns away from the target.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 z = forward.normalized();
  if (z.sqrMagnitude() < 1e-10f) return identity();
  Vector3 x = Vector3::Cross(up, z);
  if (x.sqrMagnitude() < 1e-10f) {
    // Looking straight along the up hint: pick any perpendicular right vector.
    x = Vector3::Cross(std::fabs(z.y) < 0.9f ? Vector3::up() : Vector3::forward(), z);
  }
  // x must be unit length before the next cross product, so that y is too; the three axes then
  // form the matrix columns.
  x = x.normalized();
  Vector3 y = Vector3::Cross(z, x);
  float r[3][3] = {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}};
  return FromMatrix(r);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.normalized(), b = to.normalized();
  float d = Vector3::Dot(a, b);
  if (d > 0.999999f) return identity();
  // Opposite vectors have no unique axis, and both the cross product and 1 + d below would vanish.
  // Any axis perpendicular to a will do; up is used when a lies along right.
  if (d < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin(angle) and 1 + d is 1 + cos(angle); their ratio is tan(angle
  // / 2), so normalising gives the quaternion directly. From (1,0,0) to (0,1,0) it is (0,0,1,1)
  // before normalising, 90 degrees about z.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

// Scaling the columns of the rotation means a point is scaled, then rotated, then moved.
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
  float r[3][3];
  ToMatrix(q, r);
  Matrix4x4 out;
  for (int c = 0; c < 3; ++c) {
    float sc = c == 0 ? s.x : (c == 1 ? s.y : s.z);
    for (int row = 0; row < 3; ++row) out.m[c][row] = r[row][c] * sc;
    out.m[c][3] = 0;
  }
  out.m[3][0] = t.x;
  out.m[3][1] = t.y;
  out.m[3][2] = t.z;
  out.m[3][3] = 1;
  return out;
}

// The view looks down -z: after the divide by w = -z, a point at -n lands on depth -1 and one at
// -f on 1. n and f must differ.
Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float n, float f) {
  Matrix4x4 o;
  float t = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
  o.m[0][0] = t / aspect;
  o.m[1][1] = t;
  o.m[2][2] = -(f + n) / (f - n);
  o.m[2][3] = -1;
  o.m[3][2] = -2 * f * n / (f - n);
  o.m[3][3] = 0;
  return o;
}

// Maps the box to -1..1 on each axis: with l = 0 and r = 1280, x = 1280 gives 2 - 1 = 1. Entries
// not set here, m[3][3] among them, rely on a new Matrix4x4 being the identity.
Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
  Matrix4x4 o;
  o.m[0][0] = 2 / (r - l);
  o.m[1][1] = 2 / (t - b);
  o.m[2][2] = -2 / (f - n);
  o.m[3][0] = -(r + l) / (r - l);
  o.m[3][1] = -(t + b) / (t - b);
  o.m[3][2] = -(f + n) / (f - n);
  return o;
}

// The right-hand matrix acts first: (A * B) * v equals A * (B * v).
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 out;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[k][r] * o.m[c][k];
      out.m[c][r] = s;
    }
  return out;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
          m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
  if (std::fabs(r.w) > 1e-12f) return {r.x / r.w, r.y / r.w, r.z / r.w};
  return {r.x, r.y, r.z};
}

// Skips the bottom row and the divide, so it suits TRS matrices but not perspective ones.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation, as directions have no position.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 o;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) o.m[c][r] = m[r][c];
  return o;
}

Matrix4x4 Matrix4x4::inverse() const {
  const float* a = data();
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // inv holds the transposed cofactors, so the determinant reuses four of them.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 o;
  // Too flat to invert: a default matrix is returned with no error. A uniform scale of 1e-6 has
  // determinant 1e-18 and still inverts; 1e-7 gives 1e-21 and doesn't.
  if (std::fabs(det) < 1e-20f) return o;
  det = 1.0f / det;
  float* d = &o.m[0][0];
  for (int i = 0; i < 16; ++i) d[i] = inv[i] * det;
  return o;
}

}  // namespace bs
