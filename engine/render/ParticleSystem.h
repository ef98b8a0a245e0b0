// Particle effects: camera-facing billboards emitted from a point or a cone. They simulate in
// headless runs too, so game logic that asks isPlaying() sees the same answers everywhere.
//
//   {"type": "ParticleSystem", "duration": 2, "loop": false, "startLifetime": 1.5,
//    "startSpeed": 3, "startSize": 0.4, "startColor": "#8B6B45", "rateOverTime": 40,
//    "gravityModifier": 0.5, "shapeAngle": 25, "endColor": [0.55, 0.42, 0.27, 0]}
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

enum class ParticleSimulationSpace { Local = 0, World = 1 };

class ParticleSystem : public Component {
  BS_COMPONENT(ParticleSystem)

 public:
  struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white();
  };

  // Main settings.
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  // Emission.
  float rateOverTime = 10.0f;  // particles a second
  int burstCount = 0;          // emitted at once when a cycle starts
  // Shape: a cone around the object's forward axis (angle 0 is a straight jet; 90 a disc),
  // starting on a disc of this radius.
  float shapeAngle = 25.0f;
  float shapeRadius = 0.0f;
  // Over the lifetime: colour and size move from the start values towards these (multiplied).
  Color endColor = Color::white();
  float endSize = 1.0f;
  // Drawn with this material's colour and texture (a soft round dot when null).
  std::shared_ptr<Material> material;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, bool clear = false);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  // Operations for scene bindings.
  void PlayOp() { Play(); }
  void StopOp() { Stop(); }
  void ClearOp() { Clear(); }

  // Playing from Play until Stop, or for a one-shot until its duration is over and the last
  // particle has died.
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  bool isEmitting() const { return playing_ && emitting_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances the simulation (the render system calls this once a frame with scaled time).
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  ~ParticleSystem() override;

  // Systems on active objects (backend use).
  static const std::vector<ParticleSystem*>& Active();

 private:
  void EmitOne();
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float delayLeft_ = 0;
  float emitAccumulator_ = 0;
  uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace bs
