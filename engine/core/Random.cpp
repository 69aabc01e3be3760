/*
 * Holds one generator state for the whole program and draws every random number from Next. Each
 * Range or Value call therefore moves the sequence for all later callers, and adding or reordering
 * calls changes what a given seed produces. Without an explicit seed the first use seeds with 1.
 * The state has no lock.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// xoshiro128** seeded through splitmix64: small, fast and the same everywhere.
struct State {
  uint64_t seed = 1;
  uint32_t s[4] = {0, 0, 0, 0};
};

State& S() {
  static State state;
  return state;
}

// Advances x as well as returning a mixed value, so successive calls on the same x differ.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must be 1 to 31; a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

bool seeded = false;

void EnsureSeeded() {
  if (!seeded) Random::SetSeed(1);
}

}  // namespace

void Random::SetSeed(uint64_t seed) {
  State& st = S();
  st.seed = seed;
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  st.s[0] = static_cast<uint32_t>(a);
  st.s[1] = static_cast<uint32_t>(a >> 32);
  st.s[2] = static_cast<uint32_t>(b);
  st.s[3] = static_cast<uint32_t>(b >> 32);
  // An all-zero state would yield zeros forever.
  if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
  seeded = true;
}

uint64_t Random::Seed() {
  EnsureSeeded();
  return S().seed;
}

uint32_t Random::Next() {
  EnsureSeeded();
  uint32_t* s = S().s;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  // Taken before s[1] changes below; the order of these steps defines the sequence.
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  // Widened to 64 bits because the full int range spans 2^32 values. For 1 to 6 the span is 6 and
  // the limit 4294967292, so the top four raw values are drawn again.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  // Rejection keeps every value equally likely.
  uint64_t limit = (0x100000000ull / span) * span;
  uint64_t r;
  do {
    r = Next();
  } while (r >= limit);
  return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

// Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216 and never
// rounds up to 1.
float Random::Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

}  // namespace engine
