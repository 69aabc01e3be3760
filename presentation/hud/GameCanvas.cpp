/*
 * Runs the match's HUD, win quote and the menu shared by pause and match end. ShowEndMenu ties the
 * menu list to the scene's objects, sizes the panel and reveals the items a moment later. For the
 * quote, ShowWinStory picks a text and opens the panel, Update notes presses, and FixedUpdate
 * types and consumes them; leaving it leads to an arcade scene or back to the match for its end
 * menu. Waits and tweens here use the real clock, so they do not depend on game time.
 */
#include "presentation/hud/GameCanvas.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "persist/TextData.h"
#include "presentation/hud/IconWin.h"
#include "presentation/hud/ScoreMinigame.h"
#include "services/AdManager.h"
#include "ui/Utf8Text.h"
#include "ui/MenuInput.h"

namespace tumbleberry {
namespace {

constexpr int kMiniScores = 20;
constexpr int kMiniRow = 10;

void SetShown(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
  SetShown(c.object(), shown);
}

bool AnyInputDown() { return engine::Input::HasCurrent() && engine::Input::Current().AnyKeyDown(); }

// Uses the template when there is one, otherwise a bare object, and adds the component if the
// object lacks it. The caller thus gets a working widget even without a template.
template <class T>
T* MakeWidget(const engine::Template& pre, engine::GameObject* parent, const char* name) {
  engine::GameObject* o = pre ? pre.Instantiate({}, parent) : engine::Runtime::Current().CreateObject(name, parent);
  T* w = o->GetComponent<T>();
  return w ? w : &o->AddComponent<T>();
}

}  // namespace

void GameCanvas::Awake() {
  // Items are added in the order of the constants, so each constant is also its index in
  // menu.items. SyncMenu, Leave and the hover calls rely on that.
  menu.Bind(*this);
  // RESUME is a touch button of the pause only: it can be tapped, never
  // reached with a direction.
  for (int i = REMATCH; i <= RESUME; ++i) menu.Add({}, [this, i] { Leave(i); }).skipped = i == RESUME;
  menu.Add({}, [this] { KeepReplay(); });
}

// Runs at each opening, because the same list serves pause and match end. The hidden flags set
// here also decide which items ShowEndMenu reveals and how tall FitPanelToRows makes the panel.
void GameCanvas::SyncMenu() {
  for (int i = REMATCH; i <= MAINMENU; ++i) menu.items[static_cast<size_t>(i)].object = endMenus[static_cast<size_t>(i)];
  menu.items[RESUME].object = resumeMenu;
  menu.items[STAGESELECT].hidden = GameData::instance && GameData::instance->isArcade;
  // Only a match played to its end has a replay; the pause has none.
  Gameplay* g = game.get();
  menu.items[KEEPREPLAY].object = keepReplayMenu;
  menu.items[KEEPREPLAY].hidden = !keepReplay || !g || !g->isGameOver || (GameData::instance && GameData::instance->isAttractMode);
  // A kept replay leaves its row in view, but it can no longer be chosen with a direction.
  menu.items[KEEPREPLAY].skipped = replayKept;
}

void GameCanvas::KeepReplay() {
  // The callback is tested before it is called, since calling an empty std::function throws. If it
  // returns false, replayKept stays false and the player can try again.
  if (replayKept || !keepReplay || !keepReplay()) return;
  replayKept = true;
  menu.items[KEEPREPLAY].skipped = true;
  if (engine::Text* t = keepReplayMenu.get() ? keepReplayMenu.get()->GetComponent<engine::Text>() : nullptr) {
    const auto* td = TextData::instance;
    t->text = td && td->data.matchmenu.size() > 5 ? td->data.matchmenu[5] : "REPLAY KEPT";
  }
  // The row has just become skipped, so the choice moves off it.
  HoverSetting(REMATCH);
}

void GameCanvas::Start() {
  auto& tweens = gameObject().runtime().tweens();
  for (auto& label : rageLabels)
    if (engine::GameObject* l = label.get())
      tweens.Scale(l, engine::Vec3{1.3f, 1.3f, 1}, 0.1f).SetLoops(-1, engine::LoopType::Yoyo).SetClock(engine::Clock::Real);
  if (engine::Text* t = textPress.get()) {
    if (TextData::instance) {
      t->text = TextData::instance->data.BotFightText;
      t->font = TextData::instance->currentFont;
      t->fontSize = static_cast<float>(TextData::instance->TextBigFontSize());
      t->outlineSize = static_cast<float>(TextData::instance->GetBigTextOutlineSize());
    }
    SetShown(textPress, GameData::instance && GameData::instance->isAttractMode);
  }
}

void GameCanvas::InitAvatars() {
  Gameplay* g = game.get();
  if (!g) return;
  for (int s = 0; s < 2; ++s) {
    avatarIds[s].clear();
    for (auto& c : g->teams[s].chars)
      if (c) avatarIds[s].push_back(c->id);
  }
}

// Rebuilds both sides' rows from the outer end inwards: for three rounds the icons sit at x = 184,
// 174 and 164.
void GameCanvas::InitIconWins(int _round) {
  for (int s = 0; s < 2; ++s) {
    iconWins[s].clear();
    for (int j = 0; j < _round; ++j) {
      IconWin* icon = MakeWidget<IconWin>(iconWinPre, huds[s].get() ? huds[s].get() : &gameObject(), "IconWin");
      icon->SetSprite(IconWin::OFF);
      icon->transform().localScale = {1, 1, 1};
      icon->transform().localPosition = {184.f - 10.f * static_cast<float>(j), 1, 0};
      iconWins[s].emplace_back(icon);
    }
  }
}

void GameCanvas::InitMiniGame() {
  isBonusDisplay = true;
  for (auto& h : huds) SetShown(h.get(), false);
  SetShown(textTimer, false);
  SetShown(textMiniGuide, true);
  SetShown(iconSmash.get(), true);
  miniScores.clear();
  for (int i = 0; i < kMiniScores; ++i) {
    ScoreMinigame* icon = MakeWidget<ScoreMinigame>(scoreMinigamePre, &gameObject(), "ScoreMinigame");
    icon->SetSprite(ScoreMinigame::OFF);
    icon->transform().localScale = {10, 10, 10};
    // Integer division gives the row and the remainder the column: icon 13 is in column 3 of row
    // 1, at x = 11.4, y = 11.
    icon->transform().localPosition = {6 + 1.8f * static_cast<float>(i % kMiniRow),
                                       12.5f - 1.5f * static_cast<float>(i / kMiniRow), 0};
    miniScores.emplace_back(icon);
  }
}

void GameCanvas::ShowTextPress() {
  Invoke("ToggleTextPress", 0.12f, [this] { ToggleTextPress(); }, engine::Clock::Real, 0.12f);
}

void GameCanvas::ToggleTextPress() {
  if (engine::GameObject* o = textPress.object()) o->SetActive(!o->activeSelf());
}

void GameCanvas::SetTimer(int seconds) {
  timerSeconds_ = seconds;
  // Kept apart from the widget, so timerText() answers even without a text object.
  timerText_ = std::to_string(seconds);
  if (engine::Text* t = textTimer.get()) t->text = timerText_;
}

const std::string& GameCanvas::timerText() const { return timerText_; }

void GameCanvas::ShowEndMenu() {
  endMenuActive = true;
  // Must come before FitPanelToRows, which reads the KEEPREPLAY row's hidden flag.
  SyncMenu();
  FitPanelToRows();
  HoverSetting(REMATCH);
  Invoke("ShowItems", ITEMSDELAY, [this] {
    for (int i = REMATCH; i <= MAINMENU; ++i) SetShown(endMenus[static_cast<size_t>(i)].get(), !menu.items[static_cast<size_t>(i)].hidden);
    SetShown(keepReplayMenu.get(), !menu.items[KEEPREPLAY].hidden);
  }, engine::Clock::Real);
}

void GameCanvas::FitPanelToRows() {
  Gameplay* g = game.get();
  engine::GameObject* box = g ? g->box.get() : nullptr;
  auto* panel = box ? box->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!panel) return;
  // Lengthened downwards only: the top row keeps its place under the frame.
  float extra = menu.items[KEEPREPLAY].hidden ? 0 : KEEPROWPANELH;
  panel->size = {MENUPANELW, MENUPANELH + extra};
  // The panel grows about its centre, so moving it down by half the extra height holds the top
  // edge still: at height 11.4 the centre is at -0.7 and the top stays at 5.
  box->transform().localPosition.y = -extra / 2;
}

