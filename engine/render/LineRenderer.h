#pragma once
// A polyline of solid segments (collider outlines, guides), in world space
// or in the object's own space.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Tintable.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer, public Tintable {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;  // world units (object units when not in world space)
  Color color;
  bool loop = false;          // join the last point back to the first
  bool useWorldSpace = true;  // false: points move with the object's transform

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  void SetPositions(std::vector<Vec3> p) { points = std::move(p); }
  int positionCount() const { return static_cast<int>(points.size()); }

  void Collect(DrawListBuilder& out) override;
};

}  // namespace engine
