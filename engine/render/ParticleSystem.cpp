/*
 * Runs particle emitters on the CPU: it spawns particles in a cone, moves and ages them, and
 * tracks whether each system is playing, paused or still emitting. Enabling a system adds it to a
 * shared list of active ones, and disabling or destroying it takes it out. Play, Stop and Pause
 * mostly set flags, which Simulate then acts on each step. Within a step, live particles are
 * advanced before new ones are spawned, so the dead make room under the cap and newcomers start at
 * age zero.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Registry.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bs {

namespace {
std::vector<ParticleSystem*>& ActiveList() {
  // The pointers do not own their systems, so each system has to take itself out before it goes
  // away.
  static std::vector<ParticleSystem*> list;
  return list;
}
constexpr float kGravity = 9.81f;

// The system and its descendants' systems on active objects.
template <class F>
void ForTree(ParticleSystem* self, bool withChildren, F f) {
  if (!withChildren) {
    f(self);
    return;
  }
  for (ParticleSystem* p : self->gameObject()->GetComponentsInChildren<ParticleSystem>(false)) f(p);
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::Active() {
  return ActiveList();
}

void ParticleSystem::OnEnable() {
  if (Engine::Exists()) Engine::Get().GetSystem<RenderSystem>();
  auto& l = ActiveList();
  // The search keeps a system from being listed twice.
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
  // Each system of a tree is enabled on its own, so playing on awake never reaches children.
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  auto& l = ActiveList();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
  // Clearing paused_ matters as well: otherwise Play after a new enable would resume the old run
  // instead of starting afresh.
  playing_ = paused_ = emitting_ = false;
  particles_.clear();
}

ParticleSystem::~ParticleSystem() {
  // Covers a system destroyed while still listed, which would leave a dangling pointer. If
  // OnDisable has already removed it, this does nothing.
  auto& l = ActiveList();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(this, withChildren, [](ParticleSystem* p) {
    // Resuming keeps the cycle time, remaining delay and emitting_ as they were, so a one-shot
    // paused after its duration only lets its last particles die.
    if (p->paused_) {
      p->paused_ = false;
      p->playing_ = true;
      return;
    }
    if (p->playing_) return;
    p->playing_ = true;
    p->emitting_ = true;
    p->time_ = 0;
    p->delayLeft_ = std::max(0.0f, p->startDelay);
    p->emitAccumulator_ = 0;
    // Without a delay the first burst comes at once; otherwise Simulate emits it when the delay
    // runs out.
    if (p->delayLeft_ <= 0) p->Emit(p->burstCount);
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForTree(this, withChildren, [clear](ParticleSystem* p) {
    // Unless cleared, existing particles live on, since Simulate advances them whether or not the
    // system is playing.
    p->playing_ = p->paused_ = p->emitting_ = false;
    if (clear) p->particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(this, withChildren, [](ParticleSystem* p) {
    // A stopped system with particles left can still be frozen. An idle, empty one is not marked
    // paused, so the next Play starts a full run.
    if (p->playing_ || !p->particles_.empty()) {
      p->paused_ = true;
      p->playing_ = false;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(this, withChildren, [](ParticleSystem* p) { p->particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the cap are dropped, not queued: with 990 alive and a maximum of 1000,
  // Emit(40) adds 10. A negative count adds none.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  auto rnd = [this] {
    // xorshift: deterministic per system, cheap, good enough for dust.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    // The state must not be zero, as xorshift would then stay at zero.
    return (rng_ >> 8) * (1.0f / 16777216.0f);
  };
  float phi = rnd() * 2 * Mathf::PI;
  // The square root moves draws away from the axis, where they would otherwise crowd: a draw of
  // 0.25 at 25 degrees gives 12.5. The disc radius below uses it to spread points evenly by area.
  float theta = std::sqrt(rnd()) * Mathf::Clamp(shapeAngle, 0.0f, 90.0f) * Mathf::Deg2Rad;
  Vector3 dir{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
  float rr = shapeRadius * std::sqrt(rnd()), a = rnd() * 2 * Mathf::PI;
  Vector3 pos{rr * std::cos(a), rr * std::sin(a), 0};
  Particle p;
  // World particles are converted once, at birth, so they do not follow the object when it moves
  // later.
  if (simulationSpace == ParticleSimulationSpace::World) {
    Transform* t = transform();
    p.position = t->TransformPoint(pos);
    p.velocity = t->TransformDirection(dir) * startSpeed;
  } else {
    p.position = pos;
    p.velocity = dir * startSpeed;
  }
  p.lifetime = std::max(0.001f, startLifetime);
  p.size = startSize;
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0) return;
  // Gravity pulls down the world; in local space that is the transform's view of down.
  Vector3 g = Vector3::down() * (kGravity * gravityModifier);
  if (simulationSpace == ParticleSimulationSpace::Local && gravityModifier != 0)
    g = transform()->InverseTransformDirection(g);
  size_t out = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    // Survivors are packed towards the front in their old order; `out` never passes i, so no
    // unread particle is overwritten.
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    float t = p.age / p.lifetime;
    // Colour and size are worked out afresh from the current settings, so changing those affects
    // live particles too. With startSize 2 and endSize 0.5, the size halfway through life is 1.5.
    p.color = Color::Lerp(startColor, startColor * endColor, t);
    p.size = startSize * Mathf::LerpUnclamped(1.0f, endSize, t);
    particles_[out++] = p;
  }
  particles_.resize(out);

  if (playing_ && emitting_) {
    float step = dt;
    if (delayLeft_ > 0) {
      delayLeft_ -= step;
      if (delayLeft_ > 0) return;
      // Only the time left after the delay goes to emission: 0.01 s of delay and a step of 0.016
      // leave 0.006.
      step = -delayLeft_;
      delayLeft_ = 0;
      Emit(burstCount);
    }
    // The floor keeps the loop below finite: with a looping duration of zero, no pass would use up
    // any of the step.
    float cycle = std::max(0.001f, duration);
    while (step > 0 && emitting_) {
      float part = std::min(step, cycle - time_);
      emitAccumulator_ += std::max(0.0f, rateOverTime) * part;
      // The fraction carries over, so low rates still emit: 40 a second at 0.016 s gives 0.64,
      // then 1.28, which emits one and keeps 0.28.
      int n = static_cast<int>(emitAccumulator_);
      emitAccumulator_ -= static_cast<float>(n);
      Emit(n);
      time_ += part;
      step -= part;
      if (time_ >= cycle) {
        if (loop) {
          time_ = 0;
          Emit(burstCount);
        } else {
          time_ = cycle;
          emitting_ = false;
        }
      }
    }
  }
  // A one-shot counts as playing until its last particle is gone.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

BS_REGISTER_ENUM(ParticleSimulationSpace, {{"Local", ParticleSimulationSpace::Local},
                                           {"World", ParticleSimulationSpace::World}});

BS_REGISTER_COMPONENT(ParticleSystem) {
  r.Field("duration", &ParticleSystem::duration);
  r.Field("loop", &ParticleSystem::loop);
  r.Field("playOnAwake", &ParticleSystem::playOnAwake);
  r.Field("startDelay", &ParticleSystem::startDelay);
  r.Field("startLifetime", &ParticleSystem::startLifetime);
  r.Field("startSpeed", &ParticleSystem::startSpeed);
  r.Field("startSize", &ParticleSystem::startSize);
  r.Field("startColor", &ParticleSystem::startColor);
  r.Field("gravityModifier", &ParticleSystem::gravityModifier);
  r.Field("maxParticles", &ParticleSystem::maxParticles);
  r.Field("simulationSpace", &ParticleSystem::simulationSpace);
  r.Field("rateOverTime", &ParticleSystem::rateOverTime);
  r.Field("burstCount", &ParticleSystem::burstCount);
  r.Field("shapeAngle", &ParticleSystem::shapeAngle);
  r.Field("shapeRadius", &ParticleSystem::shapeRadius);
  r.Field("endColor", &ParticleSystem::endColor);
  r.Field("endSize", &ParticleSystem::endSize);
  r.Field("material", &ParticleSystem::material);
  // The Op wrappers take no arguments; default arguments are not part of a member pointer's type,
  // so Play itself would still need its bool.
  r.Op("Play", &ParticleSystem::PlayOp);
  r.Op("Stop", &ParticleSystem::StopOp);
  r.Op("Clear", &ParticleSystem::ClearOp);
}

}  // namespace bs
