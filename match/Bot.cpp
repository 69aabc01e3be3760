/*
 * Plays one fighter by chance-weighted rules. Update copies the match's positions into fields,
 * clears the one-frame outputs and runs the tree: first a smash if the ball can be hit, then
 * steering with a possible dash, and last the ultra. The leaves share those fields, so an earlier
 * one can shift ballPos or charPos for the later ones. Multiplying an x distance by Side() makes
 * it positive toward the enemy goal, which lets one rule serve both teams. inputH and inputV keep
 * their values between frames until a leaf rewrites them.
 */
#include "match/Bot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "match/BotCommon.h"
#include "match/BotView.h"

namespace tumbleberry {
namespace {

using namespace bot_common;

float Dt() { return engine::Time::deltaTime(); }

std::unique_ptr<TreeNode> Node(Bot* bot, int type) { return std::make_unique<TreeNode>(bot, type); }
std::unique_ptr<TreeNode> Leaf(Bot* bot, int leaf) { return std::make_unique<TreeNode>(bot, TreeNode::LEAF, leaf); }

}  // namespace

// The order matters: Side() needs side_, which needs team, and InitTree reads the team's size.
// Level 3 gives reflex 72, navigateChance 60 and ultraChance 12.
Bot::Bot(Gameplay* g, Character* c, int lvl) : game(g), chara(c), level(lvl) {
  team = bot_view::TeamOf(chara);
  side_ = bot_view::TeamId(team);
  charaId_ = bot_view::Id(chara);
  enemyTeam = bot_view::Teams(game, Side() == 1 ? 1 : 0);
  enemyGoalPos = bot_view::GoalPos(enemyTeam);
  reflex = 14.f * level + 30;
  navigateChance = 20.f * level;
  ultraChance = 4.f * level;
  defense = 0;
  engine::LogDiagnostic("ID: " + std::to_string(bot_view::Id(chara)) + " | Defense: " + std::to_string(defense) +
              " | Reflex: " + std::to_string(reflex) + " | Level: " + std::to_string(level));
  InitTree();
}

bool Bot::UsesUltraOf(const Character* c, int id) {
  return c && (bot_view::Id(c) == id || bot_view::KorvanUltra(c) == id);
}

bool Bot::UsesOwnUltra(int id) const { return chara && (charaId_ == id || bot_view::KorvanUltra(chara) == id); }

// Children are tried in the order they are added. PRESS_SMASH fails while the button is held, and
// that failure is what lets the release branch run.
void Bot::InitTree() {
  root = Node(this, TreeNode::SELECTOR);
  TreeNode* smash = root->AddChild(Node(this, TreeNode::SEQUENCE));
  smash->AddChild(Leaf(this, TreeNode::IS_BALL_IN_RANGE));
  TreeNode* pressOrRelease = smash->AddChild(Node(this, TreeNode::SELECTOR));
  pressOrRelease->AddChild(Leaf(this, TreeNode::PRESS_SMASH));
  TreeNode* release = pressOrRelease->AddChild(Node(this, TreeNode::SEQUENCE));
  release->AddChild(Leaf(this, TreeNode::UNPRESS_SMASH));
  release->AddChild(Leaf(this, TreeNode::NAVIGATE_SMASH));

  TreeNode* steer = root->AddChild(Node(this, TreeNode::SEQUENCE));
  TreeNode* direction = steer->AddChild(Node(this, TreeNode::SELECTOR));
  direction->AddChild(Leaf(this, TreeNode::SET_DIR));
  // Built right after its own fighter joined: a team's second member sees its partner.
  bool alone = bot_view::TeamSize(team) == 1;
  // Both direction leaves count down the same setDirCounter. When SET_DIR fails, this second leaf
  // runs in the same frame and takes off Dt() again, or makes another attempt if the wait is over.
  direction->AddChild(Leaf(this, alone ? TreeNode::SET_DIR : TreeNode::SET_DIR2));
  steer->AddChild(Leaf(this, TreeNode::DASH));

  root->AddChild(Leaf(this, TreeNode::ULTRA));
}

void Bot::Update() {
  if (bot_view::TeamSize(team) == 2 && !partner) partner = bot_view::OtherFighter(team, chara);
  if (!enemy) enemy = bot_view::FirstFighter(enemyTeam);

  const bot_view::BallLook ball = bot_view::LookAtBall(game);
  ballPos = ball.pos;
  if (enemy) enemyPos = bot_view::Pos(enemy);
  charPos = bot_view::Pos(chara);
  if (bot_view::Mode(game) == 4) enemyGoalPos = bot_view::GoalPos(enemyTeam);
  if (partner) partnerPos = bot_view::Pos(partner);

  tavikDoppelIsCloser = false;
  // These outputs last one frame; isSmashHeld is what remembers a held button.
  dash = smashDown = smashUp = ultra = false;

  engine::Vec2 velocity = ball.velocity;
  float dx = velocity.x - ballVelo.x;
  float dy = velocity.y - ballVelo.y;
  // An invisible ball is only seen roughly, and anew whenever it changes course.
  if (ball.invisible && dx * dx + dy * dy >= 1e-10f) {
    ballPos.x += engine::Random::Range(-ballVelo.x, ballVelo.x);
    ballPos.y += engine::Random::Range(-ballVelo.y, ballVelo.y);
  }
  // Stored only now, because the test and the blur above need the previous velocity: a ball that
  // moved at 10 along x is misplaced by up to 10 units.
  ballVelo = velocity;
  root->GetState();
}

// Decides whether the smash branch runs at all. Success also clears the movement left from earlier
// steering, so the fighter stands still unless NavigateSmash picks a direction.
int Bot::IsBallInRange() {
  const int s = Side();
  bool success;
  if (UsesOwnUltra(MIPSY) && bot_view::IsUltra(chara)) {
    success = std::fabs(ballPos.y - charPos.y) < 4 && (ballPos.x - charPos.x) * s > 0;
  } else if (const Character* copy = UsesOwnUltra(TAVIK) ? bot_view::Doppelganger(chara) : nullptr) {
    // The copy shares his x, so one look ahead serves both: without it he
    // swung only once the ball was already in reach, late, for the whole
    // ultra, and the simulator found the copy worth nothing.
    bool early = SwingMeetsBall({charPos, bot_view::Pos(copy)});
    success = early || bot_view::IsBallInRange(chara) || bot_view::IsBallInRange(copy);
  } else {
    bool early = SwingMeetsBall({charPos, charPos});
    success = (early || bot_view::IsBallInRange(chara)) && !BallInOwnBlackHole();
  }
  if (!success) return TreeNode::FAILURE;
  inputH = inputV = 0;
  return TreeNode::SUCCESS;
}

// Finds when the ball crosses the fighter's x on a straight path. For side 1, a fighter at -10 and
// a ball at -4 moving at -20 give t = 0.3, which must be shorter than the swing's live time. The
// comingAtUs test also keeps the division away from zero and t positive.
bool Bot::SwingMeetsBall(std::array<engine::Vec2, 2> bodies) {
  const int s = Side();
  bool comingAtUs = ballVelo.x * s < 0 && (ballPos.x - charPos.x) * s > 0;
  if (!comingAtUs || !Beats(reflex)) return false;
  float t = (charPos.x - ballPos.x) / ballVelo.x;
  if (t >= bot_view::SmashActive(chara)) return false;
  engine::Vec2 meet{ballPos.x + ballVelo.x * t, ballPos.y + ballVelo.y * t};
  return Distance(meet, bodies[0]) < 3.5f || Distance(meet, bodies[1]) < 3.5f;
}

int Bot::PressSmash() {
  if (isSmashHeld) return TreeNode::FAILURE;
  if (!Beats(reflex)) return TreeNode::FAILURE;
  if (smashCounter <= 0) {
    smashDown = true;
    isSmashHeld = true;
    smashCounter = smashDelay;
    return TreeNode::SUCCESS;
  }
  // The pause runs down only on calls that get this far, with the ball in range and the reflex
  // check passed, so it can last longer than smashDelay.
  smashCounter -= Dt();
  return TreeNode::FAILURE;
}

int Bot::UnpressSmash() {
  if (!isSmashHeld) return TreeNode::FAILURE;
  if (!Beats(reflex)) return TreeNode::FAILURE;
  smashUp = true;
  isSmashHeld = false;
  return TreeNode::SUCCESS;
}

// Chooses a direction for the frame of the release. Near the enemy goal it lines up with the
// goal's height; once past the enemy it goes straight ahead; otherwise it steers vertically away
// from a close enemy. It succeeds even when no direction is chosen.
int Bot::NavigateSmash() {
  const int s = Side();
  if (!Beats(navigateChance)) return TreeNode::SUCCESS;
  if (std::fabs(enemyGoalPos.x - charPos.x) < 8 && bot_view::Mode(game) != 0) {
    float dy = enemyGoalPos.y - charPos.y;
    if (dy > 2)
      inputV = 1;
    else if (dy < -2)
      inputV = -1;
    else
      inputH = s;
  } else if ((charPos.x - enemyPos.x) * s > 1) {
    inputH = s;
  } else if (std::fabs(enemyPos.x - charPos.x) < 12) {
    float dy = enemyPos.y - charPos.y;
    if (dy == 0)
      inputV = engine::Random::Range(-1, 1);
    else if (dy > 0 && dy < 8)
      inputV = -1;
    else if (dy < 0 && dy > -8)
      inputV = 1;
    else
      inputH = s;
  }
  return TreeNode::SUCCESS;
}

int Bot::SetDir() {
  const int s = Side();
  if (setDirCounter > 0) {
    setDirCounter -= Dt();
    return TreeNode::FAILURE;
  }
  // An invisible ball cuts the chance to react: reflex 72 becomes 21.6.
  float k = bot_view::IsInvisiBall(game) ? 0.3f : 1.f;
  if (!Beats(reflex * k)) {
    setDirCounter -= Dt();
    return TreeNode::FAILURE;
  }
  inputH = inputV = 0;
  if (SteerForBlackHole()) {
    setDirCounter = setDirDelay;
    return TreeNode::SUCCESS;
  }
  if (UsesOwnUltra(TAVIK) && bot_view::IsUltra(chara) && bot_view::Doppelganger(chara)) {
    engine::Vec2 doppel = bot_view::Pos(bot_view::Doppelganger(chara));
    if (Distance(doppel, ballPos) < Distance(charPos, ballPos)) {
      // From here on the frame is reckoned from the copy's place, Dash included. Update restores
      // charPos on the next frame, and inputV is flipped below because it was worked out for the
      // copy.
      charPos = doppel;
      tavikDoppelIsCloser = true;
    }
  }
  if (ballVelo.x * s < 0 && (ballPos.x - charPos.x) * s > 0 && Beats(reflex)) PredictBall();

  float a = (ballPos.x - charPos.x) * s;
  if (a > 0) {
    // The farther ahead the ball, the likelier the advance: 10 units at level 3 give 10 * 3.2 =
    // 32.
    float p = a * (0.8f * level + 0.8f);
    if (UsesOwnUltra(ORLAN))
      p += bot_view::IsUltra(chara) ? 20 : 10;
    else if (charaId_ == GRUMOLD && std::hypot(ballVelo.x, ballVelo.y) > 4)
      p += -1.5f * (charPos.x + s * Constant::SCREENW / 2) * s;
    if (Beats(p)) inputH = s;
  } else {
    float b = -a;
    if (b > 0) {
      // Far behind the ball line, the retreat depends on how deep the ball is in the own half: 8
      // units back with the ball 3 deep gives 60, while 4 units back gives 80.
      float q = (b > 6 && ballPos.x * s < 0) ? ballPos.x * s * -20 : b * 20;
      if (Beats(q)) inputH = -s;
    }
  }
  if (inputH == 0 && enemy && UsesUltraOf(enemy, SENNO) && bot_view::IsUltra(enemy) &&
      std::fabs(charPos.x + s * Constant::SCREENW / 2) < 5)
    inputH = s;

  float e = charPos.y - ballPos.y;
  if (e > 0 && Beats(e * (level + 8)))
    inputV = -1;
  else if (-e > 0 && Beats(-e * (level + 8)))
    inputV = 1;
  if (tavikDoppelIsCloser) inputV = -inputV;
  KeepOutOfBlackHole();
  setDirCounter = setDirDelay;
  return TreeNode::SUCCESS;
}

void Bot::PredictBall() {
  float t = std::clamp((charPos.x - ballPos.x) / ballVelo.x, 0.f, 0.8f);
  ballPos.x += ballVelo.x * t;
  ballPos.y += ballVelo.y * t;
}

int Bot::SetDir2() {
  const int s = Side();
  if (setDirCounter > 0) {
    setDirCounter -= Dt();
    return TreeNode::FAILURE;
  }
  if (!Beats(reflex)) {
    setDirCounter -= Dt();
    return TreeNode::FAILURE;
  }
  inputH = inputV = 0;
  if (SteerForBlackHole()) {
    setDirCounter = setDirDelay;
    return TreeNode::SUCCESS;
  }
  // Whoever is more than 2 units nearer the enemy side attacks. Inside that band the old role
  // stays, so partners side by side do not keep swapping.
  float b = (partnerPos.x - charPos.x) * s;
  if (b > 2) {
    role = DEFENDER;
    DefenderMoveX();
  } else if (b < -2) {
    role = ATTACKER;
    AttackerMoveX();
  } else if (role == DEFENDER) {
    DefenderMoveX();
  } else if (role == ATTACKER) {
    AttackerMoveX();
  } else if (Beats(reflex - defense)) {
    role = ATTACKER;
    AttackerMoveX();
  } else {
    role = DEFENDER;
    DefenderMoveX();
  }
  // Each role follows the ball's height only in its own half of the arena; at x = 0 both do.
  bool follow = (role == DEFENDER && ballPos.x * s <= 0) || (role == ATTACKER && ballPos.x * s >= 0);
  if (follow) {
    float e = charPos.y - ballPos.y;
    if (e > 0 && Beats(10 * e))
      inputV = -1;
    else if (-e > 0 && Beats(-10 * e))
      inputV = 1;
  }
  KeepOutOfBlackHole();
  setDirCounter = setDirDelay;
  return TreeNode::SUCCESS;
}

void Bot::AttackerMoveX() {
  const int s = Side();
  if (ballPos.x * s < 0) {
    // The chance to fall back shrinks as the ball gets farther behind: 5 units behind gives 50 -
    // 30 = 20, 5 units ahead gives 80.
    if (Beats(defense + 50 - 6 * (charPos.x - ballPos.x) * s)) inputH = -s;
  } else if ((ballPos.x - charPos.x) * s > 0) {
    if (Beats(reflex - defense)) inputH = s;
  } else if (Beats(8 * (charPos.x - ballPos.x) * s + defense)) {
    inputH = -s;
  }
}

void Bot::DefenderMoveX() {
  const int s = Side();
  if (ballPos.x * s > 0) {
    // A defender moves up less readily the farther away the ball is: a lead of 10 gives 100 - 60 =
    // 40.
    if (Beats(100 - defense - 6 * (ballPos.x - charPos.x) * s)) inputH = s;
  } else if ((ballPos.x - charPos.x) * s > 0) {
    if (Beats(reflex - defense)) inputH = s;
  } else if (Beats(8 * (charPos.x - ballPos.x) * s + defense)) {
    inputH = -s;
  }
}

int Bot::Dash() {
  const int s = Side();
  if (inputH == 0 && inputV == 0) return TreeNode::FAILURE;
  if (Beats(reflex)) {
    // At level 4 a ball 20 units away gives 20, or 30 when it is behind the fighter. This check
    // comes on top of the reflex one.
    float p = Distance(charPos, ballPos) * (0.2f * level + 0.2f);
    if ((charPos.x - ballPos.x) * s > 0) p += 10;
    if (Beats(p)) dash = true;
  }
  return dash ? TreeNode::SUCCESS : TreeNode::FAILURE;
}

int Bot::Ultra() {
  const int s = Side();
  // Where the fighter stands now (not `charPos`, which a copy's place may
  // have taken); only LIRRA's wall asks, so only she looks it up.
  if (UsesOwnUltra(LIRRA) && bot_view::IsUltra(chara)) {
    const engine::Vec2 fighter = bot_view::Pos(chara);
    // During a running ultra she asks again only after moving more than 6 units in height from the
    // last stored place, with the ball ahead of her.
    if (std::fabs(fighter.y - lirraBookwallPos.y) > 6 && (ballPos.x - charPos.x) * s > 2) {
      ultra = true;
      lirraBookwallPos = fighter;
      return TreeNode::SUCCESS;
    }
  }
  // Must come before the general rage check, since BlackHoleUltra also asks for further holes
  // while the ultra runs.
  if (UsesOwnUltra(FELISE)) return BlackHoleUltra();
  if (bot_view::Rage(chara) != kFullRage || !Beats(reflex) || !Beats(ultraChance)) return TreeNode::FAILURE;
  feliseBlackholeDelay = 0;
  if (UsesOwnUltra(LIRRA)) {
    if ((ballPos.x - charPos.x) * s <= 2) return TreeNode::FAILURE;
    // Stored at the start so that the height test above has a place to measure from.
    lirraBookwallPos = bot_view::Pos(chara);
  }
  ultra = true;
  return TreeNode::SUCCESS;
}

}  // namespace tumbleberry
