#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
Runtime* current = nullptr;
}  // namespace

Runtime::Runtime() : scheduler_(time_), tweens_(std::make_unique<Tweens>()), scenes_(*this) {
  current = this;
  Time::state_ = &time_;
}

Runtime::~Runtime() {
  inFrame_ = false;
  // Children go with their roots; walk roots newest first so later objects,
  // which may refer to earlier ones, go first.
  while (!objects_.empty()) {
    GameObject* root = objects_.back().get();
    while (root->transform().parent()) root = root->transform().parent();
    DestroyNow(root);
  }
  scheduler_.Clear();
  tweens_->Clear();
  // No kept lookup may outlive its system, nor one made by a system's destructor.
  systemLookups_.clear();
  systems_.clear();
  systemLookups_.clear();
  if (current == this) {
    current = nullptr;
    Time::state_ = nullptr;
  }
}

Runtime& Runtime::Current() { return *current; }
bool Runtime::HasCurrent() { return current != nullptr; }

GameObject* Runtime::CreateObject(const std::string& name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, name);
  obj->id_ = nextId_++;
  objects_.push_back(obj);
  ++activationVersion_;
  if (parent) obj->transform().SetParent(parent, false);
  return obj.get();
}

void Runtime::MarkDestroyed(GameObject* obj) {
  obj->destroyed_ = true;
  for (auto& c : obj->components_) c->ownerDestroyed_ = true;
  for (auto* c : obj->transform().children()) MarkDestroyed(c);
}

void Runtime::Destroy(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  MarkDestroyed(obj);
  toDestroy_.push_back(ObjectRef(obj));
}

void Runtime::DestroyImmediate(GameObject* obj) {
  if (obj) DestroyNow(obj);
}

void Runtime::Destroy(GameObject* obj, float delay) {
  if (!obj) return;
  ObjectRef ref(obj);
  scheduler_.Invoke(*obj, "__destroy", delay, [this, ref] {
    if (GameObject* o = ref.get()) Destroy(o);
  });
}

void Runtime::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  obj->transform().SetParent(nullptr, true);
  obj->persistent_ = true;
}

void Runtime::DestroyNow(GameObject* obj) {
  obj->destroyed_ = true;
  for (auto& c : obj->components_) c->ownerDestroyed_ = true;
  // Children first, so a parent's OnDestroy still finds a consistent tree of the living.
  while (!obj->transform().children().empty()) DestroyNow(obj->transform().children().back());
  for (size_t i = 0; i < obj->components_.size(); ++i) obj->components_[i]->OnDestroy();
  scheduler_.CancelAll(*obj);
  scheduler_.StopAll(*obj);
  tweens_->OnObjectDestroyed(*obj);
  for (auto& s : systems_) s->OnObjectDestroyed(*obj);
  obj->transform().SetParent(nullptr, false);
  ++hierarchyVersion_;
  for (CallList* list : {&fixedUpdates_, &updates_}) DropObject(*list, obj);
  if (obj->pendingStart_) pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), obj), pendingStart_.end());
  EndDormancy(obj);
  ++activationVersion_;
  // The list is in creation order, so by id.
  auto it = std::lower_bound(objects_.begin(), objects_.end(), obj->id(),
                             [](const std::shared_ptr<GameObject>& p, uint64_t id) { return p->id() < id; });
  if (it != objects_.end() && it->get() == obj) {
    std::shared_ptr<GameObject> keep = std::move(*it);  // freed after the list is consistent
    objects_.erase(it);
  }
}

void Runtime::DestroySceneObjects() {
  std::vector<ObjectRef> roots;
  for (auto& o : objects_)
    if (!o->transform().parent() && !o->persistent_) roots.emplace_back(o.get());
  for (auto& r : roots)
    if (GameObject* o = r.get()) DestroyNow(o);
  toDestroy_.clear();
}

void Runtime::NotifySceneLoaded() {
  for (auto& s : systems_) s->OnSceneLoaded();
}

GameObject* Runtime::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name == name) return o.get();
  return nullptr;
}

GameObject* Runtime::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->tag == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> Runtime::FindAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->tag == tag) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Runtime::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

namespace {

bool ByCreation(const GameObject* a, const GameObject* b) { return a->id() < b->id(); }

}  // namespace

