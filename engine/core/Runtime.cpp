#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
Runtime* current = nullptr;
}  // namespace

Runtime::Runtime() : scheduler_(time_), tweens_(std::make_unique<Tweens>()), scenes_(*this) { current = this; }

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
  if (current == this) current = nullptr;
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
  // Children first, so a parent's OnDestroy still finds a consistent tree of the living.
  while (!obj->transform().children().empty()) DestroyNow(obj->transform().children().back());
  for (size_t i = 0; i < obj->components_.size(); ++i) obj->components_[i]->OnDestroy();
  scheduler_.CancelAll(*obj);
  scheduler_.StopAll(*obj);
  tweens_->OnObjectDestroyed(*obj);
  for (auto& s : systems_) s->OnObjectDestroyed(*obj);
  obj->transform().SetParent(nullptr, false);
  ++hierarchyVersion_;
  if (obj->pendingStart_) pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), obj), pendingStart_.end());
  ++activationVersion_;
  // From the back: the newest objects go most often, and a runtime ends
  // newest first, which a search from the front made quadratic.
  auto found = std::find_if(objects_.rbegin(), objects_.rend(), [obj](auto& p) { return p.get() == obj; });
  if (found != objects_.rend()) {
    auto it = std::next(found).base();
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
  obj->pendingStart_ = true;
  pendingStart_.push_back(obj);
}

void Runtime::OnActivationChanged(GameObject* obj, bool mayWake) {
  ++activationVersion_;
  if (!mayWake) return;
  // Wake the sleepers of the subtree; any that stay inactive go back to sleep.
  std::vector<GameObject*> stack{obj};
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
  if (pendingStart_.empty()) return;
  // Objects made during the pass start in the next frame, as with a walk over
  // a snapshot of all objects.
  const uint64_t lastId = nextId_ - 1;
  std::vector<GameObject*> batch, kept;
  batch.swap(pendingStart_);
  std::sort(batch.begin(), batch.end(), ByCreation);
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
    for (size_t k = 0; k < o->components_.size(); ++k) {
      Component* c = o->components_[k].get();
      if (c->started_ || !c->enabled) continue;
      c->started_ = true;
      ++startsVersion_;
      c->Start();
    }
    // A disabled component keeps its object on the list until it can start.
    bool unstarted = std::any_of(o->components_.begin(), o->components_.end(), [](auto& c) { return !c->started_; });
    if (unstarted)
      kept.push_back(o);
    else
      o->pendingStart_ = false;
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
  pendingStart_.insert(pendingStart_.end(), kept.begin(), kept.end());
}

void Runtime::RefreshActiveList() {
  if (activeListVersion_ == activationVersion_) return;
  activeList_.clear();
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy()) activeList_.push_back(o.get());
  activeListVersion_ = activationVersion_;
}

void Runtime::CallComponents(GameObject* o, const CallList& list, size_t from) {
  const uint64_t before = activationVersion_;
  for (size_t i = from; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    if (c->started_ && c->enabled && !(c->*list.none)) (c->*list.call)();
    if (o->destroyed_ || (activationVersion_ != before && !o->activeInHierarchy())) break;
  }
}

void Runtime::RebuildCallList(CallList& list) {
  RefreshActiveList();
  list.components.clear();
  for (GameObject* o : activeList_)
    for (auto& c : o->components_)
      if (c->started_ && !(c.get()->*list.none)) list.components.push_back(c.get());
  list.activation = activationVersion_;
  list.starts = startsVersion_;
  list.stale = false;
}

void Runtime::ForEachActive(CallList& list) {
  if (list.activation != activationVersion_ || list.starts != startsVersion_ || list.stale) RebuildCallList(list);
  // Objects are only freed at the end of a frame, so the pointers stay valid;
  // objects made during the walk wait for the next one.
  const uint64_t lastId = nextId_ - 1;
  const uint64_t version = activationVersion_;
  for (size_t i = 0; i < list.components.size(); ++i) {
    Component* c = list.components[i];
    GameObject* o = c->owner_;
    if (o->destroyed_ || !c->enabled) continue;
    if (c->*list.none) {
      list.stale = true;  // said so on its first call: dropped at the next rebuild
      continue;
    }
    (c->*list.call)();
    if (activationVersion_ == version) continue;
    // Something was switched on or off: the rest of the walk checks this
    // object's later components and every later object as they stand now.
    auto& own = o->components_;
    size_t at = std::find_if(own.begin(), own.end(), [c](auto& p) { return p.get() == c; }) - own.begin();
    if (!o->destroyed_ && o->activeInHierarchy()) CallComponents(o, list, at + 1);
    walk_.clear();
    for (auto& p : objects_)
      if (p->id() > o->id() && p->id() <= lastId) walk_.push_back(p.get());
    for (GameObject* p : walk_)
      if (!p->destroyed_ && p->activeInHierarchy()) CallComponents(p, list);
    return;  // the changed version has the list rebuilt next time
  }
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
    ForEachActive(fixedUpdates_);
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
  ForEachActive(updates_);
  scheduler_.RunDue();
  tweens_->Advance(time_.deltaTime, time_.unscaledDeltaTime);
  DestroyMarked();
  scenes_.EndOfFrame();
  DestroyMarked();
  inFrame_ = false;
  for (auto& s : systems_) s->EndFrame();
}

}  // namespace engine
