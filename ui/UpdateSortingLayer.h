#pragma once
// Puts its object's renderer on a given sorting layer and order when it
// starts, for pictures whose template cannot know where they will be drawn.
#include <string>

#include "engine/core/Component.h"

namespace tumbleberry {

class UpdateSortingLayer : public engine::Component {
 public:
  std::string layerName = "Default";
  int sortingOrder = 0;

  void Start() override;
};

}  // namespace tumbleberry