void Runtime::AddPendingStart(GameObject* obj) {
  if (obj->pendingStart_ || obj->asleep_) return;
  EndDormancy(obj);
  obj->pendingStart_ = true;
  pendingStart_.push_back(obj);
}

void Runtime::MakeDormant(GameObject* obj) {
  obj->dormant_ = true;
  for (auto& c : obj->components_)
    if (!c->started_) dormant_.push_back({obj, c.get()});
}

void Runtime::EndDormancy(GameObject* obj) {
  if (!obj->dormant_) return;
  obj->dormant_ = false;
  std::erase_if(dormant_, [obj](const Dormant& d) { return d.object == obj; });
}

void Runtime::WakeSwitchedOn() {
  // A destroyed object leaves the list when it goes, at the end of the frame.
  auto switchedOn = [](const Dormant& d) { return d.component->enabled && !d.object->destroyed_; };
  // Nearly every frame nothing was: one tight scan says so.
  for (auto it = std::find_if(dormant_.begin(), dormant_.end(), switchedOn); it != dormant_.end();
       it = std::find_if(dormant_.begin(), dormant_.end(), switchedOn)) {
    GameObject* obj = it->object;
    EndDormancy(obj);  // takes its entries off the list: look again from the top
    AddPendingStart(obj);
  }
}

void Runtime::OnActivationChanged(GameObject* obj, bool mayWake) {
  ++activationVersion_;
  // Only started components are in the call lists; a destroyed object's
  // leave them when it goes.
  if (!obj->destroyed_ && HasStartedComponent(obj)) PatchCallLists(obj);
  if (!mayWake) return;
  // Wake the sleepers of the subtree; any that stay inactive go back to sleep.
  // Nothing here runs game code, so one working stack serves every call.
  std::vector<GameObject*>& stack = wakeStack_;
  stack.assign(1, obj);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->asleep_) {
      o->asleep_ = false;
      AddPendingStart(o);
    }
    for (GameObject* c : o->transform().children()) stack.push_back(c);
  }
}

void Runtime::StartPending() {
  if (startingPending_) return;
  WakeSwitchedOn();
  if (pendingStart_.empty()) return;
  startingPending_ = true;
  // Objects made during the pass start in the next frame, as with a walk over
  // a snapshot of all objects.
  const uint64_t lastId = nextId_ - 1;
  std::vector<GameObject*>& batch = startBatch_;
  batch.clear();
  batch.swap(pendingStart_);
  // Mostly the same waiting objects as last frame, already in order.
  if (!std::is_sorted(batch.begin(), batch.end(), ByCreation)) std::sort(batch.begin(), batch.end(), ByCreation);
  for (size_t i = 0; i < batch.size(); ++i) {
    GameObject* o = batch[i];
    if (o->destroyed_) {
      o->pendingStart_ = false;
      continue;
    }
    if (!o->activeInHierarchy()) {
      o->pendingStart_ = false;
      o->asleep_ = true;
      continue;
    }
    bool ranStart = false;
    for (size_t k = 0; k < o->components_.size(); ++k) {
      Component* c = o->components_[k].get();
      if (c->started_ || !c->enabled) continue;
      c->started_ = true;
      for (CallList* list : {&fixedUpdates_, &updates_}) InsertStarted(*list, c);
      c->Start();
      ranStart = true;
    }
    o->pendingStart_ = false;
    // A disabled component keeps its object waiting until it is switched on.
    if (std::any_of(o->components_.begin(), o->components_.end(), [](auto& c) { return !c->started_; }))
      MakeDormant(o);
    // A Start may have switched on a waiting object's component: a later
    // object then starts it in this same pass, an earlier one in the next.
    if (ranStart) WakeSwitchedOn();
    if (pendingStart_.empty()) continue;
    // Objects that joined during this Start and come later in creation order
    // start in this same pass; the others wait for the next frame.
    auto later = std::partition(pendingStart_.begin(), pendingStart_.end(),
                                [&](GameObject* p) { return p->id() <= o->id() || p->id() > lastId; });
    if (later == pendingStart_.end()) continue;
    batch.insert(batch.end(), later, pendingStart_.end());
    pendingStart_.erase(later, pendingStart_.end());
    std::sort(batch.begin() + static_cast<std::ptrdiff_t>(i) + 1, batch.end(), ByCreation);
  }
  startingPending_ = false;
}

