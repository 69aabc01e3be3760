#pragma once
// Something with a colour and alpha that tweens can fade and tint: sprites,
// images and texts implement it.
#include "engine/core/Math.h"

namespace engine {

class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color c) = 0;
};

}  // namespace engine
