#pragma once
// The music style of a fighter whose music is open: the style's name and a
// caption with bobbing arrows while it can be changed; the team's colour
// once it is set.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace tumbleberry {

class BgmSelect : public engine::Component {
 public:
  int team = 1;
  // The style's name, then its caption.
  std::vector<engine::ObjectRef> bgmText;
  std::vector<engine::ObjectRef> arrows;
  // The note picture of the style shown.
  engine::ObjectRef icon;
  engine::Color White{1, 1, 1, 1};
  engine::Color teamColors[2] = {{0.8117647f, 0.16078432f, 0.972549f, 1}, {1, 0.94509804f, 0.07058824f, 1}};

  void SetReady(bool yes);
  // Shows style `index` (0 original, 1 chiptune) under the name `name`.
  void ShowStyle(int index, const std::string& name);
};

}  // namespace tumbleberry
