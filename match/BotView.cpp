/*
 * Answers the bot's questions about the running match by plain reads that change nothing. Each
 * look-up accepts a null pointer and gives a neutral answer for it, so calls can be chained
 * without checks between them. With no match running, for example, Pos(FirstFighter(Teams(game,
 * 1))) passes null along and ends as (0, 0).
 */
#include "match/BotView.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "match/Goal.h"
#include "match/Team.h"

namespace tumbleberry::bot_view {
namespace {

engine::Vec2 Flat(engine::Vec3 v) { return {v.x, v.y}; }

}  // namespace

// Only the match is checked: idx must already be a valid index into its teams.
Team* Teams(Gameplay* game, int idx) { return game ? &game->teams[idx] : nullptr; }
int Mode(const Gameplay* game) { return game ? game->mode : 0; }

bool IsInvisiBall(const Gameplay* game) { return game && game->ball && game->ball->isInvisiBall; }

BallLook LookAtBall(const Gameplay* game) {
  Ball* ball = game ? game->ball.get() : nullptr;
  if (!ball) return {};
  // A ball without a body still reports its position, with zero velocity.
  return {Flat(ball->transform().position()), ball->rb ? ball->rb->velocity() : engine::Vec2{}, ball->isInvisiBall};
}

// No team counts as +1, the same default as Character::TeamId.
int TeamId(const Team* team) { return team ? team->id : 1; }
int TeamSize(const Team* team) { return team ? static_cast<int>(team->chars.size()) : 0; }

engine::Vec2 GoalPos(const Team* team) {
  return team && team->goal ? Flat(team->goal->transform().position()) : engine::Vec2{};
}

Character* FirstFighter(const Team* team) {
  return team && !team->chars.empty() ? team->chars.front().get() : nullptr;
}

Character* OtherFighter(const Team* team, const Character* not_this) {
  if (!team) return nullptr;
  // Empty slots are skipped, and a null not_this gives the first fighter there is.
  for (const auto& c : team->chars)
    if (c.get() && c.get() != not_this) return c.get();
  return nullptr;
}

Team* TeamOf(const Character* c) { return c ? c->team : nullptr; }
// Not 0 for a missing fighter, because 0 is ORLAN's id.
int Id(const Character* c) { return c ? c->id : -1; }
int KorvanUltra(const Character* c) { return c ? c->korvanUltra : -1; }
engine::Vec2 Pos(const Character* c) { return c ? Flat(c->transform().position()) : engine::Vec2{}; }
bool IsUltra(const Character* c) { return c && c->isUltra; }
bool IsBallInRange(const Character* c) { return c && c->isBallInRange; }
float SmashActive(const Character* c) { return c ? c->smashActive : 0; }
float Rage(const Character* c) { return c ? static_cast<float>(c->rage) : 0; }
Character* Doppelganger(const Character* c) { return c ? c->doppelganger.get() : nullptr; }

// An index past the end reads as 0: with two parameters, i = 2 gives 0.
float UltraParam(const Character* c, size_t i) { return c && i < c->ultraParams.size() ? c->ultraParams[i] : 0; }
bool BlackHoleOpen(const Character* c) { return c && !c->blackholeReady; }
engine::Vec2 BlackHolePos(const Character* c) { return c ? c->blackholePos : engine::Vec2{}; }

}  // namespace tumbleberry::bot_view
