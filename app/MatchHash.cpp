/*
 * Feeds raw float bits and match counters into one running hash, in a fixed order. The order of
 * rt.Objects() is part of the result, so the same bodies listed differently give another digest.
 * With no Gameplay instance only the bodies count.
 */
#include "app/MatchHash.h"

#include <bit>

#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/Character.h"
#include "match/Gameplay.h"

namespace tumbleberry {
namespace {

// FNV-1a over the bit patterns: the same floats give the same digest.
class Digest {
 public:
  void Add(uint32_t v) {
    // Takes the low byte first by shifting, so the result does not depend on the machine's byte
    // order.
    for (int i = 0; i < 4; ++i) h_ = (h_ ^ ((v >> (8 * i)) & 0xffu)) * 0x100000001b3ull;
  }
  void Add(int v) { Add(static_cast<uint32_t>(v)); }
  // Compares bits, not values: 0.0 and -0.0 hash differently.
  void Add(float v) { Add(std::bit_cast<uint32_t>(v)); }
  // Folds the upper half into the lower so that all 64 bits affect the result.
  uint32_t Value() const { return static_cast<uint32_t>(h_ ^ (h_ >> 32)); }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

uint32_t MatchHash::Of(const engine::Runtime& rt) {
  Digest d;
  for (engine::GameObject* o : rt.Objects()) {
    if (!o->activeInHierarchy()) continue;
    const auto* rb = o->GetComponent<engine::Rigidbody2D>();
    if (!rb) continue;
    engine::Vec2 p = rb->position(), v = rb->velocity();
    d.Add(p.x);
    d.Add(p.y);
    d.Add(v.x);
    d.Add(v.y);
    d.Add(rb->rotation());
  }
  if (const Gameplay* g = Gameplay::instance) {
    d.Add(g->curRound);
    d.Add(g->gameTime);
    for (const Team& t : g->teams) d.Add(t.hp);
    for (int s : Gameplay::scores) d.Add(s);
    for (const auto& ref : g->chars)
      if (const Character* c = ref.get()) d.Add(c->rage);
  }
  return d.Value();
}

}  // namespace tumbleberry
