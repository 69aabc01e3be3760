#pragma once
// One planet card of stage select: the planet (or the random card) in its
// frame, lit when highlighted, a padlock look when its stage is locked.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tumbleberry {

class PlanetPic : public engine::Component {
 public:
  static constexpr int OFF = 0;
  static constexpr int ON = 1;
  static constexpr int LOCKED = 2;
  static constexpr int LOCKEDHOVER = 3;
  static constexpr int RANDOMID = 99;

  // Random off and on, then off and on for each planet id.
  std::vector<std::string> sprites;
  // Frame off and on, random frame off and on.
  std::vector<std::string> borderSprites;
  std::string lockedSprite = "stage_planet_locked";
  engine::ObjectRef border;
  engine::ObjectRef sr;
  int id = 0;
  int state = OFF;

  void SetSprite();
  void SetState(int state);
  void SetId(int id);
  // The picture and the frame shown now.
  std::string picture() const;
  std::string frame() const;

 private:
  void Show(engine::ObjectRef& target, const std::string& sprite);
};

}  // namespace tumbleberry
