#pragma once
// A dash after-image: fades out over 0.3 s of game time and frees itself.
#include <string>
#include <vector>

#include "match/Vfx.h"

namespace tumbleberry {

class Dash : public Vfx {
 public:
  static constexpr float FADETIME = 0.3f;
  // Pictures by direction + 8 x fighter id + 4 for the yellow side.
  std::vector<std::string> sprites;

  void Begin() override;
  // Opaque again, then freed.
  void End() override;
  void SetSprite(int idx) override;
};

}  // namespace tumbleberry
