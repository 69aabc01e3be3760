#include "engine/physics/ContactBook.h"

#include <algorithm>
#include <vector>

#include "engine/physics/CollisionHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
ContactBook::Handlers& ContactBook::HandlersOf(const GameObject& obj) {
  Handlers& h = handlers_[obj.id()];
  const auto& components = obj.components();
  for (size_t i = h.componentCount; i < components.size(); ++i)
    if (auto* handler = dynamic_cast<CollisionHandler*>(components[i].get())) h.list.emplace_back(i, handler);
  h.componentCount = components.size();
  return h;
}

void ContactBook::ForgetObject(const GameObject& obj) { handlers_.erase(obj.id()); }

// Every enabled handler on `obj`, called while both colliders live. Indexes,
// not iterators: a handler may add components to the object it runs on, and
// a handler added that way is called too.
template <class Fn>
void ContactBook::ForEachHandler(GameObject& obj, const Ref<Collider2D>& self, const Ref<Collider2D>& other, Fn&& fn) {
  ObjectRef ref(obj);
  // The handlers as they are now, by index: a handler's own reports may add
  // to the list (handlers added since are found by the second loop), and the
  // map keeps its entries in place while others join; the entry goes only
  // with its object, which `ref` sees first.
  const Handlers& known = HandlersOf(obj);
  const size_t knownHandlers = known.list.size(), knownComponents = known.componentCount;
  auto live = [&](size_t i) {
    GameObject* o = ref.get();
    return o && !o->isDestroyed() && o->activeInHierarchy() && i < o->components().size() && self.get() &&
           other.get();
  };
  for (size_t k = 0; k < knownHandlers; ++k) {
    if (!ref.get()) return;
    auto [i, handler] = known.list[k];
    if (!live(i)) return;
    if (obj.components()[i]->enabled) fn(*handler);
  }
  // Most objects gained no component since: that is seen before the rest.
  for (size_t i = knownComponents;; ++i) {
    GameObject* o = ref.get();
    if (!o || i >= o->components().size() || !live(i)) return;
    Component* c = obj.components()[i].get();
    if (!c->enabled) continue;
    if (auto* h = dynamic_cast<CollisionHandler*>(c)) fn(*h);
  }
}


ContactBook::Serials ContactBook::SerialsOf(const Collider2D& a, const Collider2D& b) {
  return a.serial() < b.serial() ? Serials{a.serial(), b.serial()} : Serials{b.serial(), a.serial()};
}

ContactBook::Key ContactBook::KeyOf(const Collider2D& a, const Collider2D& b, bool trigger) {
  Serials s = SerialsOf(a, b);
  return {s.first, s.second, trigger};
}

ContactBook::Pair& ContactBook::Touch(Collider2D& a, Collider2D& b, bool trigger) {
  Key key = KeyOf(a, b, trigger);
  auto it = pairs_.find(key);
  if (it != pairs_.end()) return it->second;
  Pair& p = pairs_[key];
  bool aLow = a.serial() < b.serial();
  p.low = Ref<Collider2D>(aLow ? &a : &b);
  p.high = Ref<Collider2D>(aLow ? &b : &a);
  return p;
}

bool ContactBook::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  if (fa->IsSensor() || fb->IsSensor()) return false;
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  return !a || !b || Meet(*a, *b);
}

bool ContactBook::Meet(const Collider2D& a, const Collider2D& b) const {
  return world_.LayersMeet(a.EffectiveLayer(), b.EffectiveLayer()) && !IsIgnored(a, b);
}

void ContactBook::BeginContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  Pair& p = Touch(*a, *b, false);
  ++p.touching;
  p.began = true;
}

void ContactBook::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  auto it = pairs_.find(KeyOf(*a, *b, false));
  if (it != pairs_.end() && it->second.touching > 0) --it->second.touching;
}

