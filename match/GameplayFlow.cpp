// The running round: start sequence, frame routine and input, the timer,
// the end of a round and of the match, announcer overlays, touch controls.
#include <cmath>
#include <utility>

#include "audio/GameplayBGM.h"
#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "persist/GalleryData.h"
#include "match/Bot.h"
#include "input/Controller.h"
#include "match/Backdrop.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/Gameplay.h"

#include "match/Goal.h"
#include "match/Minion.h"
#include "match/TimeScale.h"
#include "persist/AchievementManager.h"
#include "persist/SaveData.h"
#include "match/AnnouncerTypes.h"
#include "match/MatchView.h"
#include "match/Vfx.h"
#include "match/VfxManager.h"
#include "ui/ScreenTransititon.h"

namespace tumbleberry {
namespace {

// Start sequence, seconds of game time after StartGame.
constexpr float kShowBall = 0.6f;
// Also delays the round voice in StartGame, so the spoken call comes with the caption.
constexpr float kCaptionIn = 0.8f;
constexpr float kCaptionOut = 1.8f;
constexpr float kNumberEffect = 1.6f;
constexpr float kSmashText = 2.2f;
// The longest of the start delays, so the ball, the captions and the smash call have all been
// started before play opens.
constexpr float kActivate = 3.2f;
// End of a round and of a match.
constexpr float kStrike = 0.8f;
constexpr float kTieAnnounce = 1.8f;
constexpr float kWinAnnounce = 2.8f;
// Set as the delay of the fade tween when MatchOver creates the text, so it counts from that call
// and not from the end of kWinAnnounce.
constexpr float kWinTextFade = 5.f;
// Leaves room for the strike overlay, which starts at 0.8 and takes 0.6 of hold plus 0.4 of fade,
// 1.8 in all.
constexpr float kNextRound = 2.8f;
constexpr float kTimeUpWinner = 1.f;
constexpr float kGoalShatterDelay = 0.1f;
constexpr float kMinigameClose = 5.8f;
constexpr float kFastMusicTime = 10.f;
constexpr int kPauseButton = 7;

// Either singleton can be null, so callers test the pointer first. In MatchOver a true arcade flag
// already proves that the game data exists.
GameData* Data() { return GameData::instance; }
SoundManager* Sound() { return SoundManager::instance; }

void PlayFast(bool restart) {
  if (Sound() && GameplayBGM::instance) Sound()->PlayBgm(GameplayBGM::instance->Fast, restart);
}

bool KeyDown(engine::Key key) { return engine::Input::HasCurrent() && engine::Input::Current().GetKeyDown(key); }
bool KeyUp(engine::Key key) { return engine::Input::HasCurrent() && engine::Input::Current().GetKeyUp(key); }

// Counts the connected controllers that are not bots, skipping empty entries; without game data
// the answer is 0. CheckControllerLoss compares it with totalHuman, the number of human fighters
// InitChars counted.
int HumanControllers() {
  int n = 0;
  if (Data())
    for (auto& c : Data()->controllers)
      if (c && c->id != Controller::BOT) ++n;
  return n;
}

// Takes a member pointer so that the null check on the manager stands in one place for each
// achievement call.
void Achieve(void (AchievementManager::*fn)()) {
  if (AchievementManager::instance) (AchievementManager::instance->*fn)();
}

bool ShowcaseBuild() { return Constant::EXPOMODE || Constant::DEMOMODE; }

}  // namespace

// Begin schedules this after its own delay. It queues the whole start sequence as timed calls and
// returns at once; the round only becomes playable when the last of them, Activate, sets isActive.
void Gameplay::StartGame() {
  if (Sound() && GameplayBGM::instance) Sound()->PlayBgm(GameplayBGM::instance->Normal, true);
  if (VfxManager::instance)
    if (Vfx* spawn = VfxManager::instance->GetVfx(VfxManager::BALLSPAWN))
      spawn->transform().SetPosition({ballPos.x, ballPos.y, 0});
  // SetUpRound hid the ball and kept its position in ballPos; the spawn effect plays there first
  // and the ball itself follows.
  Invoke("ShowBall", kShowBall, [this] {
    if (Ball* b = ball.get()) b->Show();
  });
  if (mode != MINIGAME) {
    bool final = IsFinalRound();
    if (MatchView* view = MatchView::instance) view->ShowRoundCaption(*this, final, kCaptionIn, kCaptionOut);
    // The final round has no number effect: its caption gets the final flag and PlaySfxRound picks
    // a clip of its own.
    if (!final) Invoke("PlayVfxNumber", kNumberEffect, [this] { PlayVfxNumber(); });
    Invoke("PlaySfxRound", kCaptionIn, [this] { PlaySfxRound(); });
  } else if (MatchView* view = canvas ? MatchView::instance : nullptr) {
    // The text settings are applied before the view puts the bonus captions up.
    initTCBonus();
    view->ShowBonusCaptions(*this);
  }
  if (Sound()) Sound()->isBattle = true;
  Invoke("PlayFancySmash", kSmashText, [this] { PlayFancySmash(); });
  Invoke("Activate", kActivate, [this] { Activate(); });
}

// Opens the round to input, the timer and the controller check, all of which test isActive. The
// bonus stage gets its first wave here, so no wave runs during the start captions.
void Gameplay::Activate() {
  isActive = true;
  isPauseReady = true;
  if (MatchView* view = MatchView::instance) view->HidePointers(*this);
  if (mode == MINIGAME) NextWave();
}

// Relies on NUMBER1 to NUMBER4 being consecutive ids: round 1 gives NUMBER1 and round 3 gives
// NUMBER1 + 2. Round 5 falls past NUMBER4 and shows no effect.
void Gameplay::PlayVfxNumber() {
  int id = VfxManager::NUMBER1 + curRound - 1;
  if (!VfxManager::instance || id < VfxManager::NUMBER1 || id > VfxManager::NUMBER4) return;
  Vfx* v = VfxManager::instance->GetVfx(id);
  if (!v) return;
  engine::Vec3 at;
  // The position must be set before Begin. If the view has no place for the number, the effect
  // plays where it already stands.
  if (MatchView* view = MatchView::instance; view && view->RoundNumberAt(*this, at)) v->transform().SetPosition(at);
  v->Begin();
}

void Gameplay::PlaySfxRound() {
  // Clips 0-3 name rounds 1-4 and clip 4 is the final round; a later round
  // that is not the final one has no voice, rather than a call the caption contradicts.
  int clip = IsFinalRound() ? 4 : curRound - 1;
  if (!IsFinalRound() && clip >= 4) return;
  // The lower bound matters too: a curRound of 0 gives clip -1, which is dropped here.
  if (Sound() && clip >= 0 && clip < static_cast<int>(sfxRound.size())) Sound()->PlaySfx(sfxRound[clip]);
}

// Shows a banner at the middle of the arena, holds it for fadeDelay, fades it over fadeTime and
// then destroys it. An unset template means no banner. With 0.6 and 0.4 the object lives for one
// second.
void Gameplay::ShowOverlay(const engine::Template& pre, float fadeDelay, float fadeTime) {
  if (!pre) return;
  engine::GameObject* o = pre.Instantiate({0, Constant::ARENAMIDY, 0});
  auto& rt = gameObject().runtime();
  // The callback captures only the banner and reaches the runtime through it, so it does not
  // depend on this Gameplay when the fade ends.
  rt.tweens().Fade(o, 0, fadeTime).SetDelay(fadeDelay).SetClock(engine::Clock::Game).OnComplete([o] {
    o->runtime().Destroy(o);
  });
}

void Gameplay::PlayFancySmash() {
  // The clip list may be shorter than the enum, so the index is tested before use; the other
  // announcer calls do the same.
  if (Sound() && SMASH < static_cast<int>(sfxRound.size())) Sound()->PlaySfx(sfxRound[SMASH]);
  ShowOverlay(fancySmashPre, 0.6f, 0.4f);
  ShowFancyText(AnnouncerTypes::SMASHOUTLINE, 0.6f);
}

void Gameplay::PlayFancyStrike1() { ShowOverlay(fancyStrikePre[0], 0.6f, 0.4f); }

void Gameplay::PlayFancyStrike2() { ShowOverlay(fancyStrikePre[1], 0.6f, 0.4f); }

// Pops up from 0.4 of full size with a bounce while the fade is already starting. The fade runs
// from 0.4 to 1.2 seconds, so the banner is still leaving when TimeUpWinner fires at 1.0.
void Gameplay::PlayFancyTime() {
  if (!fancyTimePre) return;
  engine::GameObject* o = fancyTimePre.Instantiate({0, Constant::ARENAMIDY, 0});
  auto& tweens = gameObject().runtime().tweens();
  o->transform().localScale = {0.4f, 0.4f, 0.4f};
  tweens.Scale(o, 1.f, 0.5f).SetEase(engine::Ease::OutBounce).SetClock(engine::Clock::Game);
  // Destruction hangs on the fade because it is the longer tween: the scale ends at 0.5, well
  // before the object goes.
  tweens.Fade(o, 0, 0.8f).SetDelay(0.4f).SetClock(engine::Clock::Game).OnComplete([o] { o->runtime().Destroy(o); });
}

// Chains three fades by their delays: hidden within 0.01, fully visible at 0.38 (0.02 plus 0.36),
// then out from 1.0 to 2.0, where the object is destroyed. Changing one time means checking that
// the fades still do not overlap.
void Gameplay::PlayFancyTie() {
  if (!fancyTiePre) return;
  engine::GameObject* o = fancyTiePre.Instantiate({0, Constant::ARENAMIDY, 0});
  auto& tweens = gameObject().runtime().tweens();
  tweens.Scale(o, 1.f, 0.01f).SetClock(engine::Clock::Game);
  tweens.Fade(o, 0, 0.01f).SetClock(engine::Clock::Game);
  tweens.Fade(o, 1, 0.36f).SetDelay(0.02f).SetClock(engine::Clock::Game);
  tweens.Fade(o, 0, 1).SetDelay(1).SetClock(engine::Clock::Game).OnComplete([o] { o->runtime().Destroy(o); });
}

// Frame routine. Leaving the attract match comes first, then the how-to wait, then play, and the
// pause keys last. The clock is not touched here; FixedUpdate counts it down.
void Gameplay::Update() {
  GameData* gd = Data();
  if (isBotFight && gd && gd->isAttractMode && engine::Input::HasCurrent() &&
      engine::Input::Current().AnyKeyDown()) {
    EndBotFight();
    // Returning here keeps the key that ended the attract match from also counting as a pause or a
    // move.
    return;
  }
  // SetUpRound sets the flag when a how-to screen is up. It is cleared before Begin so that one
  // press starts the round once.
  if (waitingAnyKey && Controller::AnyControlButtonDown(Controller::DASH)) {
    waitingAnyKey = false;
    Begin();
  }
  if (isActive) {
    if (isPauseReady) CheckControllerLoss();
    // Tested again because the controller check can pause the round or end the bot match, and then
    // no input may be read in this frame.
    if (isActive) {
      // Expired ultras stop before input is read, so a fighter's state is current when its buttons
      // are handled.
      UpdateUltraTimers();
      GetInput();
      if (mode == RING) UpdateRing();
      if (Constant::CHEATMODE && KeyUp(engine::Key::F9)) {
        // Outside the bonus stage the next FixedUpdate sees no time left and calls TimesUp. With
        // teams[1] at 0 hp, TimeUpWinner then decides for teams[0] if it still has hp.
        gameTime = 0;
        SetHp(&teams[1], 0);
      }
    }
  }
  if (Constant::DEBUGMODE && KeyDown(engine::Key::Tab)) ToggleDebugLines();
  // Stands outside the isActive block so that the same key can also bring back a paused round.
  CheckPauseKeys();
}

// Writes one shared flag to every line instead of flipping each line by itself, so lines that were
// out of step agree again after a single press.
void Gameplay::ToggleDebugLines() {
  debugLinesShown_ = !debugLinesShown_;
  auto set = [this](engine::LineRenderer* line) {
    if (line) line->enabled = debugLinesShown_;
  };
  for (auto& c : chars)
    if (c) set(c->debugLine);
  for (auto& side : minions)
    for (auto& m : side)
      if (m) set(m->debugLine.get());
  if (Ball* b = ball.get()) {
    set(b->debugLineCircle.get());
    set(b->debugLineOval.get());
  }
}

// Pauses the round when the fighters' controllers no longer match the devices. The cases are a
// reported change, fewer human controllers than human fighters, and a rebuild that nobody
// reported. Update calls it only while the round is active and ready to pause.
void Gameplay::CheckControllerLoss() {
  GameData* gd = Data();
  if (!gd) return;
  bool rebuild = false;
  if (gd->controllerChange) {
    // The flag is consumed here; left set, it would pause the round again right after each resume.
    gd->controllerChange = false;
    if (isBotFight) {
      // Nobody is playing in a bot match, so it ends instead of waiting for a player to reconnect.
      EndBotFight();
      return;
    }
    rebuild = true;
  } else if (HumanControllers() < totalHuman) {
    // Two humans started and one device is gone: 1 is less than 2, so the round pauses.
    rebuild = true;
  } else if (gd->controllerUpdate && !gd->isArcade && !isBotFight && totalHuman > 0) {
    // The controllers were rebuilt while the pause was not ready (just after a resume), and
    // the next device check cleared the change: the fighters still hold the controllers
    // that rebuild destroyed, and would play on with nobody at their controls.
    rebuild = true;
  }
  if (!rebuild) return;
  // Pausing comes first, so that play stands still while the support screen is open.
  Pause();
  // The new controllers are bound to the fighters when the game resumes.
  if (totalHuman < 2)
    gd->ShowControllerSupport();
  else
    gd->GameplayControllerSupport(totalHuman);
}

// Counts down only the fighters whose ultra is running and ends it at zero or below; the others
// keep their counter as it is.
void Gameplay::UpdateUltraTimers() {
  float dt = engine::Time::deltaTime();
  for (auto& ref : chars) {
    Character* c = ref.get();
    if (!c || !c->isUltra) continue;
    c->ultraCounter -= dt;
    if (c->ultraCounter <= 0) StopUltra(c);
  }
}

// Escape works for anyone. In arcade, or when no human plays, the pause button of each controller
// that is not a bot counts; in versus only controllers bound to a fighter do.
void Gameplay::CheckPauseKeys() {
  if (KeyDown(engine::Key::Escape)) TogglePause();
  GameData* gd = Data();
  if (!gd) return;
  if (totalHuman == 0 || gd->isArcade) {
    for (auto& ref : gd->controllers)
      if (Controller* c = ref.get(); c && c->id != Controller::BOT && c->GetJoystickButtonDown(kPauseButton))
        TogglePause();
    // Without this return a controller found in both lists would toggle twice for one press and
    // cancel itself out.
    return;
  }
  for (auto& ref : chars)
    if (Character* c = ref.get())
      if (Controller* p = c->player.get(); p && p->GetJoystickButtonDown(kPauseButton)) TogglePause();
}

void Gameplay::GetInput() {
  for (auto& ref : chars)
    if (Character* c = ref.get()) DriveFighter(c);
}

// Turns three kinds of source, a bot, the shared arcade controls or a single controller, into the
// same direction and four flags, then applies them in one place. A fighter without a controller is
// left alone.
void Gameplay::DriveFighter(Character* c) {
  Controller* p = c->player.get();
  if (!p) return;
  engine::Vec2 dir;
  bool dash = false, press = false, release = false, ultra = false;
  if (p->id == Controller::BOT) {
    Bot* bot = p->bot.get();
    if (!bot) return;
    // Must run before the fields below are read, since it works out the bot's choice for this
    // frame.
    bot->Update();
    dir = {static_cast<float>(bot->inputH), static_cast<float>(bot->inputV)};
    dash = bot->dash;
    press = bot->smashDown;
    release = bot->smashUp;
    ultra = bot->ultra;
  } else if (p->id == Controller::ARCADE) {
    // Whichever device is pushed becomes the one read, not only the last one
    // that pressed a button; the last push found wins.
    for (auto [axis, dir] : {std::pair{Controller::HORIZONTAL, Controller::LEFT},
                             {Controller::HORIZONTAL, Controller::RIGHT},
                             {Controller::VERTICAL, Controller::UP},
                             {Controller::VERTICAL, Controller::DOWN}})
      Controller::AnyControlAxisDown(axis, dir);
    if (Controller* last = Controller::GetLastActiveCon())
      dir = {static_cast<float>(last->GetAxisRaw(Controller::HORIZONTAL)),
             static_cast<float>(last->GetAxisRaw(Controller::VERTICAL))};
    // Any device may press for the arcade player, and each dash button counts the same.
    dash = Controller::AnyControlButtonDown(Controller::DASH) || Controller::AnyControlButtonDown(Controller::DASHL) ||
           Controller::AnyControlButtonDown(Controller::DASHR);
    press = Controller::AnyControlButtonDown(Controller::SMASH);
    // Fetched anew, because the button checks above may have made another device the active one.
    // Only that device's release counts.
    Controller* last = Controller::GetLastActiveCon();
    release = last && last->GetButtonUp(Controller::SMASH);
    ultra = Controller::AnyControlButtonDown(Controller::ULTRA);
  } else {
    dir = {static_cast<float>(p->GetAxisRaw(Controller::HORIZONTAL)),
           static_cast<float>(p->GetAxisRaw(Controller::VERTICAL))};
    dash = p->GetButtonDown(Controller::DASH) || p->GetButtonDown(Controller::DASHLR);
    press = p->GetButtonDown(Controller::SMASH);
    release = p->GetButtonUp(Controller::SMASH);
    ultra = p->GetButtonDown(Controller::ULTRA);
  }
  // Called for a zero direction too, so that letting go of the stick reaches the fighter.
  c->Move(dir);
  // At most one action per frame, in this order of priority: dash, ready, smash, ultra. A frame
  // with both dash and smash pressed only dashes.
  if (dash)
    c->Dash(dir);
  else if (press)
    c->SetSmashState(Character::SS_READY);
  else if (release)
    c->SetSmashState(Character::SS_SMASH);
  else if (ultra)
    StartUltra(c);
}

// Runs the round clock and nothing else. The bonus stage uses the time per wave and never reaches
// TimesUp; the other modes speed up the music near the end and then close the round.
void Gameplay::FixedUpdate() {
  if (!isActive) return;
  gameTime -= engine::Time::deltaTime();
  // Rounded up, so 0.2 seconds left still shows 1 and the display reaches 0 only when the time is
  // really over.
  if (MatchView* view = MatchView::instance) view->ShowTimer(*this, static_cast<int>(std::ceil(gameTime)));
  if (mode == MINIGAME) {
    if (gameTime <= 0) {
      // Parked far above zero before the wave changes, so this branch cannot fire again on the
      // next step merely because the old time is still there.
      gameTime = 9999;
      NextWave();
    } else if (gameTime <= 3 && !minigameBlinking) {
      BlinkWave();
    }
    return;
  }
  if (gameTime <= kFastMusicTime && !isFast) {
    // Makes the switch happen once, although the condition stays true for the last ten seconds.
    isFast = true;
    PlayFast(false);
  }
  if (gameTime <= 0) TimesUp();
}

// Freezes play, shows the banner and leaves the verdict to TimeUpWinner one second later.
void Gameplay::TimesUp() {
  if (isGameOver) return;
  // Set first, so a second call does nothing and a round is not decided twice.
  isGameOver = true;
  if (Sound() && TIMEUP < static_cast<int>(sfxRound.size())) Sound()->PlaySfx(sfxRound[TIMEUP]);
  isActive = false;
  StopAllUltras();
  // Input stops here; without this the fighters would slide on at their last speed until the verdict.
  for (auto& ref : chars)
    if (Character* c = ref.get()) c->Stop();
  NeutraliseBall();
  PlayFancyTime();
  Invoke("TimeUpWinner", kTimeUpWinner, [this] { TimeUpWinner(); });
}

// The team with less hp loses: at 3 to 2, teams[1] is the loser. Equal hp is a draw, in which both
// teams fall and EndGame gets no winner.
void Gameplay::TimeUpWinner() {
  auto killGoals = [](Team& t) {
    if (Goal* g = t.goal.get()) g->Die();
    // InitGoals gives a second goal only to CORNER, so it is tested like the first.
    if (Goal* g = t.goal2.get()) g->Die();
  };
  if (teams[0].hp == teams[1].hp) {
    for (Team& t : teams) {
      KillTeam(&t);
      killGoals(t);
      if (Goal* g = t.goal.get()) g->Shatter();
    }
    if (TimeScale::instance) TimeScale::instance->SetTimeScale(0.1f, 0.2f);
    EndGame(nullptr);
    return;
  }
  Team* loser = teams[0].hp < teams[1].hp ? &teams[0] : &teams[1];
  KillTeam(loser);
  killGoals(*loser);
  // The pointer aims into the teams array of this object, so it stays valid until the delayed
  // call.
  Invoke("DestroyGoal", kGoalShatterDelay, [this, loser] { DestroyGoal(loser); });
}

// Takes the losing team, clears away what it has left, slows time and hands the other team to
// EndGame as winner.
void Gameplay::DestroyGoal(Team* _team) {
  auto& tweens = gameObject().runtime().tweens();
  if (mode == RING) {
    for (auto& ref : minions[_team->idx]) {
      Minion* m = ref.get();
      if (!m || m->hp <= 0) continue;
      // A fading minion must not stop the ball, so its collider goes before the fade begins.
      if (engine::Collider2D* coll = m->coll.get()) coll->enabled = false;
      // Older tweens are removed first; one still running could fight the new fade over the same
      // sprite.
      tweens.Kill(&m->gameObject());
      // Drops any tint but keeps the current alpha, from which the fade goes on.
      if (m->sr) m->sr->color = {1, 1, 1, m->sr->color.a};
      tweens.Fade(&m->gameObject(), 0, 0.1f).SetClock(engine::Clock::Game);
    }
  }
  if (!Constant::CHEATMODE) {
    if (mode == CORNER) {
      // A CORNER team has two goals. If it still has hp, each goal left standing shatters;
      // otherwise only the one that fell last does.
      if (_team->hp > 0) {
        for (Goal* g : {_team->goal.get(), _team->goal2.get()})
          if (g && g->hp > 0) g->Shatter();
      } else if (Goal* g = lastGoalDestroyed[_team->idx].get()) {
        g->Shatter();
      }
    } else if (Goal* g = _team->goal.get()) {
      g->Shatter();
    }
  }
  if (TimeScale::instance) TimeScale::instance->SetTimeScale(0.1f, 0.2f);
  EndGame(OtherTeam(_team));
}

// Scores the round and decides whether the match goes on. A null winner means a draw. Everything
// that moves is stopped first, then points are given, then either the next round is queued or
// MatchOver takes over.
void Gameplay::EndGame(Team* winningTeam) {
  Controller::StopVibrationAll();
  if (Sound()) Sound()->FadeOutBgm(4);
  isActive = false;
  GameData* gd = Data();
  // LoadData reads this for the next round. The curRound of this object still names the round just
  // played.
  if (gd) ++gd->curRound;
  StopAllUltras();
  NeutraliseBall();

  Team* matchWinner = nullptr;
  bool tie = false;
  if (winningTeam) {
    for (auto& c : winningTeam->chars)
      if (Character* ch = c.get()) ch->Stop();
    if (ScreenTransititon::instance) ScreenTransititon::instance->ResetTimer();
    SetScore(winningTeam, scores[winningTeam->idx] + 1);
    if (Sound() && STRIKE < static_cast<int>(sfxRound.size())) Sound()->PlayDelayedSfx(sfxRound[STRIKE], kStrike);
    if (winningTeam->id == Team::PURPLE)
      Invoke("PlayFancyStrike1", kStrike, [this] { PlayFancyStrike1(); });
    else
      Invoke("PlayFancyStrike2", kStrike, [this] { PlayFancyStrike2(); });
    // With maxScore 2, a team going from 1 to 2 wins the match here.
    if (scores[winningTeam->idx] >= maxScore) matchWinner = winningTeam;
  } else {
    // A draw gives both teams a point. With maxScore 2, a score of 0-0 becomes 1-1 and play goes
    // on, 1-0 becomes 2-1 and purple wins, and 1-1 becomes 2-2, a tied match.
    SetScore(&teams[0], scores[0] + 1);
    SetScore(&teams[1], scores[1] + 1);
    bool purpleDone = scores[0] >= maxScore, yellowDone = scores[1] >= maxScore;
    if (purpleDone && yellowDone) {
      tie = true;
      // Only marks the match as finished; on a tie MatchOver does not look at the winner and the
      // result carries none.
      matchWinner = &teams[0];
    } else if (purpleDone || yellowDone) {
      matchWinner = purpleDone ? &teams[0] : &teams[1];
    } else {
      if (Sound() && DOUBLESTRIKE < static_cast<int>(sfxRound.size()))
        Sound()->PlayDelayedSfx(sfxRound[DOUBLESTRIKE], kStrike);
      ShowFancyText(AnnouncerTypes::DOUBLE, kStrike);
      Invoke("PlayFancyStrike1", kStrike, [this] { PlayFancyStrike1(); });
      AddCoins(COIN_TIE);
    }
  }
  // Must be filled in before MatchOver, which sets the scores back to zero.
  RoundResult result{winningTeam, matchWinner != nullptr, tie, tie ? nullptr : matchWinner, scores};
  if (!matchWinner) {
    // SetMode replaced this with the mode it rolled. Putting BOTFIGHT back makes the next round
    // roll mode and fighters again.
    if (isBotFight && gd) gd->gameMode = BOTFIGHT;
    Close("Gameplay", kNextRound, false);
  } else {
    MatchOver(matchWinner, tie);
  }
  if (onRoundEnd) onRoundEnd(*this, result);
}

// Pays coins, announces the result and picks the way out: arcade, bot match, showcase or plain
// versus, tested in that order for a tie and for a win alike.
void Gameplay::MatchOver(Team* winner, bool tie) {
  GameData* gd = Data();
  bool arcade = gd && gd->isArcade;
  bool neptune = Backdrop::instance && Backdrop::instance->id == Backdrop::NEPTUNE;
  if (ScreenTransititon::instance) ScreenTransititon::instance->ResetTimer();
  scores = {0, 0};
  MatchView* view = MatchView::instance;
  // Gives -1 for a team without a fighter, so ids are tested before they index anything.
  auto firstId = [](const Team& t) { return !t.chars.empty() && t.chars[0] ? t.chars[0]->id : -1; };
  const char* attractExit = ShowcaseBuild() ? "Title" : "Opening";

  if (tie) {
    AddCoins(COIN_TIE);
    if (Sound() && !Sound()->sfxVoice.empty()) Sound()->PlayDelayedSfx(Sound()->sfxVoice[0], kTieAnnounce);
    Invoke("PlayFancyTie", kTieAnnounce, [this] { PlayFancyTie(); });
    if (arcade) {
      // A tied arcade match counts as not won: the stage does not advance and the story shown is
      // the opponent's.
      if (view) {
        view->SetArcadeWin(*this, false);
        view->ShowWinStory(*this, firstId(teams[1]), 3);
      }
    } else if (isBotFight) {
      Close(attractExit, 4, true);
    } else if (Constant::EXPOMODE) {
      Close("Thanks", 4, true);
    } else {
      Invoke("ShowEndMenu", 3.4f, [this] { ShowEndMenu(); });
      if (neptune) Achieve(&AchievementManager::NeptuneIncrement);
    }
    return;
  }

  AddCoins(COIN_WIN);
  bool purpleWon = winner->id == Team::PURPLE;
  int clip = purpleWon ? WINNER1 : WINNER2;
  if (Sound() && clip < static_cast<int>(sfxRound.size())) Sound()->PlayDelayedSfx(sfxRound[clip], kWinAnnounce);
  // Queues the text and its fade together; if no text was made there is nothing to fade.
  auto announce = [this](int type) {
    engine::GameObject* t = ShowFancyText(type, kWinAnnounce);
    if (t) gameObject().runtime().tweens().Fade(t, 0, 0.4f).SetDelay(kWinTextFade)
        .SetClock(engine::Clock::Game);
  };
  if (arcade && !purpleWon) {
    announce(AnnouncerTypes::LOSE);
  } else {
    announce(AnnouncerTypes::WINNER);
    announce(purpleWon ? AnnouncerTypes::WIN1 : AnnouncerTypes::WIN2);
  }

  // The arcade player is on the purple side, so a purple win moves the ladder one stage on.
  if (arcade && purpleWon) {
    ++gd->arcadeCurStage;
    if (view) view->SetArcadeWin(*this, true);
    if (mode == MINIGAME) {
      Invoke("CloseMinigame", kMinigameClose, [this] { CloseMinigame(); });
      // The bonus stage closes by itself, without a win story or an achievement.
      return;
    }
    // Beating KORVAN ends the ladder. The stage just advanced is replaced by -1 and the win is
    // stored for the player's fighter.
    if (firstId(teams[1]) == Character::KORVAN) {
      Achieve(&AchievementManager::StoryIncrement);
      gd->arcadeCurStage = -1;
      int id = firstId(teams[0]);
      if (SaveData* save = SaveData::instance) {
        if (id >= 0 && id < static_cast<int>(save->data.charWin.size())) save->data.charWin[id] = true;
        // Runs after the win is recorded, so the check can see it, and before the save is written.
        if (GalleryData::instance) GalleryData::instance->checkUnlock();
        save->Save();
      }
    }
    if (view) view->ShowWinStory(*this, firstId(teams[0]), 5);
  } else if (arcade) {
    if (view) {
      view->SetArcadeWin(*this, false);
      view->ShowWinStory(*this, firstId(teams[1]), 5);
    }
  } else if (isBotFight) {
    Close(attractExit, 6, true);
  } else if (Constant::EXPOMODE) {
    Close("Thanks", 5.4f, true);
  } else {
    if (view) view->ShowWinStory(*this, firstId(*winner), 5);
    Achieve(&AchievementManager::VSIncrement);
    if (neptune) Achieve(&AchievementManager::NeptuneIncrement);
  }
}

// Finds the fighter that the touch controls steer: the first in chars whose controller is not a
// bot. The find is kept; while there is none, each call searches again.
Character* Gameplay::GetMainCharacter() {
  if (!mainCharacter) {
    for (auto& ref : chars)
      if (Character* c = ref.get(); c && c->player && c->player->id != Controller::BOT) {
        mainCharacter = c;
        break;
      }
  }
  return mainCharacter.get();
}

void Gameplay::OnJoyMove(engine::Vec2 dir) {
  // Stored even while the round is inactive, because OnDashClick uses it as the dash direction.
  moveDir = dir;
  if (Character* c = GetMainCharacter(); c && isActive) c->Move(dir);
}

// A dash clicked after this gets a zero direction.
void Gameplay::OnJoyMoveEnd() { moveDir = {}; }

void Gameplay::OnDashClick() {
  if (Character* c = GetMainCharacter(); c && isActive) c->Dash(moveDir);
}

// Touching the button readies the smash and lifting the finger releases it, the same two states
// DriveFighter sets from a button.
void Gameplay::OnSmashClickDown() {
  if (Character* c = GetMainCharacter(); c && isActive) c->SetSmashState(Character::SS_READY);
}

void Gameplay::OnSmashClickUp() {
  if (Character* c = GetMainCharacter(); c && isActive) c->SetSmashState(Character::SS_SMASH);
}

void Gameplay::OnUltraClick() {
  if (Character* c = GetMainCharacter(); c && isActive) StartUltra(c);
}

}  // namespace tumbleberry
