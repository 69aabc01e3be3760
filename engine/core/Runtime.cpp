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
  systems_.clear();
  if (current == this) current = nullptr;
}

Runtime& Runtime::Current() { return *current; }
bool Runtime::HasCurrent() { return current != nullptr; }

GameObject* Runtime::CreateObject(const std::string& name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, name);
  obj->id_ = nextId_++;
  objects_.push_back(obj);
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
  auto it = std::find_if(objects_.begin(), objects_.end(), [obj](auto& p) { return p.get() == obj; });
  if (it != objects_.end()) {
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

void Runtime::StartPending() {
  walk_.clear();
  for (auto& o : objects_) walk_.push_back(o.get());
  for (GameObject* o : walk_) {
    if (o->destroyed_ || !o->activeInHierarchy()) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->started_ || !c->enabled) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void Runtime::ForEachActive(void (Component::*fn)()) {
  // Objects are only freed at the end of a frame, so the raw snapshot stays valid.
  walk_.clear();
  for (auto& o : objects_) walk_.push_back(o.get());
  for (GameObject* o : walk_) {
    if (o->destroyed_ || !o->activeInHierarchy()) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->started_ && c->enabled) (c->*fn)();
      if (o->destroyed_ || !o->activeInHierarchy()) break;
    }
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
    ForEachActive(&Component::FixedUpdate);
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
  ForEachActive(&Component::Update);
  scheduler_.RunDue();
  tweens_->Advance(time_.deltaTime, time_.unscaledDeltaTime);
  DestroyMarked();
  scenes_.EndOfFrame();
  DestroyMarked();
  inFrame_ = false;
  for (auto& s : systems_) s->EndFrame();
}

}  // namespace engine
