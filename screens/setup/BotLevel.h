#pragma once
// A computer player's level on character select: "LVL: n" with five stars
// under it and bobbing arrows while it can be changed; the team's colour
// once it is set.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace tumbleberry {

class BotLevel : public engine::Component {
 public:
  int team = 1;
  engine::ObjectRef textLevel;
  // Left and right.
  std::vector<engine::ObjectRef> arrows;
  // One star per level, filled up to the level shown.
  std::vector<engine::ObjectRef> pips;
  engine::Color white{1, 1, 1, 1};
  engine::Color teamColors[2] = {{0.8117647f, 0.16078432f, 0.972549f, 1}, {1, 0.94509804f, 0.07058824f, 1}};

  void SetReady(bool yes);
  void ShowLevel(int level);
};

}  // namespace tumbleberry
