#pragma once
// One fighter on the field: runs, dashes, charges and swings a smash, sends the
// ball away when it is inside the hit zone during a swing, and holds its rage
// and ultra state. The match drives it once per frame from its controller.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/physics/CollisionHandler.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Collider2D;
class LineRenderer;
class Renderer;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace tumbleberry {

class Ball;
class Controller;
class Team;
class Vfx;
class Wind;

class Character : public engine::Component, public engine::CollisionHandler {
 public:
  // Fighter ids.
  static constexpr int ORLAN = 0;
  static constexpr int PELKA = 1;
  static constexpr int VORDAK = 2;
  static constexpr int MIPSY = 3;
  static constexpr int TAVIK = 4;
  static constexpr int GRUMOLD = 5;
  static constexpr int SENNO = 6;
  static constexpr int LIRRA = 7;
  static constexpr int BRASKO = 8;
  static constexpr int FELISE = 9;
  static constexpr int KORVAN = 10;
  static constexpr int RANDOM = 99;
  static constexpr int MINION = 12;

  // Smash states.
  static constexpr int SS_NORMAL = 1;
  static constexpr int SS_READY = 2;
  static constexpr int SS_SMASH = 3;
  static constexpr int SS_END = 4;
  static constexpr int SS_ENDTHENNORMAL = 5;

  static constexpr int MAXRAGE = 50;
  static constexpr float DASHMULTIPLIER = 3.0f;
  static constexpr float DASHDURATION = 0.1f;
  static constexpr float DASHDELAY = 0.1f;
  static constexpr float DASHCOOLDOWN = 0.4f;

  // Directions of the last move input, seen from the fighter's side.
  static constexpr int NONE = -1;
  static constexpr int FORWARD = 0;
  static constexpr int BACKWARD = 1;
  static constexpr int UPWARD = 2;
  static constexpr int DOWNWARD = 3;

  // Dash states.
  static constexpr int DS_NORMAL = 0;
  static constexpr int DS_DASH = 1;
  static constexpr int DS_END = 2;

  // Set on the fighter template.
  engine::ObjectRef glow;
  engine::Template airsmashPre, bookwallPre, blackholePre, globalwindPre, miniwindPre, ballPre, tooltipUltraPre;
  // Sound clips by resource path. sfxUltra is indexed by fighter id; 10-16 are the
  // summons' sounds and 17 KORVAN's start.
  std::vector<std::string> sfxSmash, sfxSwoosh, sfxUltra, sfxDie;

  // Components of the fighter's object, fetched in Awake (meshRender only on MyCharacter).
  engine::SpriteRenderer* sr = nullptr;
  engine::Rigidbody2D* rb = nullptr;
  engine::Animator* animator = nullptr;
  engine::Renderer* meshRender = nullptr;
  engine::BoxCollider2D* coll = nullptr;

  int id = 0;
  // Fighter whose art the template carries (a doppelganger keeps TAVIK's art whoever drives it).
  int templateId = 0;
  int conSlotNumber = 0;
  std::string charName;
  Team* team = nullptr;
  engine::Ref<Controller> player;
  int smashState = SS_NORMAL;

  // From the fighter's game-data record.
  float collWidth = 0, collHeight = 0, collOffsetX = 0, collOffsetY = 0;
  float moveSpeed = 0, initPower = 0, addPower = 0, smashActive = 0, smashCooldown = 0;
  float ultraDuration = 0;
  std::vector<float> ultraParams;

  float ultraCounter = 0;
  std::vector<engine::Ref<Ball>> balls;
  bool isBallInRange = false;
  int dir = NONE;
  int prevDir = -1;
  engine::Vec2 vectorDir;
  int dashState = DS_NORMAL;
  bool isDashReady = true;
  bool isUltra = false;
  bool isRageAnim = false;
  bool isDead = false;
  int rage = 0;
  engine::Ref<Vfx> newVfx, newDash, vfxFastFingers;
  float angleDegRange = 100;
  engine::ObjectRef tooltipUltra;
  engine::LineRenderer* debugLine = nullptr;
  engine::Ref<Character> doppelganger;
  bool isDoppelganger = false;
  engine::Ref<Wind> globalWind;
  bool blackholeReady = true;
  // Where the last black hole opened; it lives while blackholeReady is false.
  engine::Vec2 blackholePos;
  int korvanUltra = -1;
  float minPosX = -22, maxPosX = 23, minPosY = -13.5f, maxPosY = 9.7f;
  // Units beyond the body's box that a raised arm or a swing may reach.
  static constexpr float kPoseRoom = 0.2f;
  int curSmashId = 1;
  // Game time of the physics step in which this fighter last smashed a ball (-1: never).
  float lastSmashTime = -1;

