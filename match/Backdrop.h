#pragma once
// What the match asks of the planet backdrop behind it: which planet shows
// (Neptune's matches bring asteroids), a planet chosen for the attract
// match, and standing still while the match is paused. presentation/ draws
// the one backdrop of the run; `instance` is nullptr while there is none.
#include "engine/core/Component.h"

namespace tumbleberry {

class Backdrop : public engine::Component {
 public:
  static constexpr int NEPTUNE = 5;

  static inline Backdrop* instance = nullptr;

  // The planet shown (a planet's arena variant has the same number).
  int id = 0;
  // The match is paused: every planet animation stands still.
  bool gamePaused = false;

  // Shows planet `_id` and hides the others.
  virtual void SetId(int _id) = 0;
};

}  // namespace tumbleberry
