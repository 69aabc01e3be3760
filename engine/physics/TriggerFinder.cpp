#include "engine/physics/TriggerFinder.h"

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics/SureOverlap.h"

namespace engine {
namespace {

// Box2D keeps a fixture's broad-phase proxies to itself; a type derived from
// the fixture may name them, and the name reads them on any fixture.
struct ProxyAccess : b2Fixture {
  static const b2FixtureProxy* Proxies(const b2Fixture& f) { return f.*(&ProxyAccess::m_proxies); }
  static int32 Count(const b2Fixture& f) { return f.*(&ProxyAccess::m_proxyCount); }
};

// Shapes whose tight boxes stand this far apart (metres) cannot be within the
// distance test's reach (ten epsilons), whatever its rounding.
constexpr float kClearOfTrigger = 1e-3f;

bool BoxesClear(const b2AABB& a, const b2AABB& b) {
  return b.lowerBound.x - a.upperBound.x > kClearOfTrigger || a.lowerBound.x - b.upperBound.x > kClearOfTrigger ||
         b.lowerBound.y - a.upperBound.y > kClearOfTrigger || a.lowerBound.y - b.upperBound.y > kClearOfTrigger;
}

}  // namespace

void TriggerFinder::Gather(const std::vector<Collider2D*>& colliders) {
  solids_.clear();
  triggers_.clear();
  for (Collider2D* c : colliders) {
    if (c->fixtures_.empty()) continue;
    if (c->isTrigger && c->body_->IsEnabled()) triggers_.push_back(c);
    for (b2Fixture* g : c->fixtures_) {
      if (g->IsSensor()) continue;  // two triggers never meet
      const b2FixtureProxy* proxies = ProxyAccess::Proxies(*g);
      for (int32 k = 0, n = ProxyAccess::Count(*g); k < n; ++k) solids_.push_back({proxies[k].proxyId, g});
    }
  }
}

void TriggerFinder::Find(const std::vector<Collider2D*>& colliders, uint64_t proxiesVersion, const b2World& world,
                         ContactBook& book) {
  // The candidates are what a query of Box2D's tree would hand over: every
  // solid fixture child whose fattened box meets the trigger's box. Kept in a
  // flat list, each costs a few compares per trigger instead of a walk down
  // the tree. A disabled body's fixtures have no proxies, so they are left
  // out here as the tree leaves them out.
  if (gathered_ != proxiesVersion) {
    Gather(colliders);
    gathered_ = proxiesVersion;
  }
  // Each solid's box is read once and held against every trigger's: the
  // pairs tested are the same whichever way round, and marking an overlap
  // only sets a flag, so the order they are found in leaves no trace.
  probes_.clear();
  for (Collider2D* trigger : triggers_)
    for (b2Fixture* f : trigger->fixtures_) {
      Probe p{{}, trigger, f, {}};
      f->GetShape()->ComputeAABB(&p.tight, f->GetBody()->GetTransform(), 0);
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        p.box = f->GetAABB(child);
        probes_.push_back(p);
      }
    }
  if (probes_.empty()) return;
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  for (const SolidProxy& s : solids_) {
    const b2AABB& fat = broadPhase.GetFatAABB(s.proxyId);
    for (const Probe& p : probes_)
      if (b2TestOverlap(fat, p.box)) TestPair(book, *p.trigger, *p.fixture, p.tight, *s.fixture);
  }
}

// Where the bodies are now, after the step, whatever their types. Most
// candidates are clear of the trigger, which their tight boxes show for a
// fraction of the cost of the distance test.
void TriggerFinder::TestPair(ContactBook& book, Collider2D& trigger, b2Fixture& f, const b2AABB& fBox, b2Fixture& g) {
  b2Body* fb = f.GetBody();
  b2Body* gb = g.GetBody();
  if (gb == fb) return;
  if (gb->GetType() == b2_staticBody && fb->GetType() == b2_staticBody) return;
  Collider2D* other = ColliderOf(&g);
  if (!other || !book.Meet(trigger, *other)) return;
  const b2Shape* fs = f.GetShape();
  const b2Shape* gs = g.GetShape();
  for (int32 i = 0; i < fs->GetChildCount(); ++i) {
    b2AABB a = fBox;
    if (i != 0) fs->ComputeAABB(&a, fb->GetTransform(), i);
    for (int32 j = 0; j < gs->GetChildCount(); ++j) {
      b2AABB b;
      gs->ComputeAABB(&b, gb->GetTransform(), j);
      if (BoxesClear(a, b)) continue;
      // Most pairs here are a hit zone or a block resting on something, which
      // plain geometry settles; the distance test takes the rest.
      std::optional<bool> sure;
      if (fs->GetChildCount() == 1 && gs->GetChildCount() == 1)
        sure = SureOverlap(*fs, fb->GetTransform(), a, *gs, gb->GetTransform(), b);
      if (sure == false) continue;
      if (sure == true || b2TestOverlap(fs, i, gs, j, fb->GetTransform(), gb->GetTransform())) {
        book.MarkOverlap(trigger, *other);
        return;
      }
    }
  }
}

}  // namespace engine
