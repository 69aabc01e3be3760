/*
 * Runs the title screen from a per-frame Update and a few named timers on the real clock. Start
 * dresses the screen and queues Activate; while isActive is false, Update reads nothing but
 * Escape. After that a frame goes through the idle check, then takes either the any-key path to
 * the main menu or, under EXPOMODE, the lobby. The lobby's state is isPlayerReady plus the lists
 * in GameData::players, and ShowLobby redraws both panels from it after a change. The countdown
 * timer runs beside the lobby, so LobbyStep has to cancel it when the second side joins first.
 */
#include "screens/front/Title.h"

#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "match/Gameplay.h"
#include "persist/TextComponent.h"
#include "persist/TextData.h"
#include "presentation/background/Background.h"
#include "screens/front/KeyIcons.h"
#include "ui/ScreenTransititon.h"
#include "ui/Tint.h"

namespace tumbleberry {
namespace {

// A reference that resolves to null is skipped, so callers can pass parts that were not built.
void SetShown(const engine::ObjectRef& o, bool shown) {
  if (engine::GameObject* g = o.get()) g->SetActive(shown);
}

// The object holding the component is switched, not the component alone.
template <class T>
void SetShown(const engine::Ref<T>& r, bool shown) {
  if (T* c = r.get()) c->gameObject().SetActive(shown);
}

void PlaySfx(const std::string& clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(clip);
}

// A language list that is too short gives a blank text instead of a read past its end.
std::string Entry(const std::vector<std::string>& list, size_t i) { return i < list.size() ? list[i] : ""; }

// The picture of the confirm button of a lobby controller.
std::string ConfirmSprite(const Controller& c) {
  // A keyboard controller's picture follows its binding: the lookup name is the controller's name,
  // an underscore and the confirm action, and the first bound key is drawn. With no key bound the
  // name is empty.
  if (c.id == Controller::KEY1 || c.id == Controller::KEY2) {
    std::vector<engine::Key> keys = BoundKeys(std::string(Controller::names[c.id]) + "_" + Controller::CONFIRM);
    return keys.empty() ? "" : KeyCapSprite(keys.front());
  }
  // Pad pictures follow the platform. PC has none of its own here and borrows the XBOX ones, which
  // also serve when there is no GameData.
  int platform = GameData::instance ? GameData::instance->platform : GameData::XBOX;
  return PadButtonSprite(1, platform == GameData::PC ? GameData::XBOX : platform);
}

}  // namespace

bool Title::ShowBuild() { return Constant::EXPOMODE || Constant::DEMOMODE; }

void Title::Awake() {
  Screen::Awake();
  activateDelay = ACTIVATEDELAY;
}

void Title::Start() {
  if (SoundManager::instance) SoundManager::instance->StopBgm();
  if (Background::instance) Background::instance->SetId(0);
  if (ShowBuild())
    Invoke("Open", 0.1f, [this] { Open(); }, engine::Clock::Real);
  else
    Open();
  if (GameData::instance) GameData::instance->isAttractMode = false;
  StyleTexts();
  // The cover is switched on but fully transparent, so Flash has only to fade it.
  if (engine::GameObject* white = coverWhite.get()) {
    white->SetActive(true);
    SetAlphaOf(*white, 0);
  }
  Invoke("Activate", activateDelay, [this] { Activate(); }, engine::Clock::Real);
  // InitExpoMode hides the prompt, and in a demo build PressKeyToContinue brings it back, so the
  // two must stay in this order.
  if (ShowBuild()) InitExpoMode();
  // A demo build has no lobby: its title takes any key as a normal one does,
  // so it keeps the prompt that says so.
  if (!Constant::EXPOMODE) PressKeyToContinue();
  // Comes after InitExpoMode because the button pictures are taken from expoCons.
  ShowLobby();
}

void Title::Open() {
  if (ScreenTransititon::instance) ScreenTransititon::instance->Open();
}

void Title::StyleTexts() {
  TextData* td = TextData::instance;
  engine::Text* press = textPress.get();
  if (!td || !press) return;
  press->text = td->data.title;
  press->font = td->currentFont;
  press->rightToLeft = td->IsArabText();
  press->fontSize = td->TextBigFontSize() * TEXTSCALE;
  // Outline and font share TEXTSCALE, so they keep their proportion: the fixed offset becomes 2 *
  // 0.36 = 0.72.
  float s = td->CustomTxtSize(20, 10, 10, 10, 17) * TEXTSCALE;
  if (TextComponent* outline = tc.get()) {
    outline->outline = {engine::Vec2{2 * TEXTSCALE, s}, engine::Vec2{s, 2 * TEXTSCALE}};
    outline->SetShadow(false);
    outline->Setting(s);
  }
  for (engine::Text* t : {textBot.get(), textCountdown.get()}) {
    if (!t) continue;
    t->font = td->currentFont;
    t->rightToLeft = td->IsArabText();
  }
  // Entry 1 of this list is the countdown notice; ShowLobby takes entries 0 and 2 for a waiting
  // and a ready side.
  if (engine::Text* bot = textBot.get()) bot->text = Entry(td->data.SwitchExpoText, 1);
  for (LobbySide& side : lobby)
    for (engine::Text* t : {side.heading.get(), side.status.get(), side.hint.get()}) {
      if (!t) continue;
      t->font = td->currentFont;
      t->rightToLeft = td->IsArabText();
    }
}

void Title::Activate() {
  isActive = true;
  PlaySfx(sfxTitle);
  if (ShowBuild()) Invoke("PlayBgm", BGMDELAY, [this] { PlayBgm(); }, engine::Clock::Real);
}

void Title::PlayBgm() {
  if (SoundManager::instance) SoundManager::instance->PlayBgm(SoundManager::instance->bgmMenu, false);
}

void Title::PressKeyToContinue() {
  SetShown(promptFrame, true);
  SetShown(textPress, true);
  // The text flips every 0.12 seconds, a full blink in 0.24. The timer's name is the handle by
  // which NormalStep stops it.
  Invoke("ToggleTextPress", BLINKTIME, [this] { ToggleTextPress(); }, engine::Clock::Real, BLINKTIME);
}

void Title::ToggleTextPress() {
  if (engine::Text* t = textPress.get()) t->gameObject().SetActive(!t->gameObject().activeSelf());
}

void Title::Update() {
  if (!engine::Input::HasCurrent()) return;
  engine::Input& in = engine::Input::Current();
  // Escape leaves the game in any state, even before the screen is active.
  if (in.GetKeyDown(engine::Key::Escape)) {
    gameObject().runtime().Quit();
    return;
  }
  if (!isActive) return;
  bool anyDown = in.AnyKeyDown();
  IdleCheck(anyDown);
  // IdleCheck may just have called Close, so the flag is read again before this frame's input can
  // start another scene change.
  if (!isActive) return;
  if (Constant::EXPOMODE)
    LobbyStep();
  else
    NormalStep(anyDown);
}

void Title::IdleCheck(bool anyDown) {
  if (anyDown) {
    idleTime = 0;
    return;
  }
  // Unscaled time keeps the wait the same whatever the game's time scale. Without GameData the
  // time still adds up, but no match starts.
  idleTime += engine::Time::unscaledDeltaTime();
  GameData* gd = GameData::instance;
  if (!gd || idleTime < gd->data.gameplay.botBattleDelay) return;
  // The mode and the attract flag are written before the scene change is asked for. Start clears
  // the flag when the title next runs.
  gd->gameMode = Gameplay::BOTFIGHT;
  if (SoundManager::instance) SoundManager::instance->FadeOutBgm(1);
  gd->isAttractMode = true;
  Close("Gameplay", 0.2f);
}

void Title::NormalStep(bool anyDown) {
  GameData* gd = GameData::instance;
  // The flag is cleared as it is handled, so one change rebuilds the controllers once. This stands
  // before the key test so that it happens without a key press.
  if (gd && gd->controllerChange) {
    gd->controllerChange = false;
    gd->InitControllers();
  }
  if (!anyDown) return;
  PlaySfx(SoundManager::instance ? SoundManager::instance->sfxReady : std::string());
  idleTime = 0;
  // The blink must stop before the text is hidden, or its next tick would show the text again
  // while the screen closes.
  CancelInvoke("ToggleTextPress");
  SetShown(textPress, false);
  Flash();
  Close("MainMenu", 1);
}

void Title::Flash() {
  engine::GameObject* white = coverWhite.get();
  if (!white) return;
  auto& tweens = gameObject().runtime().tweens();
  // A flash still running is dropped, so two calls close together do not pull the alpha both ways.
  // The fade out waits for the fade in: up from 0 to 0.1 seconds, down from 0.1 to 0.2.
  tweens.Kill(white);
  tweens.Fade(white, 1, FLASHTIME).SetClock(engine::Clock::Real);
  tweens.Fade(white, 0, FLASHTIME).SetDelay(FLASHTIME).SetClock(engine::Clock::Real);
}

void Title::InitExpoMode() {
  GameData* gd = GameData::instance;
  if (!gd) return;
  gd->versusType = GameData::ONEVONE;
  gd->maxScore = 2;
  // Players left from an earlier match must go, since ShowLobby takes a side with a player in its
  // list as ready.
  gd->players[0].clear();
  gd->players[1].clear();
  expoCons.clear();
  // Controllers with an id above 1 come first and the head of the list fills the gaps. With ids 0,
  // 1, 2, 3 in order the lobby gets 2 and 3; with 0, 1, 2 it gets 2 and then 1; with 0 and 1 it
  // gets those two.
  for (auto& ref : gd->controllers)
    if (Controller* c = ref.get(); c && c->id > 1) expoCons.push_back(ref);
  if (expoCons.empty() && !gd->controllers.empty()) expoCons.push_back(gd->controllers[0]);
  if (expoCons.size() == 1 && gd->controllers.size() > 1) expoCons.push_back(gd->controllers[1]);
  if (expoCons.size() > 2) expoCons.resize(2);
  isPlayerReady[0] = isPlayerReady[1] = false;
  SetShown(textPress, false);
  SetShown(promptFrame, false);
}

void Title::LobbyStep() {
  engine::Input& in = engine::Input::Current();
  GameData* gd = GameData::instance;
  if (!gd) return;
  if (in.GetKeyDown(engine::Key::F6)) {
    gd->platform = (gd->platform + 1) % 3;
    ShowLobby();
  }
  // Checks the index and the reference, so a side with no controller is simply never confirmed and
  // the expoCons accesses below stay in range.
  auto confirmed = [this](size_t i) {
    Controller* c = i < expoCons.size() ? expoCons[i].get() : nullptr;
    return c && c->GetButtonDown(Controller::CONFIRM);
  };
  // The flag is tested again on each line, so an operator key and a controller press in the same
  // frame still put one player on the side.
  if (!isPlayerReady[0] && in.GetKeyDown(engine::Key::Y)) ReadySide(0, nullptr);
  if (!isPlayerReady[0] && confirmed(0)) ReadySide(0, expoCons[0].get());
  if (!isPlayerReady[1] && in.GetKeyDown(engine::Key::O)) ReadySide(1, nullptr);
  if (!isPlayerReady[1] && confirmed(1)) ReadySide(1, expoCons[1].get());
  if (!isPlayerReady[0] || !isPlayerReady[1]) return;
  gameObject().runtime().tweens().Kill(&gameObject());
  // Both sides are in: the countdown has nothing left to fill.
  CancelInvoke("CountDown");
  SetShown(noticePlate, false);
  SetShown(countdownBadge, false);
  Flash();
  Close("StageSelect", 1);
}

void Title::ReadySide(int side, Controller* con) {
  GameData* gd = GameData::instance;
  PlaySfx(SoundManager::instance ? SoundManager::instance->sfxReady : std::string());
  // Set before StartCountdown and ShowLobby, because ShowLobby draws from this flag.
  isPlayerReady[side] = true;
  int team = side == 0 ? 1 : -1;
  if (!con) {
    gd->players[side].emplace_back(gd->CreateBotController());
    if (Controller* first = gd->players[side].front().get()) first->teamId = team;
  } else {
    gd->players[side].emplace_back(con);
    con->teamId = team;
    con->playerNumber = side + 1;
  }
  // Only the first side to join starts the timer. For the second, the other flag is already set
  // and LobbyStep ends the wait.
  if (!isPlayerReady[1 - side]) StartCountdown();
  ShowLobby();
}

void Title::StartCountdown() {
  SetShown(noticePlate, true);
  SetShown(countdownBadge, true);
  // The first number comes a second later, so the badge starts with its text empty and shrunk to
  // nothing.
  if (engine::Text* t = textCountdown.get()) {
    t->text = "";
    t->gameObject().transform().localScale = {0, 0, 1};
  }
  Invoke("CountDown", 1, [this] { CountDown(); }, engine::Clock::Real, 1);
}

void Title::CountDown() {
  // Starting from 6, the first tick shows 5 and the sixth reaches 0, which gives the other side
  // six seconds.
  --countdownTime;
  engine::Text* t = textCountdown.get();
  if (t) t->text = std::to_string(countdownTime);
  if (countdownTime <= 0 && !(isPlayerReady[0] && isPlayerReady[1])) {
    SetShown(noticePlate, false);
    SetShown(countdownBadge, false);
    CancelInvoke("CountDown");
    SwitchExpoVsBot();
    return;
  }
  if (!t) return;
  engine::GameObject* o = &t->gameObject();
  // Each number grows from nothing in 0.2 seconds, well before the next tick replaces it.
  o->transform().localScale = {0, 0, 1};
  gameObject().runtime().tweens().Scale(o, engine::Vec3{1, 1, 1}, 0.2f).SetEase(engine::Ease::OutBack)
      .SetClock(engine::Clock::Real);
}

void Title::SwitchExpoVsBot() {
  GameData* gd = GameData::instance;
  if (!gd) return;
  int ready = isPlayerReady[0] ? 0 : 1;
  int other = 1 - ready;
  if (!gd->players[ready].empty())
    if (Controller* first = gd->players[ready].front().get()) {
      first->teamId = ready == 0 ? 1 : -1;
      first->playerNumber = ready + 1;
    }
  idleTime = 0;
  Controller* bot = gd->CreateBotController();
  bot->teamId = other == 0 ? 1 : -1;
  // isPlayerReady stays false for this side, so LobbyStep does not also start its own change to
  // stage select.
  gd->players[other].emplace_back(bot);
  ShowLobby();
  Close("StageSelect", 0.2f);
}

void Title::ShowLobby() {
  bool shown = Constant::EXPOMODE;
  TextData* td = TextData::instance;
  GameData* gd = GameData::instance;
  for (int s = 0; s < 2; ++s) {
    LobbySide& side = lobby[s];
    SetShown(side.panel, shown);
    if (!shown) continue;
    // A side the countdown filled shows ready too.
    bool ready = isPlayerReady[s] || (gd && !gd->players[s].empty());
    if (engine::Image* plate = side.plate.get())
      plate->sprite = std::string("title_lobby_") + (s == 0 ? "purple" : "yellow") + (ready ? "_1" : "_0");
    if (td) {
      if (engine::Text* h = side.heading.get()) h->text = Entry(td->data.team, 1 + s);
      if (engine::Text* st = side.status.get()) st->text = Entry(td->data.SwitchExpoText, ready ? 2 : 0);
      if (engine::Text* hint = side.hint.get()) hint->text = td->data.switchtitle;
    }
    SetShown(side.hint, !ready);
    Controller* con = s < static_cast<int>(expoCons.size()) ? expoCons[s].get() : nullptr;
    // The button is shown while the side is still open and has a controller to press it on;
    // otherwise the hint stands without a picture.
    if (engine::Image* button = side.button.get()) {
      button->sprite = con ? ConfirmSprite(*con) : "";
      button->gameObject().SetActive(!ready && con);
    }
  }
}

}  // namespace tumbleberry
