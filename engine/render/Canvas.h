#pragma once
// Root of a user-interface tree. A screen canvas covers the letterboxed view
// at the 1920 x 1080 reference resolution; a world canvas sits in the scene at
// its transform (1 canvas pixel = 1/40 world unit at scale 1). The whole tree
// draws at the canvas's sorting layer ("UI" by default) and order.
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class GameObject;

class Canvas : public Renderer {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};
  enum class RenderMode { Screen, World };

  Canvas() { sortingLayerName = "UI"; }

  RenderMode renderMode = RenderMode::Screen;
  // World canvases: their size in canvas pixels (screen canvases use the reference size).
  Vec2 worldSize = kReferenceSize;

  // The canvas rectangle in its local space (centred, canvas pixels).
  Rect2 rect() const;
  // Canvas pixels -> view pixels for this frame's camera (world) or the view (screen).
  Affine2 CanvasToView(const Affine2& worldToView) const;

  void Collect(DrawListBuilder& out) override;

 private:
  void Walk(DrawListBuilder& out, const GameObject& node, const Affine2& toView, const Rect2& rect);
};

}  // namespace engine
