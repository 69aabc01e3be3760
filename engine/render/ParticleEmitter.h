#pragma once
// A simple particle system: particles leave the emitter at a rate and in
// bursts, fly at a speed within a cone, grow or shrink and change colour over
// their life. They live in world space (left behind as the emitter moves) or
// in the emitter's space. Randomness comes from the engine's Random.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Tintable.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleEmitter : public Renderer, public Tintable {
 public:
  float rate = 10;             // particles per second while emitting
  int burst = 0;               // particles emitted at once when Play starts
  float lifetime = 1;          // seconds
  float lifetimeVariance = 0;  // 0..1: each life is shortened by up to this share
  float speed = 2;             // world units per second
  float speedVariance = 0;     // 0..1: each speed is lowered by up to this share
  float direction = 90;        // degrees counter-clockwise from +x, in the emitter's space
  float spread = 360;          // width of the cone of directions, degrees
  float shapeRadius = 0;       // particles start anywhere in a disc of this radius
  Vec2 gravity{0, 0};          // world units per second squared
  float startSize = 0.5f, endSize = 0;  // world units over the life
  Color startColor;
  Color endColor{1, 1, 1, 0};
  std::string sprite;          // manifest sprite; empty draws solid squares
  bool worldSpace = true;
  bool loop = true;            // emit until stopped; otherwise for `duration` seconds
  float duration = 1;
  int maxParticles = 300;
  bool playOnAwake = true;
  bool useUnscaledTime = false;

  // The tint tweens fade: the start colour.
  Color GetColor() const override { return startColor; }
  void SetColor(Color c) override { startColor = c; }

  // Starts emitting (and the burst); with children, also every emitter below this object.
  void Play(bool withChildren = true);
  // Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear();
  // Emits `count` particles now, whether playing or not.
  void Emit(int count);
  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Start() override;
  void Update() override;
  // Advances the simulation by `dt` seconds (Update passes the frame time).
  void Simulate(float dt);
  void Collect(DrawListBuilder& out) override;

 private:
  struct Particle {
    Vec2 pos, vel;  // world or emitter space, per worldSpace
    float age = 0, life = 1;
  };
  void Spawn();

  std::vector<Particle> particles_;
  float pending_ = 0;  // fractional particles owed by the rate
  float playTime_ = 0;
  bool emitting_ = false;
  bool armed_ = false;
};

}  // namespace engine
