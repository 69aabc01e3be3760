#pragma once
// Layout of a user-interface object inside its parent's rectangle, in canvas
// pixels (y up). The anchored position is the object's Transform
// localPosition, so move and scale tweens work on UI objects unchanged.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class GameObject;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent's rectangle, from its bottom-left
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};      // 0..1 of this rectangle; position, rotation and scale act about it
  Vec2 sizeDelta{100, 100};    // size beyond what the anchors span (the size when they meet)

  // Offset of the pivot from the anchors' reference point, canvas pixels.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  // Size and local rectangle (about the pivot) inside a parent of `parentSize`.
  Vec2 SizeIn(Vec2 parentSize) const;
  // Where the pivot sits in the parent's local space, given the parent's local rectangle.
  Vec2 PivotIn(const Rect2& parentRect) const;
  static Rect2 RectAbout(Vec2 size, Vec2 pivot) { return {{-pivot.x * size.x, -pivot.y * size.y}, {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}}; }

  // Local rectangle for this frame's parents (walks up to the canvas).
  Rect2 rect() const;
  // The rectangle an object lays its children out in: its canvas or
  // RectTransform, else its parent's; the reference canvas at the root.
  static Rect2 RectOf(const GameObject* o);
  Vec2 size() const { return rect().size(); }
  // Sets the width or height the rectangle shows, keeping the anchors.
  void SetWidth(float width);
  void SetHeight(float height);

 private:
  Vec2 ParentSize() const;
  Rect2 ParentRect() const;
};

}  // namespace engine
