// The wheel model: a suspension ray per wheel, a spring-damper that carries its share of the
// body's weight at the target position, and a tyre solved as impulses on the body: along the
// tyre the motor's push within what brake and rolling resistance can hold, across it no
// sliding, both capped by a friction ellipse of the wheel's load. Solving for impulses keeps
// the tyre stable at the 50 Hz fixed step, where a slip-curve force would need substeps. The
// wheel rolls with the ground unless the tyre slides: then it spins up under the motor or
// locks under the brake, and the grip drops along the friction curve.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bs::physics_detail {

namespace {

constexpr int kIterations = 10;
constexpr float kRollingResistance = 0.015f;  // share of the load, as a torque at the rim
constexpr float kMaxSpin = 400.0f;            // rad/s

// Grip coefficient for the slip (m/s) left over in the last step.
float Grip(const WheelFrictionCurve& f, float slip) {
  slip = std::fabs(slip);
  float ext = std::max(f.extremumSlip, 1e-3f);
  float asym = std::max(f.asymptoteSlip, ext + 1e-3f);
  float v;
  if (slip <= ext)
    v = f.extremumValue;
  else if (slip >= asym)
    v = f.asymptoteValue;
  else
    v = f.extremumValue + (f.asymptoteValue - f.extremumValue) * (slip - ext) / (asym - ext);
  return std::max(v * f.stiffness, 0.0f);
}

// Shares of the body's mass carried by each wheel so that they balance at the centre of mass:
// the smallest change from an equal split that puts the weighted centre of the wheels under
// the centre of mass.
std::vector<float> SprungMasses(const std::vector<btVector3>& p, float mass) {
  size_t n = p.size();
  std::vector<float> out(n, n ? mass / static_cast<float>(n) : 0.0f);
  if (n < 2) return out;
  double m0 = mass / static_cast<double>(n);
  auto solve = [&](bool useX, bool useZ) -> bool {
    // Rows of A: 1, x (optional), z (optional); A·m = (M, 0, 0).
    int rows = 1 + (useX ? 1 : 0) + (useZ ? 1 : 0);
    double a[3][3] = {}, r[3] = {};
    auto row = [&](int k, size_t i) -> double {
      if (k == 0) return 1.0;
      if (k == 1 && useX) return p[i].x();
      return p[i].z();
    };
    for (int i = 0; i < rows; ++i) {
      for (int j = 0; j < rows; ++j)
        for (size_t w = 0; w < n; ++w) a[i][j] += row(i, w) * row(j, w);
      double am0 = 0;
      for (size_t w = 0; w < n; ++w) am0 += row(i, w) * m0;
      r[i] = (i == 0 ? mass : 0.0) - am0;
    }
    // Gaussian elimination with partial pivoting.
    double lambda[3] = {};
    int idx[3] = {0, 1, 2};
    for (int c = 0; c < rows; ++c) {
      int piv = c;
      for (int i = c + 1; i < rows; ++i)
        if (std::fabs(a[i][c]) > std::fabs(a[piv][c])) piv = i;
      if (std::fabs(a[piv][c]) < 1e-9) return false;
      std::swap(a[c], a[piv]);
      std::swap(r[c], r[piv]);
      std::swap(idx[c], idx[piv]);
      for (int i = c + 1; i < rows; ++i) {
        double f = a[i][c] / a[c][c];
        for (int j = c; j < rows; ++j) a[i][j] -= f * a[c][j];
        r[i] -= f * r[c];
      }
    }
    for (int c = rows - 1; c >= 0; --c) {
      double s = r[c];
      for (int j = c + 1; j < rows; ++j) s -= a[c][j] * lambda[j];
      lambda[c] = s / a[c][c];
    }
    double sum = 0;
    for (size_t w = 0; w < n; ++w) {
      double m = m0;
      for (int k = 0; k < rows; ++k) m += lambda[k] * row(k, w);
      out[w] = static_cast<float>(std::max(m, 0.0));
      sum += out[w];
    }
    if (sum <= 0) return false;
    for (float& m : out) m = static_cast<float>(m * mass / sum);
    return true;
  };
  if (solve(true, true) || solve(false, true) || solve(true, false)) return out;
  std::fill(out.begin(), out.end(), mass / static_cast<float>(n));
  return out;
}

// The suspension ray: the first solid collider below that the wheel's layer meets, never the
// wheel's own body and never a trigger volume.
struct WheelRay : btCollisionWorld::RayResultCallback {
  const World* world;
  const BodyRec* self;
  int layer;
  ColliderRec* hitRec = nullptr;
  btVector3 point, normal;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    auto* tag = static_cast<ObjTag*>(o->getUserPointer());
    if (!tag) return false;
    if (tag->kind == ObjTag::kBody) {
      auto* b = static_cast<const BodyRec*>(tag);
      return b != self && !b->shapeless;
    }
    auto* c = static_cast<const ColliderRec*>(tag);
    return !c->asTrigger && c->body != self;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* c = world->Resolve(r.m_collisionObject, child);
    if (!c || c->asTrigger || (c->body && c->body == self) ||
        !world->LayersCollide(layer, world->LayerOf(c)))
      return m_closestHitFraction;
    btVector3 n = normalInWorld
                      ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    btScalar f = r.m_hitFraction;
    if (f >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = f;
    m_collisionObject = r.m_collisionObject;
    hitRec = c;
    normal = n;
    return f;
  }
};

struct Solve {
  ColliderRec* rec;
  WheelCollider* wc;
  btVector3 up, fwd, side;  // world axes of the wheel
  btVector3 rel;            // force point relative to the centre of mass
  btVector3 fwdC, sideC;    // tyre axes in the ground plane
  btRigidBody* groundBody = nullptr;
  btVector3 groundRel;
  float load = 0, iw = 1, r = 0.5f;
  float kLong = 0, kLat = 0;
  float limLong = 0, limLat = 0;  // grip, as impulses over the step
  float drive = 0, hold = 0, brake = 0;
  float accLong = 0, accLat = 0;
  bool sliding = false;
  float normalImpulse = 0;
};

}  // namespace

