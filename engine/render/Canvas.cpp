/*
 * Draws a user-interface tree by walking the canvas's object and its children, passing down a
 * matrix to view pixels and the parent's rectangle. Collect starts the walk; each enabled Graphic
 * adds its own items to the builder, parents before children.
 */
#include "engine/render/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Graphic.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RectTransform.h"

namespace engine {

Rect2 Canvas::rect() const {
  return RectTransform::RectAbout(renderMode == RenderMode::World ? worldSize : kReferenceSize, {0.5f, 0.5f});
}

Affine2 Canvas::CanvasToView(const Affine2& worldToView) const {
  // Applied right to left: canvas pixels shrink to world units, the canvas's transform places
  // them, and the camera maps them to the view.
  if (renderMode == RenderMode::World)
    return worldToView * Affine2::LocalToWorld(transform()) * Affine2::Scale({1 / kViewPixelsPerUnit, 1 / kViewPixelsPerUnit});
  float s = kViewHeight / kReferenceSize.y;
  return {s, 0, 0, -s, kViewWidth * 0.5f, kViewHeight * 0.5f};
}

void Canvas::Collect(DrawListBuilder& out) {
  // A canvas inside another canvas is drawn as part of the outer one.
  for (GameObject* p = transform().parent(); p; p = p->transform().parent())
    if (p->GetComponent<Canvas>()) return;
  Walk(out, gameObject(), CanvasToView(out.worldToView()), rect());
}

void Canvas::Walk(DrawListBuilder& out, const GameObject& node, const Affine2& toView, const Rect2& r) {
  // A disabled graphic is skipped, but the children below it are still walked.
  for (auto& c : node.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled) g->CollectUI(out, toView, r);
  for (GameObject* child : node.transform().children()) {
    if (!child->activeSelf() || child->isDestroyed()) continue;
    const Transform& t = child->transform();
    Rect2 childRect = r;
    Vec2 origin = t.localPosition.xy();
    if (auto* rt = child->GetComponent<RectTransform>()) {
      childRect = RectTransform::RectAbout(rt->SizeIn(r.size()), rt->pivot);
      origin = rt->PivotIn(r);
    }
    Affine2 m = toView * Affine2::TRS(origin, t.localRotation, {t.localScale.x, t.localScale.y});
    // With a parent rectangle starting at (-960, -540) and a child at (100, 0), the child's starts
    // at (-1060, -540) in its own coordinates.
    if (!child->GetComponent<RectTransform>()) {
      // A plain object keeps its parent's rectangle where it was.
      childRect = {r.min - origin, r.max - origin};
    }
    Walk(out, *child, m, childRect);
  }
}

}  // namespace engine
