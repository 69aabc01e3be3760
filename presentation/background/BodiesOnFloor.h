#pragma once
// In the match the planet's bodies (the planet, its moon, clouds, satellites,
// debris) lie on the arena's floor, which comes composed on the far sky,
// instead of under it. While the field is in the scene they show their
// "_onfloor" pictures, with what the translucent floor laid over them drawn
// within their outline; once the field goes with its scene they show their
// own pictures again (the backdrop outlives the match).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tumbleberry {

class BodiesOnFloor : public engine::Component {
 public:
  // Every sprite under the holders `holders` takes its on-floor picture.
  void Show(const std::vector<engine::GameObject*>& holders);
  void OnDestroy() override;

 private:
  struct Swapped {
    engine::ObjectRef object;
    std::string sprite;
  };
  void Swap(engine::GameObject& o);
  std::vector<Swapped> swapped_;
};

}  // namespace tumbleberry
