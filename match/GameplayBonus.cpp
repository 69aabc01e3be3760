// The bonus stage of the arcade ladder (waves of minions against a timer)
// and the attract match between two computer players.
#include <cmath>

#include "audio/GameplayBGM.h"
#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "match/Gameplay.h"
#include "match/MatchView.h"
#include "match/Minion.h"

namespace tumbleberry {
namespace {

constexpr float kRaiseDelay = 0.6f;
constexpr float kWaveOver = 9999.f;
constexpr int kFullRage = 50;

bool Shown(const Minion* m) { return m && m->gameObject().activeSelf(); }

}  // namespace

// Closes the running wave and raises the next. With 3 waves, the calls at minigameCurWave 0, 1 and
// 2 raise minions, the one at 3 ends the stage, and later ones return at once.
void Gameplay::NextWave() {
  minigameBlinking = false;
  const int waves = static_cast<int>(minigameWave.size());
  if (minigameCurWave > waves) return;
  MatchView* view = MatchView::instance;
  auto mark = [&](bool hit) {
    if (view) view->MarkBonusIcon(*this, minigameCurMini, hit);
    ++minigameCurMini;
  };

  std::vector<Minion*> candidates;
  for (auto& ref : minions[1]) {
    Minion* m = ref.get();
    if (!m) continue;
    if (!Shown(m)) {
      // Just the minions already hidden can be picked, so one that is hidden below sits out the
      // coming wave.
      candidates.push_back(m);
      continue;
    }
    m->Hide();
    // A minion shown with no hit points was already counted in MinigameMinionDies and must not use
    // up a second icon.
    if (m->hp > 0) mark(false);  // it outlived its wave
  }

  if (minigameCurWave == waves) {
    ++minigameCurWave;  // the stage ends once
    int hits = 0, icons = 0;
    if (view) view->CountBonusIcons(*this, hits, icons);
    // The share of icons hit becomes starting rage, rounded down: 3 of 4 gives 0.75 * 50 = 37.5,
    // stored as 37.
    if (GameData* gd = GameData::instance)
      gd->arcadeRage = icons > 0 ? static_cast<int>(std::floor(static_cast<float>(hits) / icons * kFullRage)) : 0;
    EndGame(&teams[0]);
    return;
  }

  // Each pick is removed so no minion is raised twice; with too few candidates the wave is simply
  // smaller.
  for (int k = 0; k < minigameWave[minigameCurWave] && !candidates.empty(); ++k) {
    int pick = engine::Random::Range(0, static_cast<int>(candidates.size()) - 1);
    candidates[pick]->DelayedRespawn(kRaiseDelay);
    candidates.erase(candidates.begin() + pick);
  }
  // The fast music starts with the last two waves: of 5, at index 3.
  if (minigameCurWave >= waves - 2 && !isFast) {
    isFast = true;
    if (SoundManager::instance && GameplayBGM::instance) SoundManager::instance->PlayBgm(GameplayBGM::instance->Fast, true);
  }
  ++minigameCurWave;
  // The rise time is added on top, so it does not shorten the wave: a lifetime of 3 s sets 3.6.
  gameTime = minigameLifetime + kRaiseDelay;
}

void Gameplay::BlinkWave() {
  minigameBlinking = true;
  for (auto& ref : minions[1])
    if (Minion* m = ref.get(); Shown(m) && m->hp > 0) m->Blink();
}

// Icons fill in order of events, whichever minion died. The dead one must already be at 0 hit
// points, or the loop would take it for a survivor and keep the wave open.
void Gameplay::MinigameMinionDies(Minion*) {
  if (MatchView* view = MatchView::instance) view->MarkBonusIcon(*this, minigameCurMini, true);
  ++minigameCurMini;
  for (auto& ref : minions[1])
    if (Minion* m = ref.get(); Shown(m) && m->hp > 0) return;
  // NextWave replaces this with the new wave's time; after the last wave it stays, which keeps the
  // timer from running out.
  gameTime = kWaveOver;
  NextWave();
}

void Gameplay::CloseMinigame() { Close("ArcadeEnemy", 0, true); }

void Gameplay::EndBotFight() {
  if (botFightEnded_) return;
  botFightEnded_ = true;
  if (SoundManager::instance) SoundManager::instance->FadeOutBgm(1);
  isActive = false;
  // From here SetHp ignores hits, so no knock-out can start while the scene is closing.
  isGameOver = true;
  scores = {0, 0};
  if (GameData* gd = GameData::instance) gd->curRound = 1;
  Close("Title", 0.2f, true);
}

}  // namespace tumbleberry
