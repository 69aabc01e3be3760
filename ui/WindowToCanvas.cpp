/*
 * Undoes the letterbox, then moves the origin from the view's top-left corner to its centre and
 * flips y, so a view y of 0 becomes plus half the height.
 */
#include "ui/WindowToCanvas.h"

#include "engine/render/Display.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Letterbox.h"

namespace tumbleberry {

engine::Vec2 WindowToCanvas(engine::Vec2 window) {
  engine::Letterbox box;
  if (const engine::DrawSystem* ds = engine::DrawSystem::Current())
    if (const engine::Display* d = ds->display()) box = d->letterbox();
  engine::Vec2 view = box.WindowToView(window);
  return {view.x - engine::kViewWidth * 0.5f, engine::kViewHeight * 0.5f - view.y};
}

}  // namespace tumbleberry
