// The director's shared steps: hit points, scores, rage, pause and resume,
// the menu panel, leaving the round, and the helpers the other match files use.
#include "match/Gameplay.h"

#include <algorithm>

#include "audio/GameplayBGM.h"
#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "input/Controller.h"
#include "match/Backdrop.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/TimeScale.h"
#include "presentation/background/BgUltra.h"
#include "presentation/vfx/FancyText.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/HpBar.h"
#include "presentation/hud/IconWin.h"
#include "presentation/hud/RageBar.h"
#include "presentation/vfx/UltraLine.h"
#include "ui/ScreenTransititon.h"
#include "persist/Splash.h"

namespace tumbleberry {
namespace {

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

bool IsBot(const Controller* c) { return c && c->id == Controller::BOT; }

}  // namespace

void Gameplay::Awake() { engine::KeepFirstInstance(instance, *this, false); }

void Gameplay::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void Gameplay::Start() { SetUpRound(); }

Team* Gameplay::OtherTeam(const Team* _team) {
  if (!_team) return nullptr;
  return _team == &teams[0] ? &teams[1] : &teams[0];
}

void Gameplay::AddCoins(int amount) { Splash::AddCoin(amount); }

RageBar* Gameplay::RageBarOf(const Character* c) const {
  if (!c || !c->team) return nullptr;
  const Team& t = *c->team;
  for (size_t k = 0; k < t.chars.size() && k < t.rageBars.size(); ++k)
    if (t.chars[k].get() == c) return t.rageBars[k].get();
  return nullptr;
}

void Gameplay::MoveUltraBackdrops(const Character* c, float duration) {
  for (auto& b : bgUltras)
    if (BgUltra* band = b.get(); band && band->chara.get() == c) {
      band->Move(duration);
      if (band->sr) band->sr->sortingOrder = bgUltraOrder;
    }
  --bgUltraOrder;
  for (auto& l : ultraLines)
    if (UltraLine* line = l.get(); line && line->chara.get() == c) line->Move(duration);
}

void Gameplay::StopUltraBackdrops(const Character* c) {
  for (auto& b : bgUltras)
    if (BgUltra* band = b.get(); band && band->chara.get() == c) band->Stop();
  for (auto& l : ultraLines)
    if (UltraLine* line = l.get(); line && line->chara.get() == c) line->Stop();
}

void Gameplay::SetHp(Team* _team, int _hp) {
  if (!_team || isGameOver) return;
  _team->hp = std::clamp(_hp, 0, kMaxHp);
  if (GameCanvas* cv = canvas.get()) {
    auto& row = cv->hpBars[_team->id == Team::PURPLE ? 0 : 1];
    for (size_t i = 0; i < row.size(); ++i)
      if (HpBar* pip = row[i].get()) pip->Show(static_cast<int>(i) < _team->hp);
  }
  if (_team->hp <= 2 && !isFast) {
    isFast = true;
    if (SoundManager::instance && GameplayBGM::instance)
      SoundManager::instance->PlayBgm(GameplayBGM::instance->Fast, false);
  }
  if (_team->hp == 0) {
    isGameOver = true;
    KillTeam(_team);
    Invoke("DestroyGoal", kDestroyGoalDelay, [this, _team] { DestroyGoal(_team); });
  }
}

void Gameplay::AddHp(Team* _team, int _hp) {
  if (!_team || !isActive) return;
  if (_hp < 0 && _team->hp == 0) return;
  if (_hp < 0) ResurrectMinion(OtherTeam(_team), nullptr);
  SetHp(_team, _team->hp + _hp);
}

void Gameplay::SetScore(Team* _team, int _score) {
  if (!_team || _team->idx < 0) return;
  scores[_team->idx] = _score;
  GameCanvas* cv = canvas.get();
  if (mode == MINIGAME || !cv) return;
  auto& row = cv->iconWins[_team->idx];
  for (size_t j = 0; j < row.size(); ++j) {
    IconWin* icon = row[j].get();
    if (icon && static_cast<int>(j) < _score && !icon->burstShown) icon->SetSprite(_team->idx + 1);
  }
}

void Gameplay::SetRage(Character* c, int _rage, bool isAnimated) {
  if (!c) return;
  RageBar* bar = RageBarOf(c);
  // An ultra that ends empties the bar from full, so the drain shows.
  if (_rage == 0 && c->rage == Character::MAXRAGE && bar) bar->SetWidth(bar->maxWidth);
  c->SetRage(_rage);
  if (bar) bar->SetRage(c->rage, isAnimated, c->ultraDuration);
  bool full = c->rage == Character::MAXRAGE;
  GameCanvas* cv = canvas.get();
  if (!cv || !c->team) return;
  int side = c->team->idx;
  if (side >= 0)
    if (engine::GameObject* label = cv->rageLabels[side].get()) label->SetActive(full);
  if (c->team->id == Team::PURPLE && !cv->rageBtns.empty()) {
    bool keep = c->isUltra && (c->id == Character::MIPSY || c->id == Character::LIRRA || c->id == Character::FELISE);
    if (engine::GameObject* btn = cv->rageBtns[0].get()) btn->SetActive(full || keep);
  }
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

void Gameplay::Pause() {
  auto& tweens = gameObject().runtime().tweens();
  // Minion timers keep their state; everything else on game time holds still.
  pausedTweens_ = tweens.PauseAll(engine::Clock::Game,
                                  [](engine::GameObject* target) { return !target || target->tag != "Minion"; });
  Controller::StopVibrationAll();
  SetPaused(true);
  isPauseReady = false;
  Invoke("SetPauseReady", kPauseReadyAfterPause, [this] { SetPauseReady(); }, engine::Clock::Real);
  engine::Time::SetTimeScale(0);
  isActive = false;
  ShowEndMenu();
}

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
  Invoke("SetActiveTrue", kActiveAfterResume, [this] { SetActiveTrue(); });
  CloseEndMenu();
}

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
    if (Controller* old = c->player.get()) playerNumbers_[i] = old->playerNumber;
    next->playerNumber = playerNumbers_[i];
    next->teamId = t.id;
    next->charId = c->id;
    c->player = next;
    auto at = std::find(t.chars.begin(), t.chars.end(), engine::Ref<Character>(c));
    size_t k = static_cast<size_t>(at - t.chars.begin());
    if (k < t.players.size()) t.players[k] = next;
    if (t.idx >= 0 && k < gd->players[t.idx].size()) gd->players[t.idx][k] = next;
    log += "\n  fighter " + std::to_string(i) + " -> slot " + std::to_string(next->slotNumber);
  }
  engine::Log(log);
}

void Gameplay::OnPauseClick() {
  if (isActive)
    Pause();
  else
    Resume();
}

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
    panel->transform().localScale.y = 0;
    gameObject().runtime().tweens().ScaleY(panel, 1, kPanelGrowTime).SetEase(engine::Ease::OutBack)
        .SetClock(engine::Clock::Real);
  }
  if (GameCanvas* cv = canvas.get()) cv->ShowEndMenu();
}

void Gameplay::CloseEndMenu() {
  if (engine::GameObject* panel = box.get()) panel->SetActive(false);
  if (GameCanvas* cv = canvas.get()) cv->CloseEndMenu();
}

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

FancyText* Gameplay::ShowFancyText(int type, float delay, std::function<void()> callback) {
  engine::GameObject* o = fancyTextPre ? fancyTextPre.Instantiate({0, Constant::ARENAMIDY, 0})
                                       : gameObject().runtime().CreateObject("FancyText");
  o->transform().SetPosition({0, Constant::ARENAMIDY, 0});
  FancyText* text = o->GetComponent<FancyText>();
  if (!text) text = &o->AddComponent<FancyText>();
  text->SetType(type);
  text->Begin(delay, std::move(callback));
  return text;
}

}  // namespace tumbleberry