void GameCanvas::CloseEndMenu() {
  endMenuActive = false;
  // Otherwise a menu closed within ITEMSDELAY of opening would still have its items appear.
  CancelInvoke("ShowItems");
  for (auto& item : endMenus) SetShown(item.get(), false);
  SetShown(keepReplayMenu.get(), false);
}

void GameCanvas::HoverSetting(int setting) { menu.Hover(setting); }

void GameCanvas::Update() {
  // The frame check keeps a press that TakeStoryPress has already used in this frame from being
  // latched again.
  if (isTellingStory && AnyInputDown() && storyPressFrame != engine::Time::frameCount()) {
    storyPressLatched = true;
    storyPressFrame = engine::Time::frameCount();
  }
  if (!endMenuActive) return;
  menu.Update(MenuInput::FromControllers());
  // Checked again because menu.Update may have run an item's action, and Leave clears the flag.
  // The idle countdown below is for trade-show builds only.
  if (!endMenuActive || !Constant::EXPOMODE || !GameData::instance) return;
  if (AnyInputDown()) {
    idleTime = 0;
    return;
  }
  idleTime += engine::Time::unscaledDeltaTime();
  if (idleTime >= GameData::instance->data.gameplay.gameToTitleDelay) {
    GameData::instance->gameMode = Gameplay::BOTFIGHT;
    endMenuActive = false;
    if (Gameplay* g = game.get()) g->Close("Title", 0, true);
  }
}

