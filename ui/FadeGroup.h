#pragma once
// One opacity for a whole tree of pictures and texts (a caption on its
// plate), so that a single fade tween on the root fades all of it.
#include "engine/core/Component.h"
#include "engine/core/Tintable.h"

namespace tumbleberry {

class FadeGroup : public engine::Component, public engine::Tintable {
 public:
  engine::Color GetColor() const override { return {1, 1, 1, alpha_}; }
  // Only the alpha counts: it goes to every tintable part below this object.
  void SetColor(engine::Color c) override;

 private:
  float alpha_ = 1;
};

}  // namespace tumbleberry
