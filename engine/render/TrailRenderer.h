#pragma once
// A ribbon left behind by a moving object: the positions of the last `time`
// seconds, narrowing and fading from the object to the tail.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time = 0.3f;  // seconds a point stays
  float startWidth = 0.4f, endWidth = 0;  // world units at the object and at the tail
  Color startColor;
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;  // world units between recorded points
  bool emitting = true;

  // Forgets the trail (after a jump, so no streak joins the two places).
  void Clear() { points_.clear(); }
  int pointCount() const { return static_cast<int>(points_.size()); }

  void Update() override;
  // Records the object's position at game time `now` and drops old points.
  void Record(float now);
  void Collect(DrawListBuilder& out) override;

 private:
  struct Point {
    Vec2 pos;
    float at;
  };
  std::vector<Point> points_;  // oldest first
  float now_ = 0;
};

}  // namespace engine
