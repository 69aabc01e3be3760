#pragma once
// The match's view, drawn by the scene's look: the canvas with its HUD, the
// announcer texts, the round captions, the player markers and the ultra
// bands, all reached through the director's look fields.
#include "match/MatchView.h"

namespace tumbleberry {

class MatchLookView : public MatchView {
 public:
  void ShowHp(Gameplay& game, const Team& team) override;
  void ShowScore(Gameplay& game, const Team& team, int score) override;
  void BindRageBar(Gameplay& game, Team& team, std::size_t k) override;
  void ShowRage(Gameplay& game, const Character& c, bool drainFromFull, bool isAnimated) override;
  void ShowUltraBar(const Character& c, bool on) override;
  void ShowUltraLeft(const Character& c) override;
  void ShowTimer(Gameplay& game, int seconds) override;
  void ShowTextPress(Gameplay& game) override;
  void InitHud(Gameplay& game) override;
  void ShowBonusCaptions(Gameplay& game) override;
  void MarkBonusIcon(Gameplay& game, int icon, bool hit) override;
  void CountBonusIcons(Gameplay& game, int& hits, int& icons) override;
  void SetArcadeWin(Gameplay& game, bool won) override;
  void ShowWinStory(Gameplay& game, int winnerId, float delay) override;
  void ShowEndMenu(Gameplay& game) override;
  void CloseEndMenu(Gameplay& game) override;

  engine::GameObject* ShowFancyText(Gameplay& game, int type, float delay, std::function<void()> callback) override;
  void ShowRoundCaption(Gameplay& game, bool final, float inDelay, float outDelay) override;
  bool RoundNumberAt(Gameplay& game, engine::Vec3& at) override;

  void AddPointer(Gameplay& game, engine::Vec3 at, int playerNumber) override;
  void HidePointers(Gameplay& game) override;
  void MakeUltraBands(Gameplay& game) override;
  void MoveUltraBands(Gameplay& game, const Character* c, float duration) override;
  void StopUltraBands(Gameplay& game, const Character* c) override;
};

}  // namespace tumbleberry
