#include "app/SceneTrace.h"

#include "engine/core/Runtime.h"

namespace tumbleberry {

void SceneTrace::OnSceneLoaded() {
  // A scene is built at the end of a frame (or before the first one) and
  // first runs in the next.
  out_ << "scene " << rt_.scenes().activeName() << " at " << rt_.time().frameCount + 1 << std::endl;
}

void SceneTrace::Quit(long frame) { out_ << "quit at " << frame << std::endl; }

}  // namespace tumbleberry
