#pragma once
// The how-to-play board on the scene-change cover before a show build's
// match: the controls of both keyboard sets and of a gamepad, read from the
// bindings, with the texts of the current language. It lays itself out again
// whenever the language or the pad platform has changed since it last did.
#include <string>

#include "engine/core/Component.h"

namespace tumbleberry {

class HowToBoard : public engine::Component {
 public:
  void Update() override;
  // Lays out the board's texts and key pictures for the current language and platform.
  void Build();

 private:
  std::string builtFor_;
};

}  // namespace tumbleberry
