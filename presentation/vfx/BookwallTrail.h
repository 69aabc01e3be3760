#pragma once
// A book wall's trail image: fades out over 2 s of game time and frees itself.
#include <string>
#include <vector>

#include "match/Vfx.h"

namespace tumbleberry {

class BookwallTrail : public Vfx {
 public:
  static constexpr float FADETIME = 2.f;
  std::vector<std::string> sprites;

  void Begin() override;
  void End() override;
  void SetSprite(int idx) override;
};

}  // namespace tumbleberry
