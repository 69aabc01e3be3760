#pragma once
// A scan-line overlay over the whole view, transparent until the U key
// turns it on (and off again).
#include "engine/core/Component.h"

namespace tumbleberry {

class ScanLines : public engine::Component {
 public:
  bool isHidden = true;

  void Awake() override;
  void Update() override;
  void Toggle();
};

}  // namespace tumbleberry