// activeInHierarchy, with each object's answer kept for the rest of the pass:
// a scene's objects hang under a few holders, which would otherwise be
// walked up to once for every object below them.
bool Runtime::ActiveThisPass(GameObject* obj) {
  if (obj->activeMemoPass_ == buildPass_) return obj->activeMemo_;
  GameObject* parent = obj->transform().parent();
  const bool active = obj->active_ && (!parent || ActiveThisPass(parent));
  obj->activeMemoPass_ = buildPass_;
  obj->activeMemo_ = active;
  return active;
}

void Runtime::BuildCallList(CallList& list) {
  ++buildPass_;
  list.components.clear();
  for (auto& o : objects_)
    if (!o->destroyed_ && ActiveThisPass(o.get()))
      for (auto& c : o->components_)
        if (Takes(list, *c)) list.components.push_back(c.get());
  list.built = true;
  list.stale = false;
  ++list.edits;
}

void Runtime::PatchCallLists(GameObject* root) {
  // The subtree, each object with whether it is now active in the hierarchy.
  ++patchPass_;
  std::vector<GameObject*>& active = patchActive_;
  active.clear();
  std::vector<std::pair<GameObject*, bool>>& stack = patchStack_;
  stack.assign(1, {root, root->activeInHierarchy()});
  while (!stack.empty()) {
    auto [o, on] = stack.back();
    stack.pop_back();
    o->patchPass_ = patchPass_;
    if (on && !o->destroyed_) active.push_back(o);
    for (GameObject* c : o->transform().children()) stack.emplace_back(c, on && c->active_);
  }
  auto byOwner = [](const Component* a, const Component* b) { return a->owner_->id() < b->owner_->id(); };
  for (CallList* list : {&fixedUpdates_, &updates_}) {
    if (!list->built) continue;  // built at its first walk
    auto& v = list->components;
    const uint64_t pass = patchPass_;
    v.erase(std::remove_if(v.begin(), v.end(), [pass](const Component* c) { return c->owner_->patchPass_ == pass; }),
            v.end());
    const auto kept = static_cast<std::ptrdiff_t>(v.size());
    for (GameObject* o : active)
      for (auto& c : o->components_)
        if (Takes(*list, *c)) v.push_back(c.get());
    // Walk order: by object, each object's components as they come.
    std::stable_sort(v.begin() + kept, v.end(), byOwner);
    std::inplace_merge(v.begin(), v.begin() + kept, v.end(), byOwner);
    ++list->edits;
  }
}

bool Runtime::HasStartedComponent(const GameObject* obj) {
  for (auto& c : obj->components_)
    if (c->started_) return true;
  for (const GameObject* child : obj->transform().children())
    if (HasStartedComponent(child)) return true;
  return false;
}

void Runtime::InsertStarted(CallList& list, Component* c) {
  if (!list.built) return;  // built at its first walk
  // Walk order: objects by creation, then each object's components in order.
  const GameObject* o = c->owner_;
  auto& v = list.components;
  auto it = std::lower_bound(v.begin(), v.end(), o->id(),
                             [](const Component* e, uint64_t id) { return e->owner_->id() < id; });
  const size_t at = IndexOnObject(c);
  while (it != v.end() && (*it)->owner_ == o && IndexOnObject(*it) < at) ++it;
  if (it != v.end() && *it == c) return;  // a woken sleeper that never left it
  v.insert(it, c);
  ++list.edits;
}

size_t Runtime::IndexOnObject(const Component* c) {
  const auto& own = c->owner_->components_;
  return static_cast<size_t>(std::find_if(own.begin(), own.end(), [c](auto& p) { return p.get() == c; }) -
                             own.begin());
}

void Runtime::DropObject(CallList& list, const GameObject* obj) {
  auto& v = list.components;
  const auto kept = std::remove_if(v.begin(), v.end(), [obj](const Component* c) { return c->owner_ == obj; });
  if (kept == v.end()) return;
  v.erase(kept, v.end());
  ++list.edits;
}

