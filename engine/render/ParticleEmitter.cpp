/*
 * Runs particles from birth to drawing. Play switches emission on, Update passes the frame time to
 * Simulate, which ages, moves and removes particles before adding new ones through Emit and Spawn,
 * and Collect draws the survivors as quads. Emission and particle life are separate: once emission
 * ends, particles still in the list run out their lives, and the emitter sleeps when both are
 * over.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawListBuilder.h"

namespace engine {
namespace {

void ForEmitters(GameObject& o, bool withChildren, const std::function<void(ParticleEmitter&)>& fn) {
  for (auto* e : o.GetComponents<ParticleEmitter>()) fn(*e);
  if (withChildren)
    for (GameObject* c : o.transform().children()) ForEmitters(*c, true, fn);
}

}  // namespace

void ParticleEmitter::Play(bool withChildren) {
  ForEmitters(gameObject(), withChildren, [](ParticleEmitter& e) {
    e.armed_ = true;
    // Playing an emitter that is already emitting neither restarts its clock nor repeats the
    // burst.
    if (e.emitting_) return;
    e.emitting_ = true;
    e.WakeUpdate();
    e.playTime_ = 0;
    e.pending_ = 0;
    e.Emit(e.burst);
  });
}

void ParticleEmitter::Stop(bool withChildren, bool clear) {
  ForEmitters(gameObject(), withChildren, [clear](ParticleEmitter& e) {
    e.armed_ = true;  // a stop before the first frame keeps playOnAwake from starting it
    e.emitting_ = false;
    if (clear) e.Clear();
  });
}

void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::Start() {
  if (!armed_ && playOnAwake) Play(false);
  armed_ = true;
}

void ParticleEmitter::Emit(int count) {
  // At maxParticles the rest of the count is dropped, not saved for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
  Particle p;
  p.life = lifetime * (1 - lifetimeVariance * Random::Value());
  // The cone is centred on direction: 90 with a spread of 60 gives angles from 60 to 120 degrees.
  float angle = (direction + (Random::Value() - 0.5f) * spread) * kDeg2Rad;
  float v = speed * (1 - speedVariance * Random::Value());
  Vec2 dir{std::cos(angle), std::sin(angle)};
  Vec2 at{0, 0};
  if (shapeRadius > 0) {
    // The square root spreads the starts evenly over the disc; a plain random radius would crowd
    // them at the centre.
    float a = Random::Range(0.f, 2 * kPi), r = shapeRadius * std::sqrt(Random::Value());
    at = {std::cos(a) * r, std::sin(a) * r};
  }
  if (worldSpace) {
    Affine2 m = Affine2::LocalToWorld(transform());
    p.pos = m.Apply(at);
    // Normalizing keeps the emitter's rotation but drops its scale, so speed stays in world units.
    p.vel = m.ApplyVector(dir).Normalized() * v;
  } else {
    p.pos = at;
    p.vel = dir * v;
  }
  particles_.push_back(p);
  WakeUpdate();
}

void ParticleEmitter::Update() {
  // Most emitters of a match (the pooled hits' sparks) sit idle between
  // bursts: they sleep until played or given particles again.
  if (!emitting_ && particles_.empty()) {
    SleepUpdate();
    return;
  }
  Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.vel += gravity * dt;
    p.pos += p.vel * dt;
  }
  // Dead particles go before Emit runs, so their places count as free under maxParticles.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                   particles_.end());
  if (!emitting_) return;
  playTime_ += dt;
  pending_ += rate * dt;
  // Whole particles are emitted and the fraction is carried over: at rate 10 and steps of 0.016 s,
  // pending_ reaches 1.12 on the seventh step, emits one and keeps 0.12.
  int n = static_cast<int>(pending_);
  pending_ -= n;
  Emit(n);
  if (!loop && playTime_ >= duration) emitting_ = false;
}

void ParticleEmitter::Collect(DrawListBuilder& out) {
  if (particles_.empty()) return;
  int index = sprite.empty() ? -1 : out.ResolveSprite(sprite);
  if (!sprite.empty() && index < 0) return;
  float aspect = 1;
  if (index >= 0) {
    Vec2 s = out.art().sprite(index).size;
    aspect = s.y > 0 ? s.x / s.y : 1;
  }
  // World-space particles took the emitter's transform when they spawned; applying it again would
  // move them twice.
  Affine2 toWorld = worldSpace ? Affine2{} : Affine2::LocalToWorld(transform());
  Affine2 toView = out.worldToView() * toWorld;
  for (const auto& p : particles_) {
    float t = p.life > 0 ? Clamp01(p.age / p.life) : 1;
    float size = Lerp(startSize, endSize, t);
    if (size <= 0) continue;
    // The particle's size is its height; the width follows the sprite's shape.
    Vec2 half{size * aspect * 0.5f, size * 0.5f};
    out.AddQuad(index, toView * Affine2::Translate(p.pos), -half, half, Lerp(startColor, endColor, t));
  }
}

}  // namespace engine
