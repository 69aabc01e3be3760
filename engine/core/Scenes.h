#pragma once
// Scenes registered by name. A scene is built by code: its builder creates the
// scene's objects. Loading replaces every object that is not persistent.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;

// Progress of a scene load in the background.
struct SceneLoad {
  std::string scene;
  bool isDone = false;
  float progress = 0;
};

class Scenes {
 public:
  using Builder = std::function<void(Runtime&)>;
  explicit Scenes(Runtime& rt) : rt_(rt) {}

  // Registers (or replaces) the builder of a scene.
  void Register(const std::string& name, Builder build);
  bool IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }
  // The builder of a scene (empty when none), so that a caller can wrap it.
  Builder builder(const std::string& name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? Builder() : it->second;
  }
  // Every registered name, in alphabetical order.
  std::vector<std::string> Names() const;
  // Replaces the scene: at once when called outside a frame, else at the end
  // of the current frame. Unknown names are logged and ignored.
  void LoadNow(const std::string& name);
  // Starts a load; the current scene keeps running for a few frames until the
  // new one is ready, then is replaced at the end of that frame.
  std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
  // Name of the scene that was last loaded ("" before the first).
  const std::string& activeName() const { return active_; }

  // Runtime hooks: advance background loads and apply a pending replacement.
  void EndOfFrame();

 private:
  void Replace(const std::string& name);
  Runtime& rt_;
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::string pendingNow_;
  std::shared_ptr<SceneLoad> background_;
  int backgroundFrames_ = 0;
};

}  // namespace engine
