#pragma once
// One digit of the continue countdown.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tumbleberry {

class ContNumber : public engine::Component {
 public:
  // One picture per digit 0-9.
  std::vector<std::string> sprites;
  int idx = -1;

  void SetSprite(int _idx);
};

}  // namespace tumbleberry
