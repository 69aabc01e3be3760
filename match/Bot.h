#pragma once
// The computer player: every frame it reads the ball, the fighters and the
// enemy goal, runs its behaviour tree and leaves the six outputs the match
// applies to its fighter like a controller's input.
#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "match/TreeNode.h"

namespace tumbleberry {

class Gameplay;
class Team;
class Character;

class Bot {
 public:
  static constexpr int NONE = 0;
  static constexpr int ATTACKER = 1;
  static constexpr int DEFENDER = -1;

  Bot(Gameplay* game, Character* chara, int level);

  std::unique_ptr<TreeNode> root;
  Gameplay* game = nullptr;
  Team* team = nullptr;
  Team* enemyTeam = nullptr;
  Character* chara = nullptr;
  Character* partner = nullptr;
  Character* enemy = nullptr;
  engine::Vec2 ballPos;
  engine::Vec2 ballVelo;
  engine::Vec2 enemyPos;
  engine::Vec2 charPos;
  engine::Vec2 partnerPos;
  engine::Vec2 enemyGoalPos;
  int role = NONE;
  int level = 1;
  engine::Vec2 lirraBookwallPos;
  float feliseBlackholeDelay = 0;
  bool tavikDoppelIsCloser = false;
  int inputH = 0;
  int inputV = 0;
  bool dash = false;
  bool smashDown = false;
  bool smashUp = false;
  bool ultra = false;
  bool isSmashHeld = false;
  float setDirDelay = 0.1f;
  float setDirCounter = 0;
  float smashDelay = 0.1f;
  float smashCounter = 0;
  float navigateChance = 0;
  float ultraChance = 0;
  float defense = 0;
  float reflex = 0;

  // Once per frame, before the match reads the outputs.
  void Update();

  int IsBallInRange();
  int PressSmash();
  int UnpressSmash();
  int NavigateSmash();
  int SetDir();
  int SetDir2();
  int Dash();
  int Ultra();
  void PredictBall();
  // The ball, coming at the fighter, will reach one of these bodies while a
  // swing started now is still live.
  bool SwingMeetsBall(std::array<engine::Vec2, 2> bodies);
  void AttackerMoveX();
  void DefenderMoveX();
  // FELISE's black hole (her own, or one borrowed by KORVAN), opened in
  // front of her own goal: the ultra leaf, the walk back to open it, and
  // staying forward of it while it is open.
  int BlackHoleUltra();
  bool SteerForBlackHole();
  void KeepOutOfBlackHole();
  bool BallInOwnBlackHole() const;
  bool WantsBlackHole() const;
  engine::Vec2 KeeperSpot() const;
  float BlackHoleRadius() const;

 private:
  int side_ = 1;
  int charaId_ = -1;
  void InitTree();
  // The own team's side: 1 purple, -1 yellow; the team is fixed when the
  // bot is made, and nearly every leaf asks, so it is read once.
  int Side() const { return side_; }
  // The fighter uses the ultra of character `id` (its own, or one borrowed by KORVAN).
  static bool UsesUltraOf(const Character* c, int id);
  // The same for the bot's own fighter, whose id is read once when the bot is made.
  bool UsesOwnUltra(int id) const;
};

}  // namespace tumbleberry
