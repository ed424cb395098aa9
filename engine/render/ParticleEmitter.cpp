/*
 * Spawns, moves and draws particles held in a pool whose first alive_ entries are the live ones.
 * Play and Emit wake the updates; Update runs Simulate and pauses itself again once nothing plays
 * or lives. Simulate emits first and then ages and moves everything, so a new particle already
 * takes its first step in the same call. DrawWorld only reads the pool.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldPainter.h"

namespace rv {

namespace {
// Effects draw from their own generators: the game's seeded sequence must not depend on how
// many sparks flew. Seeds follow creation order, so runs repeat exactly.
uint32_t NextEmitterSeed() {
  static uint32_t counter = 0;
  uint32_t x = ++counter * 0x9E3779B9u;
  x ^= x >> 16;
  // The xorshift in Rand01 would stay at zero forever if seeded with zero.
  return x ? x : 1u;
}
}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleEmitterDef& def, int sortingOrder)
    : def_(def), rng_(NextEmitterSeed()) {
  SetSortingOrder(sortingOrder);
  ApplyPoolSize();
}

void ParticleEmitter::ApplyPoolSize() {
  pool_.assign(static_cast<size_t>(std::max(1, def_.maxParticles)), Particle{});
  alive_ = 0;
}

float ParticleEmitter::Rand01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits divided by 2^24 give a value from 0 up to, but never reaching, 1, exact in a
  // float.
  return static_cast<float>(rng_ >> 8) / 16777216.f;
}

void ParticleEmitter::OnEnable() {
  Show(engine());
  if (def_.playOnEnable) Play();
}

void ParticleEmitter::Play() {
  SetUpdatesPaused(false);
  playing_ = true;
  cycleTime_ = 0;
  emitCarry_ = 0;
  burstDone_ = 0;
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleEmitter::Emit(int n) {
  if (n > 0) SetUpdatesPaused(false);
  for (int i = 0; i < n; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
  if (alive_ >= static_cast<int>(pool_.size())) return;
  const Transform& t = transform();
  const float base = PlanarAngle(t.rotation()) + 90.f;  // the object's up axis
  float dirDeg, offAlong = 0, offAcross = 0;
  if (def_.shape == ParticleEmitterDef::Shape::Circle) {
    dirDeg = Rand01() * 360.f;
    offAlong = def_.radius * std::sqrt(Rand01());
  } else {
    dirDeg = base + (Rand01() * 2.f - 1.f) * def_.coneAngle;
    offAcross = (Rand01() * 2.f - 1.f) * def_.radius;
  }
  const float dr = dirDeg * kDeg2Rad, br = base * kDeg2Rad;
  const Vec2 dir{std::cos(dr), std::sin(dr)};
  // A quarter turn clockwise from the up axis: for an unrotated object base is 90 degrees and
  // across is (1, 0).
  const Vec2 across{std::cos(br - kPi * 0.5f), std::sin(br - kPi * 0.5f)};
  Vec2 pos = dir * offAlong + across * offAcross;
  if (def_.worldSpace) pos += t.position().xy();

  Particle& p = pool_[static_cast<size_t>(alive_++)];
  p.position = pos;
  p.velocity = dir * Range(def_.startSpeed);
  p.age = 0;
  // The floor keeps the age / lifetime division in DrawWorld away from zero.
  p.lifetime = std::max(0.001f, Range(def_.startLifetime));
  p.size = Range(def_.startSize);
  p.rotation = Range(def_.startRotation);
  p.spin = Range(def_.angularVelocity);
  p.color = math::Lerp(def_.startColorA, def_.startColorB, Rand01());
}

void ParticleEmitter::Update() {
  Simulate(engine().time().deltaTime);
  // Idle until Play or Emit: a scene holds many emitters that wait for their moment.
  if (!playing_ && alive_ == 0) SetUpdatesPaused(true);
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0.f) return;
  if (playing_) {
    cycleTime_ += dt;
    // The fraction carries over between frames: at 30 per second and steps of 1/60 s, 0.5 is added
    // each time and every second step spawns one.
    emitCarry_ += def_.rateOverTime * dt;
    while (emitCarry_ >= 1.f) {
      Spawn();
      emitCarry_ -= 1.f;
    }
    // Capped at 4, the size of the bursts array. Each burst has a bit in burstDone_, so it fires
    // once per cycle.
    for (int i = 0; i < std::min(def_.burstCount, 4); ++i) {
      if ((burstDone_ & (1u << i)) || cycleTime_ < def_.bursts[i].time) continue;
      burstDone_ |= static_cast<uint8_t>(1u << i);
      Emit(def_.bursts[i].count);
    }
    if (cycleTime_ >= def_.duration) {
      if (def_.looping) {
        // The overshoot is kept so that loops do not drift: 1.02 s into a 1 s cycle continues at
        // 0.02 s.
        cycleTime_ = std::fmod(cycleTime_, std::max(def_.duration, 1e-3f));
        burstDone_ = 0;
      } else {
        playing_ = false;
      }
    }
  }
  const float fall = def_.gravityModifier * ParticleEmitterDef::kGravity * dt;
  // Drag 2 over 0.1 s keeps 0.8 of the velocity; the clamp stops a long step from reversing it.
  const float keep = def_.drag > 0.f ? std::max(0.f, 1.f - def_.drag * dt) : 1.f;
  for (int i = 0; i < alive_;) {
    Particle& p = pool_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last live particle fills the gap, and i stays put so that this one is aged too. Pool
      // order is therefore not spawn order.
      p = pool_[static_cast<size_t>(--alive_)];
      continue;
    }
    p.velocity.y -= fall;
    p.velocity = p.velocity * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    ++i;
  }
}

void ParticleEmitter::DrawWorld(WorldPainter& painter) {
  if (alive_ == 0) return;
  const Vec2 origin = def_.worldSpace ? Vec2{} : transform().position().xy();
  SpriteDraw d;
  d.sprite = &def_.sprite;
  d.blend = def_.blend;
  for (int i = 0; i < alive_; ++i) {
    const Particle& p = pool_[static_cast<size_t>(i)];
    const float t = p.age / p.lifetime;
    const float s = p.size * math::Lerp(1.f, def_.endSizeFactor, t);
    if (s <= 0.f) continue;
    const Color over = math::Lerp(def_.colorOverLifeStart, def_.colorOverLifeEnd, t);
    d.position = p.position + origin;
    d.size = {s, s};
    d.angleDeg = p.rotation;
    d.tint = {p.color.r * over.r, p.color.g * over.g, p.color.b * over.b, p.color.a * over.a};
    painter.DrawSprite(d);
  }
}

}  // namespace rv
