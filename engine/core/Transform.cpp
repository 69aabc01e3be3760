/*
 * Converts between parent-relative values and world space by walking up the parent chain, and
 * moves objects between parents. Only local values are stored, so world values are recomputed on
 * request and the world setters solve for the local value under the current parent. A link is held
 * on both sides, in the child's parent_ and the parent's children_, and SetParent updates the two
 * together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A scale near zero yields 0, so a flattened axis maps back to 0 instead of infinity.
float SafeInverse(float v) { return std::fabs(v) < 1e-12f ? 0.f : 1.f / v; }

}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
  // Scale, then rotate, then translate: with scale 2, rotation 90 and position (5, 0), the point
  // (1, 0) becomes (2, 0), (0, 2), then (5, 2).
  Vec2 v = Rotate({local.x * localScale.x, local.y * localScale.y}, localRotation);
  Vec3 p{v.x + localPosition.x, v.y + localPosition.y, local.z * localScale.z + localPosition.z};
  return parent_ ? parent_->transform().TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes TransformPoint in reverse order, so the outermost parent comes off first.
  Vec3 p = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
  p -= localPosition;
  Vec2 v = Rotate({p.x, p.y}, -localRotation);
  return {v.x * SafeInverse(localScale.x), v.y * SafeInverse(localScale.y), p.z * SafeInverse(localScale.z)};
}

Vec3 Transform::PositionUnderParent() const { return parent_->transform().TransformPoint(localPosition); }

void Transform::SetPosition(Vec3 world) {
  localPosition = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
}

float Transform::RotationUnderParent() const { return parent_->transform().rotation() + localRotation; }

void Transform::SetRotation(float worldDegrees) {
  localRotation = parent_ ? worldDegrees - parent_->transform().rotation() : worldDegrees;
}

Vec3 Transform::ScaleUnderParent() const {
  Vec3 p = parent_->transform().lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

void Transform::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == &owner_) return;
  // Read before parent_ changes, because all three are computed through the old parent.
  Vec3 pos = position();
  float rot = rotation();
  Vec3 scale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->transform().children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->transform().children_.push_back(&owner_);
  ++owner_.runtime_.hierarchyVersion_;
  owner_.runtime_.OnActivationChanged(&owner_, true);
  if (worldPositionStays) {
    Vec3 ps = parent_ ? parent_->transform().lossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scaled 2 gives local scale 3.
    localScale = {scale.x * SafeInverse(ps.x), scale.y * SafeInverse(ps.y), scale.z * SafeInverse(ps.z)};
    SetRotation(rot);
    SetPosition(pos);
  }
}

GameObject* Transform::Find(std::string_view name) const {
  for (auto* c : children_)
    if (c->name == name) return c;
  return nullptr;
}

}  // namespace engine
