/*
 * Hit-tests pointers against rectangles centred on scene objects and runs the handler of the one
 * hit. Update takes each touch that began this frame, converts it to canvas coordinates and asks
 * TargetAt for the first active target around it. Targets are searched in the order they were
 * added, so where two overlap the earlier wins.
 */
#include "screens/setup/TapTargets.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "ui/WindowToCanvas.h"

namespace tumbleberry {
namespace {

// The object's centre on its canvas: the set-up screens nest their items
// only by offsets, never by scale.
engine::Vec2 CanvasPosition(engine::GameObject* o) {
  engine::Vec2 at{0, 0};
  // The canvas's own position is left out, which makes the sum relative to its centre.
  for (; o && !o->GetComponent<engine::Canvas>(); o = o->transform().parent()) {
    at.x += o->transform().localPosition.x;
    at.y += o->transform().localPosition.y;
  }
  return at;
}

}  // namespace

void TapTargets::Add(engine::ObjectRef object, engine::Vec2 half, std::function<void()> onClick) {
  targets_.push_back({object, half, std::move(onClick)});
}

int TapTargets::TargetAt(engine::Vec2 p) const {
  for (size_t i = 0; i < targets_.size(); ++i) {
    engine::GameObject* o = targets_[i].object.get();
    if (!o || !o->activeInHierarchy()) continue;
    engine::Vec2 c = CanvasPosition(o);
    if (std::abs(p.x - c.x) <= targets_[i].half.x && std::abs(p.y - c.y) <= targets_[i].half.y)
      return static_cast<int>(i);
  }
  return -1;
}

bool TapTargets::Update() const {
  if (!engine::Input::HasCurrent()) return false;
  for (const engine::Touch& t : engine::Input::Current().touches()) {
    if (t.phase != engine::Touch::Began) continue;
    int hit = TargetAt(WindowToCanvas(t.position));
    // A miss does not end the search: a second finger may still land on a target.
    if (hit < 0) continue;
    // Copied: a handler may rebuild the targets.
    auto fn = targets_[static_cast<size_t>(hit)].onClick;
    if (fn) fn();
    return true;
  }
  return false;
}

}  // namespace tumbleberry
