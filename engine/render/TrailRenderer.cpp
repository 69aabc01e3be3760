/*
 * Keeps a time-stamped list of positions and turns neighbouring pairs into ribbon segments. Record
 * drops and adds points, while Collect only reads them and measures age against the time of the
 * last Record, not the current clock.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawListBuilder.h"

namespace engine {

void TrailRenderer::Update() { Record(Time::time()); }

void TrailRenderer::Record(float now) {
  now_ = now;
  points_.erase(std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.at > time; }),
                points_.end());
  if (!emitting) return;
  Vec2 here = transform().position().xy();
  // With a spacing of 0.1, a move of 0.04 adds nothing and only restamps the newest point.
  if (points_.empty() || Vec2::Distance(points_.back().pos, here) >= minVertexDistance) points_.push_back({here, now});
  else points_.back().at = now;  // still here: keep the head fresh
}

void TrailRenderer::Collect(DrawListBuilder& out) {
  // Also keeps the division by `time` below from dividing by zero.
  if (points_.size() < 2 || time <= 0) return;
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    // Age of the segment's newer end: 0 at the object, 1 at the tail.
    float t = Clamp01((now_ - points_[i + 1].at) / time);
    float w = Lerp(startWidth, endWidth, t);
    if (w <= 0) continue;
    out.AddSegment(out.worldToView(), points_[i].pos, points_[i + 1].pos, w, Lerp(startColor, endColor, t));
  }
}

}  // namespace engine
