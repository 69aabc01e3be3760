#pragma once
// Finds, after each step, which solid colliders every trigger overlaps, and
// marks them in the contact book. Box2D pairs nothing with a trigger (the
// contact filter keeps them out: it would look at them before the bodies
// move, and never pairs two bodies that are not dynamic), so the world asks
// this after Box2D has moved everything.
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

namespace engine {

class Collider2D;
class ContactBook;

class TriggerFinder {
 public:
  // `colliders` in registration order; their fixtures as the step left them.
  // `proxiesVersion` changes whenever a fixture's broad-phase proxies may
  // have come or gone (fixtures built or destroyed, bodies switched on or
  // off, colliders joining or leaving): the lists of solids and triggers are
  // kept until then.
  void Find(const std::vector<Collider2D*>& colliders, uint64_t proxiesVersion, const b2World& world,
            ContactBook& book);

 private:
  // A solid fixture's child as Box2D's broad phase holds it.
  struct SolidProxy {
    int32 proxyId;
    b2Fixture* fixture;
  };
  // A trigger fixture's child as it asks for candidates.
  struct Probe {
    b2AABB box;  // its broad-phase box, as a query of the tree would use
    Collider2D* trigger;
    b2Fixture* fixture;
    b2AABB tight;  // the fixture's child 0 where the body is now
  };
  void Gather(const std::vector<Collider2D*>& colliders);
  void TestPair(ContactBook& book, Collider2D& trigger, b2Fixture& f, const b2AABB& fBox, b2Fixture& g);

  std::vector<SolidProxy> solids_;
  std::vector<Collider2D*> triggers_;  // with fixtures, on an enabled body
  std::vector<Probe> probes_;          // this step's, of every trigger
  uint64_t gathered_ = ~0ULL;          // the proxies version the lists are of
};

}  // namespace engine
