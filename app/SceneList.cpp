#include "app/SceneList.h"

#include "engine/core/Runtime.h"
#include "extras/Opening.h"
#include "match/MatchScene.h"
#include "screens/front/BootScene.h"

namespace tumbleberry {

void RegisterScenes(engine::Runtime& rt) {
  auto& scenes = rt.scenes();
  scenes.Register(kBootScene, BuildBootScene);
  // Every other scene also makes sure the run's managers exist, so that a
  // scene can be started directly from the command line.
  auto withManagers = [](void (*build)(engine::Runtime&)) {
    return [build](engine::Runtime& r) {
      CreatePersistentManagers(r);
      build(r);
    };
  };
  scenes.Register("Opening", withManagers(BuildOpeningScene));
  scenes.Register(kMatchSceneName, withManagers(BuildMatchScene));
}

}  // namespace tumbleberry
