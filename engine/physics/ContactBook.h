#pragma once
// Keeps the contacts between colliders. During a Box2D step it only counts and
// records (Box2D is locked then); after the step it turns what changed into
// Enter/Stay/Exit reports, in the order of the colliders' serials, so that the
// same run reports the same things in the same order.
//
// Triggers are left out of Box2D's pairing: Box2D looks at contacts before it
// moves the bodies (a step late) and never pairs two non-dynamic bodies, so
// the world tests trigger overlaps itself after each step and marks them here.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace engine {

class PhysicsWorld;

class CollisionHandler;

class ContactBook final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactBook(PhysicsWorld& world) : world_(world) {}

  // Box2D's filter: solid pairs only, and only those that Meet.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  // Whether the layers and ignore list let the two colliders meet at all.
  bool Meet(const Collider2D& a, const Collider2D& b) const;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  void SetIgnored(const Collider2D& a, const Collider2D& b, bool ignore);
  bool IsIgnored(const Collider2D& a, const Collider2D& b) const;
  // A trigger overlap found after this step.
  void MarkOverlap(Collider2D& trigger, Collider2D& other);
  // Reports everything that changed since the last call; handlers may change the world.
  void Dispatch();
  // The collider leaves for good: Exits it owes go to the other sides now.
  void Forget(Collider2D& c);
  // The object is gone: its handler list goes too.
  void ForgetObject(const GameObject& obj);

 private:
  // Lower serial first. A pair touching solidly and a pair overlapping as a
  // trigger are kept apart, so turning isTrigger over ends one and begins the other.
  using Serials = std::pair<uint64_t, uint64_t>;
  using Key = std::tuple<uint64_t, uint64_t, bool>;
  enum class Event { Enter, Stay, Exit };
  struct Snapshot {  // what a contact looked like when it was last solved
    std::array<ContactPoint2D, 2> points{};  // normals point from the lower serial to the higher
    int count = 0;
    Vec2 normal;
    Vec2 relativeVelocity;  // lower minus higher
    Vec2 lowVelocity, highVelocity;  // each body's own, as they met
  };
  struct Pair {
    Ref<Collider2D> low, high;
    int touching = 0;       // Box2D contacts between their fixtures that touch
    bool overlap = false;   // trigger overlap marked this step
    bool began = false;     // a Box2D contact began since the last Dispatch
    bool reported = false;  // Enter went out and Exit has not
    bool captured = false;  // snapshot taken this step
    bool forgotten = false; // a collider left during Dispatch: as good as gone
    Snapshot snap;
  };

  static Serials SerialsOf(const Collider2D& a, const Collider2D& b);
  static Key KeyOf(const Collider2D& a, const Collider2D& b, bool trigger);
  Pair& Touch(Collider2D& a, Collider2D& b, bool trigger);
  void Deliver(Pair& p, bool trigger, Event e);
  // Calls the handlers of `self`'s side about `other`.
  void Report(const Ref<Collider2D>& self, const Ref<Collider2D>& other, Event e, bool trigger,
              const Snapshot& snap, bool selfIsLow);
  // The handlers among an object's components, found once: components are
  // only ever added, so the list holds while the component count does.
  struct Handlers {
    size_t componentCount = 0;
    std::vector<std::pair<size_t, CollisionHandler*>> list;  // component index, handler
  };
  Handlers& HandlersOf(const GameObject& obj);
  template <class Fn>
  void ForEachHandler(GameObject& obj, const Ref<Collider2D>& self, const Ref<Collider2D>& other, Fn&& fn);

  PhysicsWorld& world_;
  std::map<Key, Pair> pairs_;
  std::set<Serials> ignored_;
  std::unordered_map<uint64_t, Handlers> handlers_;  // by object id, never reused
  // What Dispatch is about to report, kept between steps so that a step
  // allocates nothing; Dispatch never runs inside itself.
  struct Pending {
    Pair* pair;
    bool trigger;
    Event event;
  };
  std::vector<Pending> events_;
  bool dispatching_ = false;
};

}  // namespace engine
