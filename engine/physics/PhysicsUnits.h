#pragma once
// How world units map onto Box2D's metres, and what Box2D's fixed tolerances
// mean in world units. The game never sees metres.
//
// Box2D 2.4 clamps a body's travel to 2 m per step, so at 1 unit per metre a
// ball at 150 u/s in a 0.02 s step would move at 100. At 8 units per metre:
//   - travel limit: 2 m = 16 u per step, i.e. 800 u/s at 0.02 s (the game stays under ~300);
//   - linear slop: 0.005 m = 0.04 u of overlap allowed at rest;
//   - polygon skin: 0.01 m = 0.08 u around polygons and edges (boxes and the flat sides
//     of capsules are shrunk by it, so their surface is where their size says);
//   - broad-phase margin: 0.1 m = 0.8 u (only decides when contacts are looked at);
//   - position correction: at most 0.2 m = 1.6 u per step;
//   - bounce threshold: Box2D's default 1 m/s would be 8 u/s; the world sets 1 u/s,
//     so only approaches slower than that are inelastic (PhysicsWorld::SetBounceThreshold).
// Eight is a power of two, so converting a speed or position back and forth is exact.

namespace engine {

constexpr float kUnitsPerMeter = 8.f;

}  // namespace engine
