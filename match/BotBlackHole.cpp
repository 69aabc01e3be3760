// FELISE's black hole as her computer player uses it. The hole pulls and
// slows every ball, her own shots as much as the enemy's, and holds what it
// catches until it closes. Opened where she stands near the ball, it held her
// own shots and was worth nothing. So she keeps goal with it: she opens it in
// front of her own goal while the ball is far off in the other half, then
// plays forward of it, so that her shots leave away from it and a shot that
// gets past her is caught in front of her minions. A ball the hole holds she
// leaves alone until the hole closes: a swing would only be caught again, and
// the ball then comes out slow, which her ultra smashes at twice her power.
#include "data/Constant.h"
#include "match/Bot.h"
#include "match/BotCommon.h"
#include "match/BotView.h"

namespace tumbleberry {
namespace {

using namespace bot_common;

// Where she keeps goal: this far out from her own goal, on the arena's centre line.
constexpr float kKeeperDepth = 9;
// Close enough to that spot to open the hole there.
constexpr float kAtSpot = 2;
// She walks back to the spot only while the ball is this far beyond the
// hole's edge, ahead of her and in the other half; nearer, she plays it.
constexpr float kBallClearOfHole = 2;
// She opens it only with the ball at least this far beyond its edge, so
// that it does not hold the ball at once.
constexpr float kBallClearToOpen = 1;
// With the hole open she stays this far beyond its edge, so a swing of hers
// never starts inside it.
constexpr float kForwardOfHole = 2;

// One step of a direction toward `to`, on each axis, with a little slack.
void SteerTo(engine::Vec2 from, engine::Vec2 to, int& h, int& v) {
  constexpr float kSlack = 0.5f;
  h = to.x > from.x + kSlack ? 1 : to.x < from.x - kSlack ? -1 : 0;
  v = to.y > from.y + kSlack ? 1 : to.y < from.y - kSlack ? -1 : 0;
}

}  // namespace

float Bot::BlackHoleRadius() const { return bot_view::UltraParam(chara, 1); }

engine::Vec2 Bot::KeeperSpot() const {
  engine::Vec2 goal = bot_view::GoalPos(team);
  return {goal.x + Side() * kKeeperDepth, Constant::ARENAMIDY};
}

bool Bot::BallInOwnBlackHole() const {
  return bot_view::BlackHoleOpen(chara) && Distance(ballPos, bot_view::BlackHolePos(chara)) < BlackHoleRadius();
}

bool Bot::WantsBlackHole() const {
  if (!UsesOwnUltra(FELISE)) return false;
  // A bot that never starts its ultra does not walk back for it either.
  if (!bot_view::IsUltra(chara)) return bot_view::Rage(chara) == kFullRage && ultraChance > 0;
  return !bot_view::BlackHoleOpen(chara);
}

bool Bot::SteerForBlackHole() {
  if (!UsesOwnUltra(FELISE)) return false;
  const int s = Side();
  if (BallInOwnBlackHole()) {
    // Wait behind the held ball, ready to smash it out when the hole closes.
    SteerTo(charPos, {ballPos.x - s * 1.f, ballPos.y}, inputH, inputV);
    return true;
  }
  if (!WantsBlackHole()) return false;
  bool ballFarOff = (ballPos.x - charPos.x) * s > BlackHoleRadius() + kBallClearOfHole && ballPos.x * s > 0;
  if (!ballFarOff) return false;
  SteerTo(charPos, KeeperSpot(), inputH, inputV);
  return true;
}

void Bot::KeepOutOfBlackHole() {
  if (!bot_view::BlackHoleOpen(chara) || BallInOwnBlackHole()) return;
  const int s = Side();
  float ahead = (charPos.x - bot_view::BlackHolePos(chara).x) * s;
  if (ahead < BlackHoleRadius())
    inputH = s;
  else if (ahead < BlackHoleRadius() + kForwardOfHole && inputH == -s)
    inputH = 0;
}

int Bot::BlackHoleUltra() {
  const int s = Side();
  if (!WantsBlackHole()) return TreeNode::FAILURE;
  bool atSpot = Distance(charPos, KeeperSpot()) < kAtSpot;
  bool ballClear = (ballPos.x - charPos.x) * s > BlackHoleRadius() + kBallClearToOpen;
  if (!atSpot || !ballClear) return TreeNode::FAILURE;
  // Another hole of a running ultra is asked for at once; the first one
  // starts at the bot's usual chances.
  if (!bot_view::IsUltra(chara)) {
    if (!Beats(reflex) || !Beats(ultraChance)) return TreeNode::FAILURE;
    feliseBlackholeDelay = 0;
  }
  ultra = true;
  return TreeNode::SUCCESS;
}

}  // namespace tumbleberry
