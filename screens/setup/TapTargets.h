#pragma once
// The pointer side of a set-up screen: rectangles of the canvas, each with
// the On…Click handler it runs when a touch or a left click begins on it.
// A screen reads them every frame it reads its controllers.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace tumbleberry {

class TapTargets {
 public:
  // `half` is half the hit area in canvas pixels, about the object's centre.
  void Add(engine::ObjectRef object, engine::Vec2 half, std::function<void()> onClick);
  void Clear() { targets_.clear(); }
  // Runs the handler of the first shown target a pointer went down on this
  // frame; true when one ran.
  bool Update() const;
  // The target under `canvasPoint` (canvas pixels about its centre, y up), or -1.
  int TargetAt(engine::Vec2 canvasPoint) const;

 private:
  struct Target {
    engine::ObjectRef object;
    engine::Vec2 half;
    std::function<void()> onClick;
  };
  std::vector<Target> targets_;
};

}  // namespace tumbleberry
