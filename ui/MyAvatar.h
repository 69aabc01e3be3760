#pragma once
// One fighter portrait: its picture, a frame in the colour of the team that
// chose it (red, flipping purple to yellow, when both teams did), a white
// frame while any pointer is on it, the coin-locked look, and a cover for
// opponents not yet revealed. Character select, the arcade ladder and the
// match canvas show fighters with it.
//
// Building one (the three parts are children with an Image or a SpriteRenderer):
//
//   auto& ava = portrait->AddComponent<MyAvatar>();
//   ava.UseStandardArt();                 // portrait_<name>, covers, frame
//   ava.sr = picture; ava.border = frame; ava.cover = cover; ava.textCover = coverText;
//   ava.SetId(fighterId, /*isLocked=*/!unlocked);   // 99 is the random entry
//
// then SetState(ONPURPLE) when purple picks it, SetHover(+team) / SetHover(-team)
// as a team's pointer (team 1 purple, 2 yellow) arrives and leaves, and
// SetCover(true) for a hidden opponent ("?", or "Boss" on KORVAN's cover).
// Portrait id 12 is the bonus stage of the ladder (`portrait_bonus`).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace tumbleberry {

class MyAvatar : public engine::Component {
 public:
  static constexpr int OFF = 0;
  static constexpr int ONPURPLE = 1;
  static constexpr int ONYELLOW = 2;
  static constexpr int ONPURPLEYELLOW = 3;
  static constexpr int RANDOMID = 99;
  static constexpr int KORVANID = 10;
  static constexpr int BONUSID = 12;
  static constexpr float FLIPTIME = 0.4f;

  // Portrait picture and coin-locked picture per id (an empty name shows nothing).
  std::vector<std::string> listAvatars;
  std::vector<std::string> lockAvas;
  std::string randomSprite = "portrait_random";
  engine::ObjectRef border;
  engine::ObjectRef cover;
  engine::ObjectRef sr;
  engine::ObjectRef textCover;
  // The plain cover and KORVAN's.
  std::vector<std::string> spriteCover;
  std::vector<std::string> spriteKorvanBig;
  engine::Color purple = engine::Color::Rgb255(207, 41, 248);
  engine::Color yellow = engine::Color::Rgb255(255, 255, 0);
  engine::Color blue{0.31764707f, 0.83137256f, 1, 1};
  engine::Color grey = engine::Color::Rgb255(100, 100, 100);
  engine::Color red{1, 0, 0, 1};
  // Coin lock (not bought yet) and data lock (missing from the unlock list).
  bool _isLock = false;
  bool isLocked = false;
  int id = 0;
  // The second fighter of a stage with two opponents.
  int id2 = -1;
  int state = OFF;
  // Teams (1 purple, 2 yellow) whose pointers are on this portrait, once per pointer.
  std::vector<int> hoverColorIds;

  // Fills the sprite lists with the shipped art names.
  void UseStandardArt();
  // Takes the coin lock from the save (persist/CharLock) and shows the portrait.
  void SetId(int id, bool isLocked);
  // The look of `idx`'s picture in the current state.
  void SetSprite(int idx);
  // The picture again after the coin lock changed.
  void UpdateAva();
  void SetState(int state);
  // The frame runs from purple to yellow and back, for a portrait both teams chose.
  void FlipSprite();
  // h > 0: a pointer of team h arrives; h <= 0: one of team -h leaves.
  void SetHover(int h);
  void SetCover(bool yes);
  void SetDualId(int id, int id2, int state);

  bool frameShown() const;
  bool isHovered() const { return !hoverColorIds.empty(); }

 private:
  void ShowFrame(bool shown, engine::Color c);
  void KillFrameTween();
};

}  // namespace tumbleberry
