#include "engine/render/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition.xy(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
  transform().localPosition.x = p.x;
  transform().localPosition.y = p.y;
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
  return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
          (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

Vec2 RectTransform::PivotIn(const Rect2& parent) const {
  Vec2 ps = parent.size();
  Vec2 lo{parent.min.x + anchorMin.x * ps.x, parent.min.y + anchorMin.y * ps.y};
  Vec2 hi{parent.min.x + anchorMax.x * ps.x, parent.min.y + anchorMax.y * ps.y};
  return {lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition().x, lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition().y};
}

Rect2 RectTransform::RectOf(const GameObject* o) {
  if (!o) return RectAbout(Canvas::kReferenceSize, {0.5f, 0.5f});
  if (auto* canvas = o->GetComponent<Canvas>()) return canvas->rect();
  if (auto* rt = o->GetComponent<RectTransform>()) return rt->rect();
  // A plain object in between keeps its parent's rectangle where it is.
  Rect2 r = RectOf(o->transform().parent());
  Vec2 at = o->transform().localPosition.xy();
  return {r.min - at, r.max - at};
}

Rect2 RectTransform::ParentRect() const { return RectOf(transform().parent()); }

Vec2 RectTransform::ParentSize() const { return ParentRect().size(); }

Rect2 RectTransform::rect() const {
  if (auto* canvas = gameObject().GetComponent<Canvas>()) return canvas->rect();
  return RectAbout(SizeIn(ParentSize()), pivot);
}

// Anchors that meet span none of the parent, so its size (a walk up to the
// canvas) is not looked for: the HUD's bars set their widths every step.
void RectTransform::SetWidth(float width) {
  float span = anchorMax.x - anchorMin.x;
  sizeDelta.x = span == 0 ? width : width - span * ParentSize().x;
}

void RectTransform::SetHeight(float height) {
  float span = anchorMax.y - anchorMin.y;
  sizeDelta.y = span == 0 ? height : height - span * ParentSize().y;
}

}  // namespace engine
