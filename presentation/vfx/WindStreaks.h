#pragma once
// The streaks of the steady wind's backdrop: small pictures scattered over
// the view-sized half in two layouts, one for each frame of the effect's
// animation. Painted into view-sized frames over a faint wash, they made
// each half a whole pass over the view; the frames are empty pictures now,
// kept for the animation the streaks follow. They show while the effect's
// own picture does, the layout of the frame it shows.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

class WindStreaks : public engine::Component {
 public:
  static constexpr int kLayouts = 2;
  static constexpr int kPerLayout = 26;

  // Adds the streaks to the effect object `o` of side `side` (0 purple, 1 yellow).
  static void AddTo(engine::GameObject& o, int side);

  void Awake() override;
  void Update() override;

 private:
  engine::SpriteRenderer* frame_ = nullptr;  // the effect's own, empty picture
  std::string secondFrame_;
  // The streaks are children of this object: they live and die with it.
  std::array<std::vector<engine::SpriteRenderer*>, kLayouts> layouts_;
  // The layout the streaks were last set to show, kLayouts for none, -1 before the first frame.
  int showing_ = -1;
};

}  // namespace tumbleberry