void GameCanvas::Confirm() { menu.Confirm(); }

void GameCanvas::OnConfirmClick(int index) {
  // A touch button acts even when the menu is not taking keys.
  if (index < 0 || index > KEEPREPLAY) {
    engine::Time::SetTimeScale(1);
    endMenuActive = false;
  }
  menu.Confirm(index);
}

void GameCanvas::Leave(int item) {
  // Game time may be stopped or slowed at this point, so it is restored before resuming or
  // changing scene.
  engine::Time::SetTimeScale(1);
  endMenuActive = false;
  if (item == RESUME) {
    if (Gameplay* g = game.get()) g->Resume();
    return;
  }
  Gameplay* g = game.get();
  GameData* gd = GameData::instance;
  if (!g || !gd) return;
  switch (item) {
    case MAINMENU:
      g->Close(Constant::EXPOMODE || Constant::DEMOMODE ? "Title" : "MainMenu", 0, true);
      break;
    case STAGESELECT:
      g->Close(gd->isArcade ? "CharSelect" : "StageSelect", 0, false);
      break;
    case REMATCH:
      // The scores are static and would carry over into the new match, so they are reset along
      // with the round.
      Gameplay::scores = {0, 0};
      gd->curRound = 1;
      g->Close("Gameplay", 0, false);
      break;
    default:
      return;
  }
  // Reached only after a scene change was requested; RESUME has returned long before.
  if (AdManager* ads = AdManager::instance) ads->ShowAdUnit("");
}

// Prepares the quote and opens its panel from zero height. With a delay of 1 s the panel opens
// from 1 to 1.5 s and typing starts at 1.6 s. A winner without quotes leaves the story empty, but
// the panel still opens.
void GameCanvas::ShowWinStory(int winnerId, float delay) {
  SetShown(textStory, true);
  if (engine::Text* t = textStory.get()) {
    t->text.clear();
    if (TextData::instance) {
      t->font = TextData::instance->currentStoryFont;
      t->outlineSize = static_cast<float>(TextData::instance->CustomTxtSize(14, 10, 10, 10, 12, 7));
    }
  }
  story.clear();
  if (TextData::instance && winnerId >= 0 &&
      winnerId < static_cast<int>(TextData::instance->data.winQuote.size())) {
    const auto& texts = TextData::instance->data.winQuote[winnerId].texts;
    if (!texts.empty()) story = texts[engine::Random::Range(0, static_cast<int>(texts.size()) - 1)];
  }
  curStoryIdx = 0;
  storyCounter = 0;
  if (Gameplay* g = game.get()) {
    if (engine::GameObject* box = g->box.get()) {
      box->SetActive(true);
      box->transform().localPosition = {0, -8, 0};
      box->transform().localScale = {1, 0, 0};
      gameObject().runtime().tweens().ScaleY(box, 1, 0.5f).SetDelay(delay).SetEase(engine::Ease::OutBack)
          .SetClock(engine::Clock::Real);
    }
  }
  Invoke("TellStory", delay + 0.6f, [this] { TellStory(); }, engine::Clock::Real);
}

