#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace rv {

/// A burst of particles emitted at a moment of a cycle.
struct ParticleBurst {
  float time = 0;  ///< seconds after Play
  int count = 10;
};

/// Settings of a particle emitter. Ranges are (min, max), drawn uniformly per particle.
struct ParticleEmitterDef {
  static constexpr float kGravity = 981.f;  ///< scene units/s² (9.81 m/s² at 100 units per metre)
  enum class Shape : uint8_t { Cone, Circle };

  int maxParticles = 64;             ///< the pool; a full pool drops new particles
  float duration = 1.f;              ///< seconds of one emission cycle
  bool looping = false;
  bool playOnEnable = false;
  Vec2 startSpeed{100, 200};         ///< scene units per second
  Vec2 startLifetime{0.5f, 1.f};     ///< seconds
  Vec2 startSize{10, 20};            ///< scene units
  float endSizeFactor = 1.f;         ///< size at the end of life, times the start size
  Vec2 startRotation{0, 0};          ///< degrees
  Vec2 angularVelocity{0, 0};        ///< degrees per second
  Color startColorA = Color::White();  ///< each particle starts between these two
  Color startColorB = Color::White();
  Color colorOverLifeStart = Color::White();  ///< multiplied in over the life
  Color colorOverLifeEnd = Color::White().WithAlpha(0);
  float gravityModifier = 0;         ///< times kGravity, downwards
  float drag = 0;                    ///< share of the velocity lost per second
  float rateOverTime = 0;            ///< particles per second while playing
  ParticleBurst bursts[4];
  int burstCount = 0;
  Shape shape = Shape::Cone;
  float coneAngle = 25;              ///< half-angle around the object's up axis, degrees
  float radius = 0;                  ///< spawn radius (Cone: across the base), scene units
  bool worldSpace = true;            ///< false: particles move with the emitter
  Sprite sprite = Sprite::Disc(Color::White(), 32);
  BlendMode blend = BlendMode::Alpha;
};

/// Emits and simulates sprites from a fixed pool (nothing is allocated after creation).
/// Simulated in Update with the scaled frame time, so a paused game freezes its particles.
class ParticleEmitter : public Component, public WorldDrawable {
 public:
  struct Particle {
    Vec2 position, velocity;   ///< world (or emitter-relative) units
    float age, lifetime;
    float size, rotation, spin;
    Color color;
  };

  explicit ParticleEmitter(const ParticleEmitterDef& def = {}, int sortingOrder = 0);

  /// Starts a cycle from its beginning (bursts again); live particles stay.
  void Play();
  /// Ends emission; live particles finish their lives. With `clear` they vanish at once.
  void Stop(bool clear = false);
  /// Removes every live particle.
  void Clear() { alive_ = 0; }
  /// Emits `n` particles now, playing or not.
  void Emit(int n);
  bool isPlaying() const { return playing_; }
  /// Playing, or particles still alive.
  bool isAlive() const { return playing_ || alive_ > 0; }
  int particleCount() const { return alive_; }
  const Particle& particle(int i) const { return pool_[static_cast<size_t>(i)]; }

  /// A new maxParticles takes effect at ApplyPoolSize.
  ParticleEmitterDef& settings() { return def_; }
  const ParticleEmitterDef& settings() const { return def_; }
  /// Reallocates the pool for `def.maxParticles` (not in steady state) and clears it.
  void ApplyPoolSize();

  /// Advances by `dt` seconds (Update does this with the scaled frame time).
  void Simulate(float dt);

  void OnEnable() override;
  /// A deactivated emitter stops and forgets its particles: re-activating starts clean.
  void OnDisable() override {
    Hide();
    Stop(true);
  }
  void Update() override;
  void DrawWorld(WorldPainter& painter) override;

 private:
  float Rand01();
  float Range(Vec2 r) { return r.x + (r.y - r.x) * Rand01(); }
  void Spawn();

  ParticleEmitterDef def_;
  std::vector<Particle> pool_;
  int alive_ = 0;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitCarry_ = 0;
  uint8_t burstDone_ = 0;
  uint32_t rng_;
};

}  // namespace rv
