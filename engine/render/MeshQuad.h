#pragma once
// A plain coloured rectangle in the scene (fades, curtains, stand-in bodies),
// drawn like a sprite without a picture.
#include "engine/core/Math.h"
#include "engine/core/Tintable.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshQuad : public Renderer, public Tintable {
 public:
  Vec2 size{1, 1};         // world units before the transform
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left
  Color color;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  void Collect(DrawListBuilder& out) override;
};

}  // namespace engine