// Takes a press either from Update's latch or, when a physics step runs before Update, straight
// from the input. Recording the frame makes both paths share one claim, so a second step in the
// same frame gets false.
bool GameCanvas::TakeStoryPress() {
  if (storyPressLatched) {
    storyPressLatched = false;
    return true;
  }
  long frame = engine::Time::frameCount();
  if (storyPressFrame == frame || !AnyInputDown()) return false;
  storyPressFrame = frame;
  return true;
}

// Types one more character on every third step. curStoryIdx counts characters, not bytes, and
// passes length only once the full text has been set; that is how a press tells finishing the text
// from leaving it. For a five-character quote the index ends at 6.
void GameCanvas::FixedUpdate() {
  if (!isTellingStory) return;
  int length = utf8::Length(story);
  if (TakeStoryPress()) {
    if (curStoryIdx > length) {
      isTellingStory = false;
      LeaveStory();
      return;
    }
    // A press during typing jumps to the full text, which appears at the next typing step.
    curStoryIdx = length;
  }
  if (curStoryIdx > length) return;
  if (storyCounter < 2) {
    ++storyCounter;
    return;
  }
  storyCounter = 0;
  if (engine::Text* t = textStory.get()) {
    // Prefix turns the character count into a byte count, so substr cannot cut a multi-byte
    // character in two.
    t->text = story.substr(0, utf8::Prefix(story, curStoryIdx));
    if (TextData::instance && TextData::instance->IsArabText()) t->SetHorizontalAlign(2);
  }
  ++curStoryIdx;
}

void GameCanvas::LeaveStory() {
  Gameplay* g = game.get();
  GameData* gd = GameData::instance;
  if (!g || !gd) return;
  // Arcade goes straight on to another scene; other modes fold the panel away and show the end
  // menu.
  if (gd->isArcade) {
    const char* scene = !arcadeWin ? "Continue" : (gd->arcadeCurStage == -1 ? "Story" : "ArcadeEnemy");
    g->Close(scene, 0.2f, true);
    return;
  }
  CloseWinStory();
}

void GameCanvas::CloseWinStory() {
  SetShown(textStory, false);
  Gameplay* g = game.get();
  if (!g) return;
  engine::GameObject* box = g->box.get();
  // With no panel there is no tween to wait for, so the menu follows at once.
  if (!box) {
    g->ShowEndMenu();
    return;
  }
  engine::Ref<Gameplay> keep = g;
  gameObject().runtime().tweens().ScaleY(box, 0, 0.4f).SetEase(engine::Ease::OutBack).SetClock(engine::Clock::Real)
      .OnComplete([keep] {
        // The match may be gone when the tween ends, so the Ref is looked up again then.
        if (Gameplay* gp = keep.get()) gp->ShowEndMenu();
      });
}

void GameCanvas::ShowBonusCaptions() {
  auto& tweens = gameObject().runtime().tweens();
  TextData* td = TextData::instance;
  auto caption = [&](const engine::Ref<engine::Text>& ref, const std::string& text, float size) {
    engine::Text* t = ref.get();
    if (!t) return;
    t->gameObject().SetActive(true);
    t->text = text;
    if (td) t->font = td->currentFont;
    t->fontSize = size;
    t->outlineSize = size / 10;
    engine::GameObject* o = &t->gameObject();
    // Both moves are queued together and kept apart by their delays: in from 0.4 to 1.2 s, at rest
    // until 1.8 s, out by 2.8 s.
    tweens.LocalMoveX(o, 0, 0.8f).SetDelay(0.4f).SetEase(engine::Ease::OutQuad).SetClock(engine::Clock::Real);
    tweens.LocalMoveX(o, 400, 1).SetDelay(1.8f).SetEase(engine::Ease::OutQuad).SetClock(engine::Clock::Real);
  };
  // Without text data the captions are empty and use these fixed sizes.
  float titleSize = td ? static_cast<float>(td->CustomTxtSize(300, 175, 175, 175, 250)) : 300.f;
  float bigSize = td ? static_cast<float>(td->TextBigFontSize()) : 60.f;
  caption(textBonusStage, td ? td->data.bonusStage : std::string(), titleSize);
  caption(textHitMinion, td ? td->data.hitminion : std::string(), bigSize);
}

}  // namespace tumbleberry
