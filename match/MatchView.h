#pragma once
// What the match shows, asked of the look that draws it: the HUD (hit
// points, rounds won, rage bars, timer, bonus-stage marks, winner story),
// the announcer texts, the round captions, the player markers and the ultra
// bands. presentation/ builds the match scene's look and registers its
// implementation as `instance`; with no look (a match laid out by hand, as
// in tests) `instance` is nullptr and the match shows nothing.
//
// Each call gets the director, whose look fields (canvas, captions, markers,
// bands) the implementation fills and reads.
#include <cstddef>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace tumbleberry {

class Character;
class Gameplay;
class Team;

class MatchView : public engine::Component {
 public:
  static inline MatchView* instance = nullptr;

  // The first view of a scene is the instance; a copy destroys itself.
  void Awake() override;
  void OnDestroy() override;

  // ---- HUD ----
  // The hit-point pips of `team`.
  virtual void ShowHp(Gameplay& game, const Team& team) = 0;
  // The round-win icons of `team` up to `score`.
  virtual void ShowScore(Gameplay& game, const Team& team, int score) = 0;
  // Hands fighter slot `k` of `team` its rage bar.
  virtual void BindRageBar(Gameplay& game, Team& team, std::size_t k) = 0;
  // The fighter's rage on its bar, the full-rage label and the ultra button;
  // `drainFromFull`: an ultra that ends empties the bar from full, so the
  // drain shows.
  virtual void ShowRage(Gameplay& game, const Character& c, bool drainFromFull, bool isAnimated) = 0;
  // The bar of a fighter whose ultra starts (`on`) or stops.
  virtual void ShowUltraBar(const Character& c, bool on) = 0;
  // The bar of a fighter spending a running ultra: what is left, draining.
  virtual void ShowUltraLeft(const Character& c) = 0;
  // Seconds left in the round.
  virtual void ShowTimer(Gameplay& game, int seconds) = 0;
  // "Press any key" over the attract match.
  virtual void ShowTextPress(Gameplay& game) = 0;
  // Avatars, round-win icons and timer, or the bonus stage's marks and captions.
  virtual void InitHud(Gameplay& game) = 0;
  // The bonus stage's captions at its start.
  virtual void ShowBonusCaptions(Gameplay& game) = 0;
  // Marks bonus-stage icon `icon` as a hit or a miss.
  virtual void MarkBonusIcon(Gameplay& game, int icon, bool hit) = 0;
  // Bonus-stage icons in all, and how many are marked hit.
  virtual void CountBonusIcons(Gameplay& game, int& hits, int& icons) = 0;
  // The arcade ladder's result, read by the winner story and the end menu.
  virtual void SetArcadeWin(Gameplay& game, bool won) = 0;
  // The winner's quote after `delay` seconds.
  virtual void ShowWinStory(Gameplay& game, int winnerId, float delay) = 0;
  virtual void ShowEndMenu(Gameplay& game) = 0;
  virtual void CloseEndMenu(Gameplay& game) = 0;

  // ---- Announcer and captions ----
  // One announcer text (AnnouncerTypes) at (0, -1.9), started after `delay`;
  // it calls `callback` at its end. Owned by the scene.
  virtual engine::GameObject* ShowFancyText(Gameplay& game, int type, float delay,
                                            std::function<void()> callback) = 0;
  // "Round" (or "Final round") and the round's number, coming in and going out.
  virtual void ShowRoundCaption(Gameplay& game, bool final, float inDelay, float outDelay) = 0;
  // Where the round's number rests; false when there is no caption.
  virtual bool RoundNumberAt(Gameplay& game, engine::Vec3& at) = 0;

  // ---- Markers and ultra bands ----
  // The marker of player `playerNumber` at `at`, shown until the round starts.
  virtual void AddPointer(Gameplay& game, engine::Vec3 at, int playerNumber) = 0;
  virtual void HidePointers(Gameplay& game) = 0;
  // Each fighter's ultra backdrops and speed lines, stopped.
  virtual void MakeUltraBands(Gameplay& game) = 0;
  // Starts the fighter's backdrops (drawn over the earlier ones) and lines for `duration` s.
  virtual void MoveUltraBands(Gameplay& game, const Character* c, float duration) = 0;
  virtual void StopUltraBands(Gameplay& game, const Character* c) = 0;
};

}  // namespace tumbleberry