void World::StepWheels(BodyRec& b, float dt) {
  if (dt <= 0) return;
  btRigidBody* body = b.body.get();
  const btVector3 com = body->getCenterOfMassPosition();
  const float invMass = static_cast<float>(body->getInvMass());
  const btMatrix3x3& invI = body->getInvInertiaTensorWorld();
  const btVector3 g = b.gravity ? ToBt(gravity_) : btVector3(0, 0, 0);

  // Velocities as they will be before contacts: what the wheels must hold against.
  btVector3 v = body->getLinearVelocity() + (body->getTotalForce() * invMass + g) * dt;
  btVector3 w = body->getAngularVelocity() + invI * body->getTotalTorque() * dt;
  v *= body->getLinearFactor();
  w *= body->getAngularFactor();

  std::vector<ColliderRec*> wheels;
  for (ColliderRec* c : b.wheels)
    if (c->col && c->col->isActiveAndEnabled()) wheels.push_back(c);
  if (wheels.empty()) return;

  const btTransform& frame = body->getWorldTransform();
  std::vector<btVector3> localPos;
  for (ColliderRec* c : wheels) {
    auto* wc = static_cast<WheelCollider*>(c->col);
    Vector3 o = wc->transform()->TransformPoint(wc->center);
    localPos.push_back(frame.getBasis().transpose() * (ToBt(o) - com));
  }
  std::vector<float> sprung = SprungMasses(localPos, b.mass);

  std::vector<Solve> solves;
  btVector3 totalForce(0, 0, 0), totalTorque(0, 0, 0);
  for (size_t i = 0; i < wheels.size(); ++i) {
    ColliderRec* c = wheels[i];
    auto* wc = static_cast<WheelCollider*>(c->col);
    WheelState& st = c->wheelState;
    Transform* t = wc->transform();
    float r = std::max(wc->radius, 0.01f);
    float travel = std::max(wc->suspensionDistance, 0.0f);
    float iw = std::max(0.5f * std::max(wc->mass, 0.1f) * r * r, 0.01f);
    Vector3 up = t->up().normalized();
    Vector3 steered = Quaternion::AngleAxis(wc->steerAngle, up) * t->forward();
    Vector3 side = Vector3::Cross(up, steered).normalized();
    Vector3 origin = t->TransformPoint(wc->center);
    st.sprungMass = sprung[i];

    WheelRay ray;
    ray.world = this;
    ray.self = &b;
    ray.layer = wc->gameObject()->layer();
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin - up * (travel + r));
    ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    RayTest(from, to, ray);

    auto spinFree = [&] {
      st.forwardSlip = st.sidewaysSlip = 0;
      // A wheel in the air spins up under the motor and down under brake and bearings.
      st.omega += wc->motorTorque * dt / iw;
      float slow = (std::fabs(wc->brakeTorque) * dt) / iw;
      st.omega = std::fabs(st.omega) <= slow ? 0.0f : st.omega - Mathf::Sign(st.omega) * slow;
      st.omega /= 1.0f + std::max(wc->wheelDampingRate, 0.0f) * dt;
      st.omega = Mathf::Clamp(st.omega, -kMaxSpin, kMaxSpin);
      st.spinDegrees = Mathf::Repeat(st.spinDegrees + st.omega * dt * Mathf::Rad2Deg, 360.0f);
    };
    if (!ray.hitRec) {
      st.grounded = false;
      st.extension = travel;
      st.force = 0;
      st.ground = nullptr;
      spinFree();
      continue;
    }

    float d = static_cast<float>((from - to).length() * ray.m_closestHitFraction);
    float ext = Mathf::Clamp(d - r, 0.0f, travel);
    float bottom = std::max(0.0f, r - d);  // deeper than full compression
    btVector3 upB = ToBt(up);
    btVector3 contact = from.lerp(to, ray.m_closestHitFraction);
    btVector3 app = contact + upB * wc->forceAppPointDistance;
    btVector3 rel = app - com;

    btRigidBody* groundBody = nullptr;
    btVector3 groundRel(0, 0, 0), groundVel(0, 0, 0);
    if (ray.hitRec->body && ray.hitRec->body->inWorld && !ray.hitRec->body->kinematic) {
      groundBody = ray.hitRec->body->body.get();
      groundRel = contact - groundBody->getCenterOfMassPosition();
      groundVel = groundBody->getVelocityInLocalPoint(groundRel);
    } else if (ray.hitRec->body && ray.hitRec->body->inWorld) {
      btRigidBody* kb = ray.hitRec->body->body.get();
      groundVel = kb->getVelocityInLocalPoint(contact - kb->getCenterOfMassPosition());
    }

    // Suspension: preloaded with the wheel's share of the weight so that the body rests at the
    // target position whatever the spring rate.
    // The spring and damper see the motion of this moment; the tyres below work on the
    // velocity the step is heading for.
    btVector3 vNow = body->getLinearVelocity() + body->getAngularVelocity().cross(rel) - groundVel;
    float vUp = static_cast<float>(vNow.dot(upB));
    float weight = sprung[i] * std::max(0.0f, static_cast<float>(-g.dot(upB)));
    float target = travel * (1.0f - Mathf::Clamp01(wc->suspensionSpring.targetPosition));
    float springF = weight + wc->suspensionSpring.spring * (target - ext);
    float damperF = -wc->suspensionSpring.damper * vUp;
    float damperCap = sprung[i] * std::fabs(vUp) / dt;
    damperF = Mathf::Clamp(damperF, -damperCap, damperCap);
    float force = springF + damperF;
    if ((ext <= 0.0f || bottom > 0.0f) && vUp < 0.0f) force += sprung[i] * -vUp / dt;
    force += wc->suspensionSpring.spring * bottom;
    force = std::max(force, 0.0f);

    btVector3 jn = upB * (force * dt);
    v += jn * invMass;
    w += invI * rel.cross(jn);

    st.grounded = true;
    st.forwardDir = FromBt(ToBt(steered));
    st.sidewaysDir = side;
    st.extension = ext;
    st.force = force;
    st.point = FromBt(contact);
    st.normal = FromBt(ray.normal.normalized());
    st.ground = ray.hitRec->col;

    if (b.kinematic) {
      // A kinematic body is carried, not driven: the wheels find the ground and turn freely.
      st.force = 0;
      spinFree();
      continue;
    }

    Solve s;
    s.rec = c;
    s.wc = wc;
    s.up = upB;
    s.fwd = ToBt(steered);
    s.side = ToBt(side);
    s.rel = rel;
    btVector3 n = ray.normal.normalized();
    s.fwdC = s.fwd - n * s.fwd.dot(n);
    s.sideC = s.side - n * s.side.dot(n);
    if (s.fwdC.length2() < 1e-8 || s.sideC.length2() < 1e-8) continue;
    s.fwdC.normalize();
    s.sideC.normalize();
    s.groundBody = groundBody;
    s.groundRel = groundRel;
    s.load = force;
    s.iw = iw;
    s.r = r;
    s.normalImpulse = force * dt;
    btVector3 rf = rel.cross(s.fwdC), rs = rel.cross(s.sideC);
    s.kLong = invMass + static_cast<float>((invI * rf).dot(rf));
    s.kLat = invMass + static_cast<float>((invI * rs).dot(rs));
    s.limLong = Grip(wc->forwardFriction, st.forwardSlip) * force * dt;
    s.limLat = Grip(wc->sidewaysFriction, st.sidewaysSlip) * force * dt;
    // Along the tyre the ground takes the motor's push, give or take what the brake and the
    // rolling resistance can hold; across it the tyre does not slide. Both within the grip.
    s.drive = wc->motorTorque * dt / r;
    s.hold = (std::fabs(wc->brakeTorque) + kRollingResistance * force * r) * dt / r;
    s.brake = std::fabs(wc->brakeTorque) * dt / r;
    solves.push_back(s);
  }

  auto groundVelAt = [](const Solve& s) {
    return s.groundBody ? s.groundBody->getVelocityInLocalPoint(s.groundRel) : btVector3(0, 0, 0);
  };
  for (int it = 0; it < kIterations; ++it) {
    for (Solve& s : solves) {
      btVector3 vp = v + w.cross(s.rel) - groundVelAt(s);
      float vf = static_cast<float>(vp.dot(s.fwdC));
      float vs = static_cast<float>(vp.dot(s.sideC));
      float nl = Mathf::Clamp(s.accLong - vf / s.kLong, s.drive - s.hold, s.drive + s.hold);
      float ns = s.accLat - vs / s.kLat;
      float el = s.limLong > 0 ? nl / s.limLong : (nl != 0 ? 1e9f : 0.0f);
      float es = s.limLat > 0 ? ns / s.limLat : (ns != 0 ? 1e9f : 0.0f);
      float e = std::sqrt(el * el + es * es);
      s.sliding = e > 1.0f;
      if (s.sliding) {
        nl = s.limLong > 0 ? nl / e : 0.0f;
        ns = s.limLat > 0 ? ns / e : 0.0f;
      }
      float dl = nl - s.accLong;
      float ds = ns - s.accLat;
      s.accLong = nl;
      s.accLat = ns;
      btVector3 j = s.fwdC * dl + s.sideC * ds;
      v += j * invMass;
      w += invI * s.rel.cross(j);
    }
  }

  for (Solve& s : solves) {
    WheelState& st = s.rec->wheelState;
    btVector3 vp = v + w.cross(s.rel) - groundVelAt(s);
    float vf = static_cast<float>(vp.dot(s.fwdC));
    float rolling = vf / s.r;
    bool locked = s.sliding && s.brake > std::fabs(s.accLong - s.drive) + 1e-6f;
    bool spinning = s.sliding && !locked && std::fabs(s.drive) > std::fabs(s.accLong) &&
                    s.drive * s.accLong >= 0;
    if (locked) {
      // Braking harder than the grip: the wheel stops and the tyre skids.
      st.spinExcess = -rolling;
    } else if (spinning) {
      // Driving harder than the grip: the torque the ground did not take spins the wheel up.
      st.spinExcess += (s.drive - s.accLong) * s.r / s.iw;
    } else {
      st.spinExcess = 0;
    }
    st.omega = rolling + st.spinExcess;
    st.forwardSlip = st.omega * s.r - vf;
    st.sidewaysSlip = static_cast<float>(vp.dot(s.sideC));
    st.forwardDir = FromBt(s.fwdC);
    st.sidewaysDir = FromBt(s.sideC);
    st.omega = Mathf::Clamp(st.omega, -kMaxSpin, kMaxSpin);
    st.spinDegrees = Mathf::Repeat(st.spinDegrees + st.omega * dt * Mathf::Rad2Deg, 360.0f);
    btVector3 j = s.up * s.normalImpulse + s.fwdC * s.accLong + s.sideC * s.accLat;
    btVector3 f = j / dt;
    totalForce += f;
    totalTorque += s.rel.cross(f);
    if (s.groundBody) {
      s.groundBody->applyForce(-f, s.groundRel);
      s.groundBody->activate(true);
    }
  }
  // Wheels whose suspension found ground but could not take part in the tyre solve still push.
  for (ColliderRec* c : wheels) {
    WheelState& st = c->wheelState;
    if (!st.grounded) continue;
    bool solved =
        std::any_of(solves.begin(), solves.end(), [c](const Solve& s) { return s.rec == c; });
    if (solved) continue;
    auto* wc = static_cast<WheelCollider*>(c->col);
    btVector3 upB = ToBt(wc->transform()->up().normalized());
    btVector3 f = upB * st.force;
    btVector3 rel = ToBt(st.point) + upB * wc->forceAppPointDistance - com;
    totalForce += f;
    totalTorque += rel.cross(f);
  }
  if (b.kinematic) return;
  body->applyCentralForce(totalForce);
  body->applyTorque(totalTorque);
}

}  // namespace bs::physics_detail
