#pragma once
// A template ("prefab"): a named factory that makes an object with its components.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Template {
 public:
  using Build = std::function<void(GameObject&)>;
  Template() = default;
  Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

  // Makes a new object in the current runtime at `position` (world), under
  // `parent` when given, and runs the build on it. Returns the new object.
  GameObject* Instantiate(Vec3 position = {}, GameObject* parent = nullptr) const;
  explicit operator bool() const { return static_cast<bool>(build_); }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  Build build_;
};

}  // namespace engine
