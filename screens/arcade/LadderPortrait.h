#pragma once
// One portrait of the arcade ladder: the opponent's picture in its frame,
// under a cover until the stage is reached; the two-opponent stage shows both
// faces, the bonus stage its own picture and the last stage KORVAN's large
// one. The states are those of the character-select portraits.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tumbleberry {

class LadderPortrait : public engine::Component {
 public:
  static constexpr int OFF = 0;
  static constexpr int ONPURPLE = 1;
  static constexpr int ONYELLOW = 2;

  engine::ObjectRef sr;      // the picture
  engine::ObjectRef sr2;     // the second face of the two-opponent stage
  engine::ObjectRef border;
  engine::ObjectRef cover;
  engine::ObjectRef korvanBig;
  int id = 0;
  int id2 = -1;
  int state = OFF;
  bool isCovered = false;

  void SetId(int _id);
  void SetDualId(int first, int second, int _state);
  // The last stage's cover carries the boss mark instead of the question mark.
  void SetCover(bool covered, bool boss = false);
  void SetState(int _state);
  void ShowKorvanBig(bool shown);
};

// Builds a portrait of the canvas, `size` pixels square, at `at` of `parent`.
LadderPortrait& MakeLadderPortrait(engine::GameObject* parent, const std::string& name, float x, float y,
                                   float size);

}  // namespace tumbleberry
