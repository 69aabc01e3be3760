#include "engine/core/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
// Frames a background load takes before the new scene replaces the old one.
constexpr int kBackgroundLoadFrames = 2;
}  // namespace

void Scenes::Register(const std::string& name, Builder build) { builders_[name] = std::move(build); }

std::vector<std::string> Scenes::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, build] : builders_) names.push_back(name);
  return names;
}

void Scenes::LoadNow(const std::string& name) {
  if (!IsRegistered(name)) {
    Log("unknown scene " + name);
    return;
  }
  if (rt_.inFrame())
    pendingNow_ = name;
  else
    Replace(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene = name;
  if (!IsRegistered(name)) {
    Log("unknown scene " + name);
    return load;  // never completes, like a load of a scene that is not in the build
  }
  if (background_) background_->progress = 0;  // a newer request wins
  background_ = load;
  backgroundFrames_ = 0;
  return load;
}

void Scenes::EndOfFrame() {
  if (!pendingNow_.empty()) {
    std::string name = std::move(pendingNow_);
    pendingNow_.clear();
    Replace(name);
  }
  if (background_) {
    ++backgroundFrames_;
    background_->progress = static_cast<float>(backgroundFrames_) / kBackgroundLoadFrames;
    if (backgroundFrames_ >= kBackgroundLoadFrames) {
      auto load = std::move(background_);
      background_.reset();
      Replace(load->scene);
      load->progress = 1;
      load->isDone = true;
    }
  }
}

void Scenes::Replace(const std::string& name) {
  rt_.DestroySceneObjects();
  active_ = name;
  builders_[name](rt_);
  rt_.DestroyMarked();  // copies of kept singletons remove themselves during the build
  rt_.NotifySceneLoaded();
}

}  // namespace engine
