#pragma once
// The one seeded random source of the game. Same seed, same sequence, on every
// machine: the generator and the range mapping are our own, not the standard
// library's implementation-defined distributions.
#include <cstdint>
#include <utility>

namespace engine {

class Random {
 public:
  // Reseeds the shared source; tests and the simulation call it before a run.
  static void SetSeed(uint64_t seed);
  static uint64_t Seed();
  // Integer in [lo, hi], both ends included. lo > hi swaps them.
  static int Range(int lo, int hi);
  // Float in [lo, hi).
  static float Range(float lo, float hi);
  // Float in [0, 1).
  static float Value();
  // Raw 32 bits.
  static uint32_t Next();
};

}  // namespace engine