  Character();
  ~Character() override;
  // Every fighter of runtime `rt` (clones included) in the order their objects
  // were made, those already destroyed left out: what a look-up by the
  // fighters' tag finds, without walking every object of the scene.
  static std::vector<Character*> AllIn(const engine::Runtime& rt);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

  // Set up for a round: controller and team (both owned by the match, alive for the round).
  virtual void Init(Controller* _player, Team* _team);
  // Stores the team and faces the fighter toward the enemy side.
  void SetTeam(Team* _team);
  // Copies this fighter's game-data record (by `id`).
  void LoadData();

  // Movement with the read direction: x and y each -1, 0 or 1, or a touch stick's vector.
  void Move(engine::Vec2 _dir);
  void Dash(engine::Vec2 _dir);
  // Cuts a dash short, returns the smash to normal and stands still.
  void Stop();
  // The match's smash press (SS_READY) and release (SS_SMASH); other requests are internal.
  void SetSmashState(int nextState);
  // Hits the balls in the hit zone; run from the contact report during a swing.
  void Smash();

  virtual void SetRage(int _rage);
  // Starts or ends the ultra's fighter-side work; the match times it (Gameplay::StartUltra).
  void SetUltra(bool _isUltra);
  void Die();
  virtual void SetLayerOrder(int sortingOrder);
  void ResetTimeScale();

  // Ultra summons (see the ultra objects in match/ultra/).
  void SummonAirsmash();
  void SplitBall(Ball* _ball, float _angleDeg, float _power);
  void SummonDoppelganger();
  void SummonBookWall(bool costRage);
  void SummonBlackHole(bool costRage);
  void SummonWind();
  void SummonMiniWind();
  void PlaySfxWind();
  void SetBlackholeReady() { blackholeReady = true; }
  void SetDoppelganger();
  // A random smash clip and the matching "Ball" vibration of the controller (hits by the fighter's summons too).
  void SmashFeedback();
  // Plays a clip by resource path through the sound manager.
  void PlaySfx(const std::string& clip) const;
  // Plays sfxUltra[index] when the fighter has it.
  void PlayUltraClip(int index) const;

  // True when this fighter plays with the ultra of fighter `ultraId`: its own or one KORVAN borrowed.
  bool UsesUltra(int ultraId) const { return id == ultraId || korvanUltra == ultraId; }
  // +1 purple, -1 yellow (+1 before a team is given).
  int TeamId() const;
  // 0 purple, 1 yellow.
  int TeamIdx() const;
  // The fighter's origin in world units.
  engine::Vec2 Position() const;

  // The smash's outgoing speed for a ball arriving at `ballSpeed` (before the ultra bonuses).
  float SmashPower(float ballSpeed) const;
  // Share 0 (foot) .. 1 (head) that aims the smash, from the held direction or the ball's height.
  float AimShare(float ballY) const;

 private:
  void StopDashing();
  void StopDashDelay();
  void DashReady();
  void SetSmashEnd();
  void SetSmashNormal();
  void StopRageAnim();
  void ApplySmashState(int nextState);
  void BallInRange(engine::Collider2D& other);
  bool LosesClash(const Ball& ball) const;
  void SmashBall(Ball& ball);
  void ShowUltraReady();
  void StartUltraWork();
  void EndUltraWork();
  // Spends `cost` seconds of a running ultra on an extra use and redraws the rage bar.
  void SpendUltra(float cost);
  void ReplayRagePose();
  void SetTrigger(const std::string& trigger);
  void UpdateArt();
  void DrawDebugOutline();

  // Presentation and time effects (CharacterFx.cpp).
  // Plays a random clip of `clips`; returns its index, -1 when there are none.
  int PlayRandomSfx(const std::vector<std::string>& clips) const;
  void PlayUltraReadySfx() const;
  void ShowDashImage();
  void ShowSlash();
  void ShowSmashVfx(engine::Vec2 at);
  void ShowUltraGlow();
  void MakeUltraTooltip();
  void StartFastFingers();
  void EndFastFingers();
  void HitStop();
  void RedrawRageBar();
};

}  // namespace tumbleberry