void ContactBook::PreSolve(b2Contact* contact, const b2Manifold*) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  auto it = pairs_.find(KeyOf(*a, *b, false));
  // The first solve of a step sees the bodies as they met; later ones (time of
  // impact sub-steps) may already see the bounce.
  if (it == pairs_.end() || it->second.captured) return;
  Pair& p = it->second;
  p.captured = true;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  float sign = a->serial() < b->serial() ? 1.f : -1.f;  // Box2D's normal points from A to B
  Snapshot& s = p.snap;
  s.normal = Vec2{wm.normal.x, wm.normal.y} * sign;
  s.count = std::min(contact->GetManifold()->pointCount, 2);
  for (int i = 0; i < s.count; ++i) {
    size_t k = static_cast<size_t>(i);
    s.points[k] = {ToUnits(wm.points[i]), s.normal, wm.separations[i] * kUnitsPerMeter};
  }
  Vec2 va = ToUnits(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
  Vec2 vb = ToUnits(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
  s.relativeVelocity = (va - vb) * sign;
  s.lowVelocity = sign > 0 ? va : vb;
  s.highVelocity = sign > 0 ? vb : va;
}

void ContactBook::SetIgnored(const Collider2D& a, const Collider2D& b, bool ignore) {
  if (ignore)
    ignored_.insert(SerialsOf(a, b));
  else
    ignored_.erase(SerialsOf(a, b));
}

bool ContactBook::IsIgnored(const Collider2D& a, const Collider2D& b) const {
  return !ignored_.empty() && ignored_.count(SerialsOf(a, b)) > 0;
}

void ContactBook::MarkOverlap(Collider2D& trigger, Collider2D& other) {
  Touch(trigger, other, true).overlap = true;
}

void ContactBook::Dispatch() {
  std::vector<Pending>& events = events_;
  events.clear();
  for (auto& [key, p] : pairs_) {
    const bool trigger = std::get<2>(key);
    bool touching = p.touching > 0 || p.overlap;
    if (touching) {
      events.push_back({&p, trigger, p.reported ? Event::Stay : Event::Enter});
    } else if (p.reported) {
      events.push_back({&p, trigger, Event::Exit});
    } else if (p.began) {  // met and parted within one step: still a hit
      events.push_back({&p, trigger, Event::Enter});
      events.push_back({&p, trigger, Event::Exit});
    }
    p.began = false;
    p.captured = false;
    p.overlap = false;
  }
  // While the reports go out no pair leaves the map (Forget marks them), so
  // the list holds them in place.
  dispatching_ = true;
  for (const Pending& ev : events) Deliver(*ev.pair, ev.trigger, ev.event);
  dispatching_ = false;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const Pair& p = it->second;
    bool dead = p.forgotten || !p.low.get() || !p.high.get();
    if (dead || (p.touching == 0 && !p.reported && !p.began))
      it = pairs_.erase(it);
    else
      ++it;
  }
}

void ContactBook::Deliver(Pair& p, bool trigger, Event e) {
  if (p.forgotten) return;  // by a handler that ran earlier
  if (e == Event::Enter) p.reported = true;
  if (e == Event::Exit) p.reported = false;
  // The pair stays in place while the handlers run, and nothing they can do
  // touches its handles or its snapshot.
  Report(p.low, p.high, e, trigger, p.snap, true);
  Report(p.high, p.low, e, trigger, p.snap, false);
}

void ContactBook::Forget(Collider2D& c) {
  struct Owed {
    Ref<Collider2D> survivor, leaver;
    bool trigger;
    Snapshot snap;
    bool survivorIsLow;
  };
  std::vector<Owed> owed;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    bool isLow = std::get<0>(it->first) == c.serial();
    if ((!isLow && std::get<1>(it->first) != c.serial()) || p.forgotten) {
      ++it;
      continue;
    }
    if (p.reported) owed.push_back({isLow ? p.high : p.low, isLow ? p.low : p.high, std::get<2>(it->first), p.snap, !isLow});
    if (dispatching_) {  // the reports under way hold the pair: it goes when they end
      p.forgotten = true;
      ++it;
    } else {
      it = pairs_.erase(it);
    }
  }
  for (auto it = ignored_.begin(); it != ignored_.end();)
    it = (it->first == c.serial() || it->second == c.serial()) ? ignored_.erase(it) : std::next(it);
  for (auto& o : owed) Report(o.survivor, o.leaver, Event::Exit, o.trigger, o.snap, o.survivorIsLow);
}

void ContactBook::Report(const Ref<Collider2D>& self, const Ref<Collider2D>& other, Event e, bool trigger,
                         const Snapshot& snap, bool selfIsLow) {
  Collider2D* s = self.get();
  if (!s || !other.get()) return;
  Rigidbody2D* bodyRb = s->attachedRigidbody();
  GameObject* objects[2] = {&s->gameObject(), nullptr};
  if (bodyRb && &bodyRb->gameObject() != objects[0]) objects[1] = &bodyRb->gameObject();
  ObjectRef second(objects[1]);
  for (int k = 0; k < 2; ++k) {
    GameObject* obj = k == 0 ? objects[0] : second.get();
    if (!obj || !self.get()) return;
    ForEachHandler(*obj, self, other, [&](CollisionHandler& h) {
      Collider2D& me = *self.get();
      Collider2D& them = *other.get();
      if (trigger) {
        if (e == Event::Enter) h.OnTriggerEnter2D(them);
        if (e == Event::Stay) h.OnTriggerStay2D(them);
        if (e == Event::Exit) h.OnTriggerExit2D(them);
        return;
      }
      float sign = selfIsLow ? -1.f : 1.f;  // toward this side
      Collision2D col;
      col.collider = &me;
      col.rigidbody = me.attachedRigidbody();
      col.other = &them;
      col.gameObject = &them.gameObject();
      col.otherRigidbody = them.attachedRigidbody();
      col.contactCount = snap.count;
      col.normal = snap.normal * sign;
      for (int i = 0; i < snap.count; ++i) {
        size_t j = static_cast<size_t>(i);
        col.contacts[j] = {snap.points[j].point, col.normal, snap.points[j].separation};
      }
      col.relativeVelocity = snap.relativeVelocity * -sign;
      col.otherVelocityBefore = selfIsLow ? snap.highVelocity : snap.lowVelocity;
      col.velocity = col.rigidbody ? col.rigidbody->velocity() : Vec2{};
      if (e == Event::Enter) h.OnCollisionEnter2D(col);
      if (e == Event::Stay) h.OnCollisionStay2D(col);
      if (e == Event::Exit) h.OnCollisionExit2D(col);
    });
  }
}

}  // namespace engine

