#pragma once
// Draws one sprite of the art manifest at the object's transform: the
// manifest's world size (or `size` when set) times the world scale, about the
// sprite's pivot. Negative scale and flipX/flipY mirror it.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Tintable.h"
#include "engine/render/Renderer.h"

namespace engine {

class ArtManifest;

struct Rect2 {
  Vec2 min, max;
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 extents() const { return (max - min) * 0.5f; }
  Vec2 size() const { return max - min; }
};

class SpriteRenderer : public Renderer, public Tintable {
 public:
  std::string sprite;  // manifest name; empty or unknown draws nothing
  Color color;         // tint and alpha
  bool flipX = false, flipY = false;
  Vec2 size{0, 0};     // world units; (0, 0) uses the manifest's size

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  // The sprite's size in world units before the transform (manifest or override); zero when unknown.
  Vec2 LocalSize() const;
  // World-space axis-aligned box around the drawn sprite; empty at the position when unknown.
  Rect2 bounds() const;

  void Collect(DrawListBuilder& out) override;

 private:
  // Local rectangle about the pivot, in world units; false when there is nothing to draw.
  bool LocalRect(const ArtManifest& art, int index, Vec2& lo, Vec2& hi) const;
};

}  // namespace engine