template <void (Component::*Call)(), bool Component::*None, bool Component::*Asleep>
void Runtime::ForEachActive(CallList& list) {
  // A component is passed by when it said it has nothing to do, for good
  // (the empty default) or until it wakes.
  auto passedBy = [](const Component* c) {
    if constexpr (Asleep != nullptr) return c->*None || c->*Asleep;
    return c->*None;
  };
  if (!list.built) {
    BuildCallList(list);
  } else if (list.stale) {
    // Components that said they have nothing to do leave the list.
    auto& v = list.components;
    v.erase(std::remove_if(v.begin(), v.end(), passedBy), v.end());
    list.stale = false;
    ++list.edits;
  }
  // Objects are only freed at the end of a frame, so the pointers stay valid;
  // objects made during the walk have nothing started and wait for the next one.
  // The list is read again only when components joined or left it (a switch,
  // a move, a destroyed object, a component waking).
  uint64_t edits = list.edits;
  Component* const* next = list.components.data();
  Component* const* end = next + list.components.size();
  while (next != end) {
    Component* c = *next++;
    if (c->ownerDestroyed_ || !c->enabled) continue;
    if (passedBy(c)) {
      list.stale = true;  // said so on its last call: dropped before the next walk
      continue;
    }
    (c->*Call)();
    if (list.edits == edits) continue;
    // Started components joined or left it: the rest of the walk goes over
    // the list as it stands now, from just after this component.
    const size_t resume = ResumeAfter(list, c);
    edits = list.edits;
    next = list.components.data() + resume;
    end = list.components.data() + list.components.size();
  }
}

void Runtime::RejoinUpdates(Component& c) {
  // Asleep only since its last call, it may not have left the list yet:
  // InsertStarted then leaves it where it is.
  if (Takes(updates_, c) && !c.ownerDestroyed_ && c.owner_->activeInHierarchy()) InsertStarted(updates_, &c);
}

size_t Runtime::ResumeAfter(CallList& list, const Component* c) {
  const GameObject* o = c->owner_;
  const size_t at = IndexOnObject(c);
  auto& v = list.components;
  auto it = std::upper_bound(v.begin(), v.end(), o->id(),
                             [](uint64_t id, const Component* e) { return id < e->owner_->id(); });
  // Back over this object's own components that come after the one just called.
  while (it != v.begin() && (*(it - 1))->owner_ == o && IndexOnObject(*(it - 1)) > at) --it;
  return static_cast<size_t>(it - v.begin());
}

void Runtime::RunFixedSteps() {
  time_.fixedAccumulator += time_.deltaTime;
  int steps = 0;
  // A hair of tolerance so that 0.02 s owed as 0.0199999 still steps.
  while (time_.fixedAccumulator >= Time::fixedDeltaTime - 1e-6f) {
    if (steps == kMaxFixedStepsPerFrame) {
      time_.fixedAccumulator = 0;
      break;
    }
    time_.fixedAccumulator -= Time::fixedDeltaTime;
    time_.fixedTime += Time::fixedDeltaTime;
    time_.inFixedStep = true;
    ForEachActive<&Component::FixedUpdate, &Component::noFixedUpdate_, nullptr>(fixedUpdates_);
    for (auto& s : systems_) s->FixedStep();
    time_.inFixedStep = false;
    ++steps;
  }
}

void Runtime::DestroyMarked() {
  while (!toDestroy_.empty()) {
    std::vector<ObjectRef> batch;
    batch.swap(toDestroy_);
    for (auto& r : batch)
      if (GameObject* o = r.get()) DestroyNow(o);
  }
}

void Runtime::Frame(float realDt) {
  realDt = std::clamp(realDt, 0.f, kMaxFrameTime);
  inFrame_ = true;
  time_.unscaledDeltaTime = realDt;
  time_.deltaTime = realDt * time_.timeScale;
  time_.unscaledTime += realDt;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  for (auto& s : systems_) s->BeginFrame();
  StartPending();
  RunFixedSteps();
  ForEachActive<&Component::Update, &Component::noUpdate_, &Component::updateAsleep_>(updates_);
  scheduler_.RunDue();
  tweens_->Advance(time_.deltaTime, time_.unscaledDeltaTime);
  DestroyMarked();
  scenes_.EndOfFrame();
  DestroyMarked();
  inFrame_ = false;
  for (auto& s : systems_) s->EndFrame();
}

}  // namespace engine
