// The director's shared steps: hit points, scores, rage, pause and resume,
// the menu panel, leaving the round, and the helpers the other match files use.
#include "match/Gameplay.h"

#include <algorithm>

#include "audio/GameplayBGM.h"
#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "input/Controller.h"
#include "match/Backdrop.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/MatchView.h"
#include "match/TimeScale.h"
#include "ui/ScreenTransititon.h"
#include "persist/Splash.h"

namespace tumbleberry {
namespace {

// Real seconds in which TogglePause ignores further presses after a pause; the next constant does
// the same after a resume.
constexpr float kPauseReadyAfterPause = 0.4f;
constexpr float kPauseReadyAfterResume = 0.2f;
constexpr float kActiveAfterResume = 0.04f;
constexpr float kDestroyGoalDelay = 0.1f;
constexpr float kPanelGrowTime = 0.4f;
constexpr int kMaxHp = 99;

void SetPaused(bool paused) {
  if (TimeScale::instance) TimeScale::instance->gamePaused = paused;
  if (Backdrop::instance) Backdrop::instance->gamePaused = paused;
}

// A missing controller does not count as a bot, so Rebind still looks for a new one for that
// fighter.
bool IsBot(const Controller* c) { return c && c->id == Controller::BOT; }

}  // namespace

void Gameplay::Awake() { engine::KeepFirstInstance(instance, *this, false); }

void Gameplay::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void Gameplay::Start() { SetUpRound(); }

// Compares addresses, so the argument must be one of this director's own teams; a copy of teams[0]
// would get teams[0] back.
Team* Gameplay::OtherTeam(const Team* _team) {
  if (!_team) return nullptr;
  return _team == &teams[0] ? &teams[1] : &teams[0];
}

void Gameplay::AddCoins(int amount) { Splash::AddCoin(amount); }

void Gameplay::MoveUltraBackdrops(const Character* c, float duration) {
  if (MatchView* v = MatchView::instance) v->MoveUltraBands(*this, c, duration);
  // Lowered after the view has run, with or without a view: the first ultra of a round sees 49,
  // the next 48.
  --bgUltraOrder;
}

void Gameplay::StopUltraBackdrops(const Character* c) {
  if (MatchView* v = MatchView::instance) v->StopUltraBands(*this, c);
}

// Clamps and shows the value, then handles what it triggers: fast music at 2 or less, the
// knock-out at 0. Once isGameOver is set, later calls change nothing.
void Gameplay::SetHp(Team* _team, int _hp) {
  if (!_team || isGameOver) return;
  _team->hp = std::clamp(_hp, 0, kMaxHp);
  if (MatchView* v = MatchView::instance) v->ShowHp(*this, *_team);
  // isFast stays set, so the music switches once even if the points rise and fall around 2 again.
  if (_team->hp <= 2 && !isFast) {
    isFast = true;
    if (SoundManager::instance && GameplayBGM::instance)
      SoundManager::instance->PlayBgm(GameplayBGM::instance->Fast, false);
  }
  if (_team->hp == 0) {
    // Set before the fighters die, so a hit point change caused by their deaths returns early and
    // cannot start a second knock-out.
    isGameOver = true;
    KillTeam(_team);
    Invoke("DestroyGoal", kDestroyGoalDelay, [this, _team] { DestroyGoal(_team); });
  }
}

// Damage also asks for a minion back for the other side, before the points drop. A team already at
// 0 takes no more damage, so a further hit brings no minion either.
void Gameplay::AddHp(Team* _team, int _hp) {
  if (!_team || !isActive) return;
  if (_hp < 0 && _team->hp == 0) return;
  if (_hp < 0) ResurrectMinion(OtherTeam(_team), nullptr);
  SetHp(_team, _team->hp + _hp);
}

void Gameplay::SetScore(Team* _team, int _score) {
  if (!_team || _team->idx < 0) return;
  scores[_team->idx] = _score;
  // The bonus stage keeps the score but does not show it.
  if (mode == MINIGAME) return;
  if (MatchView* v = MatchView::instance) v->ShowScore(*this, *_team, _score);
}

void Gameplay::SetRage(Character* c, int _rage, bool isAnimated) {
  if (!c) return;
  // Read before SetRage overwrites the old value; the view needs to know that a full bar was
  // emptied in one step.
  bool drainFromFull = _rage == 0 && c->rage == Character::MAXRAGE;
  c->SetRage(_rage);
  if (MatchView* v = MatchView::instance) v->ShowRage(*this, *c, drainFromFull, isAnimated);
}

void Gameplay::KillTeam(Team* _team) {
  for (auto& c : _team->chars)
    if (Character* ch = c.get()) ch->Die();
}

void Gameplay::StopAllUltras() {
  for (auto& c : chars)
    if (Character* ch = c.get(); ch && ch->isUltra) StopUltra(ch);
}

void Gameplay::NeutraliseBall() {
  if (Ball* b = ball.get()) {
    b->SetTeamId(0);
    b->Hide();
  }
}

// Freezes the round and opens the menu. isActive also serves as the switch in OnPauseClick, so
// clearing it makes the next click a resume.
void Gameplay::Pause() {
  // The paused tweens are kept in pausedTweens_, because Resume plays exactly those again.
  auto& tweens = gameObject().runtime().tweens();
  // Minion timers keep their state; everything else on game time holds still.
  pausedTweens_ = tweens.PauseAll(engine::Clock::Game,
                                  [](engine::GameObject* target) { return !target || target->tag != "Minion"; });
  Controller::StopVibrationAll();
  SetPaused(true);
  isPauseReady = false;
  // Runs on the real clock: the time scale drops to 0 on the next line, and a delay on game time
  // would never end.
  Invoke("SetPauseReady", kPauseReadyAfterPause, [this] { SetPauseReady(); }, engine::Clock::Real);
  engine::Time::SetTimeScale(0);
  isActive = false;
  ShowEndMenu();
}

// Controllers are bound again before anything moves, so no fighter resumes on a controller it has
// lost. In arcade play controllerUpdate is left set and no rebinding is done.
void Gameplay::Resume() {
  GameData* gd = GameData::instance;
  if (gd && gd->controllerUpdate && !gd->isArcade) {
    gd->controllerUpdate = false;
    Rebind();
  }
  if (gd) gd->controllerChange = false;
  gameObject().runtime().tweens().PlayAll(pausedTweens_);
  pausedTweens_.clear();
  SetPaused(false);
  isPauseReady = false;
  Invoke("SetPauseReady", kPauseReadyAfterResume, [this] { SetPauseReady(); }, engine::Clock::Real);
  engine::Time::SetTimeScale(1);
  // Play stays inactive for another 0.04 s after the time scale is back at 1, and AddHp ignores
  // hits until then.
  Invoke("SetActiveTrue", kActiveAfterResume, [this] { SetActiveTrue(); });
  CloseEndMenu();
}

// Gives each human fighter the controller that now sits in its slot. The link is held by the
// fighter, by its team and by GameData, and all three have to change together.
void Gameplay::Rebind() {
  GameData* gd = GameData::instance;
  if (!gd) return;
  std::string log = "Con changed:";
  for (size_t i = 0; i < chars.size(); ++i) {
    Character* c = chars[i].get();
    if (!c || !c->team || IsBot(c->player.get())) continue;
    Controller* next = nullptr;
    for (auto& ref : gd->controllers)
      if (Controller* h = ref.get(); h && h->slotNumber == c->conSlotNumber) {
        next = h;
        break;
      }
    if (!next) continue;
    Team& t = *c->team;
    // The number is refreshed from the old controller if it still exists. If it is gone, the
    // number kept in playerNumbers_ is used, so that list must cover every index of chars.
    if (Controller* old = c->player.get()) playerNumbers_[i] = old->playerNumber;
    next->playerNumber = playerNumbers_[i];
    next->teamId = t.id;
    next->charId = c->id;
    c->player = next;
    // If the fighter is not in its team's list, k equals the list's size, and the bounds checks
    // below guard both writes.
    auto at = std::find(t.chars.begin(), t.chars.end(), engine::Ref<Character>(c));
    size_t k = static_cast<size_t>(at - t.chars.begin());
    if (k < t.players.size()) t.players[k] = next;
    // The next round is built from GameData after a scene load, so a change made only to the team
    // would be lost.
    if (t.idx >= 0 && k < gd->players[t.idx].size()) gd->players[t.idx][k] = next;
    log += "\n  fighter " + std::to_string(i) + " -> slot " + std::to_string(next->slotNumber);
  }
  engine::LogDiagnostic(log);
}

void Gameplay::OnPauseClick() {
  if (isActive)
    Pause();
  else
    Resume();
}

// The guarded way in: it refuses a decided round and the short wait after each switch, while
// OnPauseClick itself checks neither.
void Gameplay::TogglePause() {
  if (isGameOver || !isPauseReady) return;
  OnPauseClick();
}

void Gameplay::SetActiveTrue() { isActive = true; }

void Gameplay::SetPauseReady() { isPauseReady = true; }

void Gameplay::ShowEndMenu() {
  if (engine::GameObject* panel = box.get()) {
    panel->SetActive(true);
    panel->transform().localPosition = {0, 0, 0};
    // Starts flat so the tween can open it to full height. The tween uses the real clock because
    // Pause has set the time scale to 0.
    panel->transform().localScale.y = 0;
    gameObject().runtime().tweens().ScaleY(panel, 1, kPanelGrowTime).SetEase(engine::Ease::OutBack)
        .SetClock(engine::Clock::Real);
  }
  if (MatchView* v = MatchView::instance) v->ShowEndMenu(*this);
}

void Gameplay::CloseEndMenu() {
  if (engine::GameObject* panel = box.get()) panel->SetActive(false);
  if (MatchView* v = MatchView::instance) v->CloseEndMenu(*this);
}

// Leaves the scene. Loading "Gameplay" again means another round of the same match, so scores,
// round number and music carry over; any other target resets them and fades the music.
void Gameplay::Close(const std::string& scene, float delay, bool clearBots) {
  NeutraliseBall();
  SoundManager* sm = SoundManager::instance;
  if (sm) sm->isBattle = false;
  GameData* gd = GameData::instance;
  if (scene != "Gameplay") {
    scores = {0, 0};
    if (gd) gd->curRound = 1;
    if (sm) sm->FadeOutBgm(1);
  }
  if (clearBots && gd) gd->ClearBots();
  isActive = false;
  SetPaused(false);
  if (ScreenTransititon::instance) ScreenTransititon::instance->Close(scene, delay, ScreenTransititon::NORMAL);
}

// Without a MatchView the callback is dropped and never runs, so a caller whose next step hangs on
// it has to test for nullptr.
engine::GameObject* Gameplay::ShowFancyText(int type, float delay, std::function<void()> callback) {
  MatchView* v = MatchView::instance;
  return v ? v->ShowFancyText(*this, type, delay, std::move(callback)) : nullptr;
}

}  // namespace tumbleberry
