#pragma once
// Position, rotation (degrees about z) and scale, relative to a parent.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition{};
  float localRotation = 0;  // degrees, counter-clockwise
  Vec3 localScale{1, 1, 1};

  // World-space values, through every parent. Inline for the objects at the
  // root, most of those asked every step, whose values are their own.
  Vec3 position() const { return parent_ ? PositionUnderParent() : localPosition; }
  void SetPosition(Vec3 world);
  float rotation() const { return parent_ ? RotationUnderParent() : localRotation; }
  void SetRotation(float worldDegrees);
  Vec3 lossyScale() const { return parent_ ? ScaleUnderParent() : localScale; }

  // Maps a point from this transform's local space to world space and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Re-parents this object (nullptr: the scene root). With worldPositionStays
  // the world position, rotation and scale are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Child by name, direct children only; nullptr when none.
  GameObject* Find(std::string_view name) const;

  GameObject& gameObject() const { return owner_; }

 private:
  friend class GameObject;
  friend class Runtime;
  Vec3 PositionUnderParent() const;
  float RotationUnderParent() const;
  Vec3 ScaleUnderParent() const;
  GameObject& owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
};

}  // namespace engine
