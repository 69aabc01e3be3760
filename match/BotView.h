#pragma once
// Everything the computer player reads of the running match, in one place,
// so the bot's decisions read as plain geometry.
#include <cstddef>

#include "engine/core/Math.h"

namespace tumbleberry {

class Gameplay;
class Team;
class Character;

namespace bot_view {

Team* Teams(Gameplay* game, int idx);
int Mode(const Gameplay* game);
bool IsInvisiBall(const Gameplay* game);
// Where the ball is, how fast it goes and whether it is invisible, in one
// look, as the bot reads them every frame (no ball: all zero).
struct BallLook {
  engine::Vec2 pos, velocity;
  bool invisible = false;
};
BallLook LookAtBall(const Gameplay* game);

int TeamId(const Team* team);
int TeamSize(const Team* team);
engine::Vec2 GoalPos(const Team* team);
Character* FirstFighter(const Team* team);
Character* OtherFighter(const Team* team, const Character* not_this);

Team* TeamOf(const Character* c);
int Id(const Character* c);
int KorvanUltra(const Character* c);
engine::Vec2 Pos(const Character* c);
bool IsUltra(const Character* c);
bool IsBallInRange(const Character* c);
float SmashActive(const Character* c);
float Rage(const Character* c);
Character* Doppelganger(const Character* c);
// The fighter's ultra parameter i, 0 when it has none.
float UltraParam(const Character* c, size_t i);
// A black hole of this fighter is open, and where it opened.
bool BlackHoleOpen(const Character* c);
engine::Vec2 BlackHolePos(const Character* c);

}  // namespace bot_view
}  // namespace tumbleberry
