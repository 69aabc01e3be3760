#pragma once
// A player's pointer on the portrait grid: a tag with the player's number
// (COM for computer players) in one of four corners of the portrait, its tail
// pointing left, centre or right, and the slot widgets it drives (name,
// control and ready texts, level and music widgets, mug shot). Only a
// pointer that is choosing a fighter is seen.
//
//   auto& p = o->AddComponent<CharPointer>();
//   p.UseStandardArt();
//   p.sr = image;                        // the tag's picture
//   p.SetPlayerNumber(con.playerNumber); // 0 for computer players
//   p.SetPos(CharPointer::LEFT);
//   p.transform().localPosition = p.PlaceOn(portraitCentre, portraitHalf);
//   p.SetState(CharPointer::SELECTCHARACTER);
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace tumbleberry {

class MugShot;

class CharPointer : public engine::Component {
 public:
  static constexpr int LEFT = 0;
  static constexpr int CENTER = 1;
  static constexpr int RIGHT = 2;

  static constexpr int CANTSELECT = 0;
  static constexpr int SELECTCHARACTER = 1;
  static constexpr int ADJUSTBOTLEVEL = 2;
  static constexpr int SELECTMUSIC = 3;
  static constexpr int ALLSELECTED = 4;

  // Canvas pixels per world unit, for the corner offsets below.
  static constexpr float UNIT = 40;

  // Three tails per player number 0-4.
  std::vector<std::string> sprites;
  engine::ObjectRef sr;
  int playerNumber = 0;
  int pos = CENTER;
  int avaIdx = -1;
  engine::ObjectRef textName;
  engine::ObjectRef textControl;
  engine::ObjectRef textReady;
  engine::ObjectRef botLevel;
  engine::ObjectRef bgm;
  engine::Ref<MugShot> mugShot;
  int state = CANTSELECT;

  void UseStandardArt();
  void SetPlayerNumber(int num);
  void SetPos(int pos);
  void SetState(int state);
  // The tail for portrait `avaIdx` of the character-select grid.
  static int PosFor(int avaIdx);
  // Where the tag goes on a portrait centred at `at` with half-size `half`
  // (same units as the tag's parent): player 1 top left, 2 top right, 3
  // bottom left, 4 and computer players bottom right.
  engine::Vec2 PlaceOn(engine::Vec2 at, engine::Vec2 half) const;
  // Half the tag's size in its parent's units.
  engine::Vec2 halfSize() const;
};

}  // namespace tumbleberry
