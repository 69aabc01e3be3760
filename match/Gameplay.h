#pragma once
// The match director of the "Gameplay" scene. One round is one load of the
// scene: Start builds the round from the choices carried by GameData, then
// the start sequence, the per-frame input loop, the timer in the physics
// step, scoring, the end of the round and of the match, pause and resume.
//
// Definitions are spread over several files: Gameplay.cpp (shared small
// steps, scoring, pause), GameplaySetup.cpp (set-up), GameplayFlow.cpp
// (round flow and input), GameplayBonus.cpp (bonus stage and attract match),
// GameplayUltra.cpp (ultras) and GameplayMinions.cpp (minion bookkeeping).
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "audio/BGMType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "match/Team.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace tumbleberry {

class Asteroid;
class Ball;
class BgUltra;
class Character;
class Controller;
class GameCanvas;
class Goal;
class LabelRound;
class Minion;
class PlayerPointer;
class TextComponent;
class UltraLine;

class Gameplay : public engine::Component {
 public:
  // Arena variants (values of `mode`); a planet's variant has the planet's number.
  static constexpr int MINIGAME = -2;
  static constexpr int BOTFIGHT = -1;
  static constexpr int CLASSIC = 0;
  static constexpr int CIRCLE = 1;
  static constexpr int BUMPER = 2;
  static constexpr int CORNER = 3;
  static constexpr int RING = 4;
  static constexpr int CHAOS = 5;
  static constexpr int MODE_RANDOM = 99;

  // Announcer clips, indexes into `sfxRound` (0-3 rounds 1-4, 4 the final round).
  static constexpr int SMASH = 5;
  static constexpr int STRIKE = 6;
  static constexpr int WINNER1 = 7;
  static constexpr int WINNER2 = 8;
  static constexpr int TIMEUP = 9;
  static constexpr int DOUBLESTRIKE = 10;
  static constexpr int PERFECT = 11;

  // Coins paid by a match.
  static constexpr int COIN_WIN = 30;
  static constexpr int COIN_TIE = 20;

  // The director of the running scene; nullptr outside a match.
  static inline Gameplay* instance = nullptr;

  // Rounds won by purple and yellow; kept across the scene reload between rounds.
  static inline std::array<int, 2> scores = {0, 0};

  // What a round's scoring decided.
  struct RoundResult {
    const Team* winner = nullptr;       // nullptr: a drawn round
    bool matchOver = false;
    bool tie = false;                   // the match ended with both sides at the rounds needed
    const Team* matchWinner = nullptr;  // when the match is over and not tied
    std::array<int, 2> scores{0, 0};    // rounds won after this one (a finished match clears `scores`)
  };
  // Told at the end of every round's scoring, after coins and scores; tools
  // and tests follow a match through it. Empty by default.
  static inline std::function<void(Gameplay&, const RoundResult&)> onRoundEnd;
  // Moments of play that tools and tests count, told as they happen: an ultra
  // started (by fighter `id`), a damaging hit on a goal, a minion killed.
  // `teamIdx` is the side that did it (0 purple, 1 yellow). Empty by default.
  enum class Moment { ULTRA, GOAL_HIT, MINION_KILL };
  static inline std::function<void(Moment, int teamIdx, int id)> onMoment;
  static void Tell(Moment m, int teamIdx, int id = -1) {
    if (onMoment) onMoment(m, teamIdx, id);
  }

  // ---- Templates and scene objects, set by the scene builder ----
  engine::Template minionPre;
  std::array<engine::Template, 5> goalPres;  // by mode 0-4
  engine::Template asteroidPre;
  engine::Template bumperPre;
  engine::Template bgUltraPre;
  engine::Template ultraLinePre;
  engine::Template fancyTextPre;
  engine::Template fancySmashPre;
  std::array<engine::Template, 2> fancyStrikePre;
  engine::Template fancyTimePre;
  engine::Template fancyTiePre;
  engine::Template playerPointerPre;
  // Announcer clips by resource path (index constants above).
  std::vector<std::string> sfxRound;
  engine::Ref<LabelRound> labelRound;
  engine::Ref<LabelRound> numberRound;
  // The panel behind the pause and end menus.
  engine::ObjectRef box;
  engine::Ref<GameCanvas> canvas;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<Ball> ball;

  // ---- State ----
  // The first human-driven fighter, found on first use (touch input).
  engine::Ref<Character> mainCharacter;
  // The touch stick direction.
  engine::Vec2 moveDir{};
  // Purple at index 0, yellow at index 1 (addresses stay put for the round).
  std::array<Team, 2> teams;
  // Purple 1st, yellow 1st, purple 2nd, yellow 2nd (those that exist).
  std::vector<engine::Ref<Character>> chars;
  // Each team's minions, by team idx.
  std::array<std::vector<engine::Ref<Minion>>, 2> minions;
  std::array<engine::ObjectRef, 2> bumpers;
  std::vector<engine::Ref<Asteroid>> asteroids;
  std::vector<engine::Ref<PlayerPointer>> pointers;
  // Two backdrops and four speed lines per fighter, in the order of `chars`.
  std::vector<engine::Ref<BgUltra>> bgUltras;
  std::vector<engine::Ref<UltraLine>> ultraLines;
  int mode = CLASSIC;
  int maxScore = 2;
  int maxRound = 3;
  int curRound = 1;
  bool isActive = false;
  bool isPauseReady = false;
  bool isGameOver = false;
  bool isBotFight = false;
  float charSpawnX = 15.f;
  int maxAsteroid = 6;
  int maxMinion = 10;
  std::vector<int> minigameWave;
  float minigameLifetime = 0;
  int minigameCurWave = 0;
  int minigameCurMini = 0;
  bool minigameBlinking = false;
  bool classicMinionRespawn = false;
  bool circleMinionRespawn = false;
  float minionRespawnDelay = 0;
  int bgUltraOrder = 49;
  engine::Vec2 ballPos{};
  // Seconds left in the round.
  float gameTime = 99.f;
  int startingRage = 0;
  int bgmId = 0;
  std::string bgmType;
  BGMType bgmSetup;
  bool isFast = false;
  float goalRadius = 0;
  bool waitingAnyKey = false;
  // Corner arena: the goal of each team destroyed last.
  std::array<engine::Ref<Goal>, 2> lastGoalDestroyed;
  int totalHuman = 0;

  // Bonus-stage captions and their per-language layout.
  engine::Ref<TextComponent> tc;
  int textSize = 0;
  engine::Ref<engine::Text> bonusText;
  engine::ObjectRef iconBonus;
  engine::Ref<TextComponent> TCBonus;
  engine::Ref<TextComponent> TCHit;

  // ---- Engine routines ----
  void Awake() override;
  void Start() override;
  // The frame routine: attract-match exit, key wait, input, ultra timers, pause keys.
  void Update() override;
  // The physics step: the round timer (and the bonus-stage waves).
  void FixedUpdate() override;
  void OnDestroy() override;

  // ---- Set-up (runs from Start, in this order) ----
  void LoadData();
  void SetMode(int _mode);
  void InitTeams();
  void InitGoals();
  void InitChars();
  void InitUltra();
  void InitMinions();
  void InitAsteroids();
  void InitUI();
  // The round's music choice, handed to GameplayBGM.
  void LoadBGM();
  // Loads the music, opens the transition and starts the round 1.4 s later.
  void Begin();

  // ---- Round flow ----
  void StartGame();
  void Activate();
  void GetInput();
  // Hit points of a team (0-99); ignored once the round is decided.
  void SetHp(Team* _team, int _hp);
  // Adds to a team's hit points while the round is active.
  void AddHp(Team* _team, int _hp);
  void SetScore(Team* _team, int _score);
  // Rage of a fighter and its HUD; animated over the bar's drain time.
  void SetRage(Character* c, int _rage, bool isAnimated);
  void TimesUp();
  void TimeUpWinner();
  void DestroyGoal(Team* _team);
  // Scores the round; `winningTeam` nullptr is a draw.
  void EndGame(Team* winningTeam);

  // ---- Ultras (GameplayUltra.cpp) ----
  void StartUltra(Character* c);
  void StopUltra(Character* c);

  // ---- Minions (GameplayMinions.cpp) ----
  void MinionDies(Minion* minion);
  void ResurrectMinion(Team* _team, Minion* deadMinion);
  void UpdateRing();

  // ---- Pause and leaving ----
  void Pause();
  void Resume();
  void OnPauseClick();
  void ShowEndMenu();
  void CloseEndMenu();
  void Close(const std::string& scene, float delay, bool clearBots);

  // ---- Announcer ----
  // One announcer text at (0, -1.9) of `type` (AnnouncerTypes), started after
  // `delay`; the text calls `callback` at its end. Owned by the scene; nullptr
  // when the match has no look.
  engine::GameObject* ShowFancyText(int type, float delay, std::function<void()> callback = {});

  // ---- Touch controls ----
  void OnJoyMoveStart() {}
  void OnJoyMove(engine::Vec2 dir);
  void OnJoyMoveEnd();
  void OnDashClick();
  void OnSmashClickDown();
  void OnSmashClickUp();
  void OnUltraClick();
  Character* GetMainCharacter();

  // ---- Small steps run as delayed calls ----
  void SetActiveTrue();
  void SetPauseReady();
  void PlayVfxNumber();
  void PlayFancySmash();
  void PlayFancyStrike1();
  void PlayFancyStrike2();
  void PlayFancyTime();
  void PlayFancyTie();
  void PlaySfxRound();

  // ---- Bonus stage and attract match ----
  void NextWave();
  void BlinkWave();
  void CloseMinigame();
  void EndBotFight();
  void initTCBonus();
  // The bonus-stage bookkeeping of a minion's death (MinionDies hands it over):
  // one icon marked hit, and the next wave at once when the wave is cleared.
  void MinigameMinionDies(Minion* minion);

  // ---- Helpers shared by the match files ----
  // The other side of a team (nullptr for nullptr).
  Team* OtherTeam(const Team* _team);
  // Starts the fighter's ultra backdrops and speed lines for `duration` s.
  void MoveUltraBackdrops(const Character* c, float duration);
  void StopUltraBackdrops(const Character* c);
  // True in the round in which the scores plus one make `maxRound`.
  bool IsFinalRound() const { return scores[0] + scores[1] + 1 == maxRound; }
  // The coins of the wallet plus `amount`, stored at once.
  static void AddCoins(int amount);

 private:
  void SetUpRound();
  void CheckPauseKeys();
  void CheckControllerLoss();
  void UpdateUltraTimers();
  void DriveFighter(Character* c);
  void KillTeam(Team* _team);
  void StopAllUltras();
  void NeutraliseBall();
  void MatchOver(Team* winner, bool tie);
  void Rebind();
  void TogglePause();
  // Debug builds: the collider outlines of fighters, minions and the ball.
  void ToggleDebugLines();
  void ShowOverlay(const engine::Template& pre, float fadeDelay, float fadeTime);
  std::vector<engine::Tween> pausedTweens_;
  // Player numbers of the fighters' controllers, by index in `chars`, kept
  // so a fighter re-bound after its controller is gone keeps its number.
  std::vector<int> playerNumbers_;
  bool botFightEnded_ = false;
  bool debugLinesShown_ = true;
};

}  // namespace tumbleberry
