#pragma once
// The picture of an ending: the fighter's background and, over it, the
// fighter, sharing the background's bottom edge, fading in and drifting
// slowly sideways while the text is told.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tumbleberry {

class StoryImage : public engine::Component {
 public:
  static constexpr float UNIT = 40;  // canvas pixels of one world unit

  engine::ObjectRef sr;        // the background
  engine::ObjectRef frontObj;  // the fighter
  // One picture each per fighter id.
  std::vector<std::string> epilogueBg;
  std::vector<std::string> epilogueFront;
  int type = 0;
  int charId = 0;
  float frontObjY = 0;

  void Init(int _type, int _charId);
  void Animate();

  // Where the fighter starts and ends its drift, in world units.
  static float StartX(int charId);
  static float EndX(int charId);
};

}  // namespace tumbleberry
