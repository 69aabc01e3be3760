/*
 * Runs the main menu from its slide-in to the scene the player picks. Start clears what an earlier
 * arcade run left behind and sends the heading, buttons and curtain in; Activate then highlights
 * item 0. From there Update turns keys, pad and pointer into HoverMenu, which moves the highlight
 * and the backdrop, or into ConfirmItem, which closes towards a scene or ends the game. isActive
 * and isQuitting gate the choices, and the tweens run on the real clock.
 */
#include "screens/front/MainMenu.h"

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/store/PreferenceStore.h"
#include "input/Controller.h"
#include "persist/AchievementManager.h"
#include "persist/GalleryData.h"
#include "persist/SaveData.h"
#include "persist/TextComponent.h"
#include "persist/TextData.h"
#include "ui/MenuInput.h"
#include "ui/Tint.h"
#include "ui/UiAnimator.h"
#include "ui/WindowToCanvas.h"

namespace tumbleberry {
namespace {

// Takes a pointer to the member, not the clip, so callers can name a sound without first checking
// that a sound manager exists.
void PlaySfx(const std::string SoundManager::*clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(SoundManager::instance->*clip);
}

}  // namespace

void MainMenu::Awake() {
  Screen::Awake();
  activateDelay = ACTIVATEDELAY;
  menu.moveSfx = &SoundManager::sfxHover;
  // ConfirmItem and Back play the confirm sound themselves.
  menu.confirmSfx = nullptr;
  menu.reach = {330, 66};
  if (GameData::instance) cheatCodes = KeyCombo(GameData::instance->data.build.unlockSequence);
}

void MainMenu::Start() {
  GameData* gd = GameData::instance;
  if (gd) {
    gd->isArcade = false;
    gd->InitControllers();
  }
  if (AchievementManager::instance) AchievementManager::instance->ContinueReset();
  TextData* td = TextData::instance;
  // Labels that are missing are skipped, so positions in textComponent need not match item
  // numbers. GetComponent may find nothing, which setLang checks for.
  textComponent.clear();
  for (auto& ref : textMenu)
    if (engine::Text* t = ref.get()) {
      if (td) t->font = td->currentFont;
      textComponent.emplace_back(t->gameObject().GetComponent<TextComponent>());
    }
  // The resting x has to be read before EnterScreen moves the buttons to ENTERX. A button resting
  // at 640 canvas pixels gives 640 / 40 = 16 units.
  if (engine::GameObject* b = btnMenu[0].get()) btnMenuX = b->transform().localPosition.x / PIXELS;
  if (gd) {
    // The controller object goes first and the reference is emptied after it, so nothing here
    // keeps pointing at a destroyed player.
    if (Controller* arcade = gd->arcadePlayer.get()) gameObject().runtime().Destroy(&arcade->gameObject());
    gd->arcadePlayer = {};
    gd->isArcade = false;
    gd->arcadeCurStage = -1;
  }
  Screen::Start();
  EnterScreen();
  Invoke("setLang", 0.25f, [this] { setLang(); }, engine::Clock::Real);
  Invoke("PlayBgm", 0.2f, [this] { PlayBgm(); }, engine::Clock::Real);
}

void MainMenu::EnterScreen() {
  auto& tw = gameObject().runtime().tweens();
  auto slideIn = [&](engine::GameObject* o, float toX, float delay) {
    if (!o) return;
    // The jump to the start is immediate while the tween waits for its delay; otherwise the object
    // would show at rest and then leap away. ENTERX is 34 * 40 = 1360 pixels.
    o->transform().localPosition.x = ENTERX * PIXELS;
    tw.LocalMoveX(o, toX, 0.4f).SetDelay(delay).SetEase(engine::Ease::OutBack).SetClock(engine::Clock::Real);
  };
  // The target is read as an argument, before slideIn overwrites the heading's x, so the heading
  // returns to where the scene placed it.
  if (engine::GameObject* h = labelMainMenu.get()) slideIn(h, h->transform().localPosition.x, 0.8f);
  // Every button slides in, the last two as well, so none waits in place while the others arrive.
  for (int i = 0; i < ITEMS; ++i) slideIn(btnMenu[i].get(), btnMenuX * PIXELS, 1.2f + 0.08f * i);
  // Starts from where the scene put it, one 0.08 s beat after the last button: 1.2 + 0.08 * 5 =
  // 1.6, then 1.68.
  if (engine::GameObject* c = sideCurtain.get())
    tw.LocalMoveX(c, CURTAINX * PIXELS, 0.4f).SetDelay(1.68f).SetEase(engine::Ease::OutQuad).SetClock(
        engine::Clock::Real);
}

// Size and outline shrink by the same TEXTSCALE, so the outline keeps its proportion to the
// letters. Without text data the labels stay as they are.
void MainMenu::setLang() {
  TextData* td = TextData::instance;
  if (!td) return;
  for (auto& ref : textMenu)
    if (engine::Text* t = ref.get()) {
      t->fontSize = td->TextBigFontSize() * TEXTSCALE;
      t->font = td->currentFont;
      t->rightToLeft = td->IsArabText();
    }
  for (auto& ref : textComponent)
    if (TextComponent* c = ref.get()) c->Setting(td->GetBigTextOutlineSize() * TEXTSCALE);
}

void MainMenu::PlayBgm() {
  if (SoundManager::instance) SoundManager::instance->PlayBgm(SoundManager::instance->bgmMenu, false);
}

void MainMenu::Activate() {
  isActive = true;
  HoverMenu(0);
}

void MainMenu::Update() {
  MenuInput in = MenuInput::FromControllers();
  // Read before the isActive test, so Escape also works while the menu is still sliding in. Once
  // QUIT is confirmed it is ignored and the delayed Quit runs.
  if (in.escape && !isQuitting) {
    Quit();
    return;
  }
  if (cheatCodes.Check()) UnlockAll();
  if (!isActive || isQuitting) return;
  ReadPointer();
  // The pointer may just have confirmed QUIT, which clears isActive; without this second test a
  // key in the same frame could confirm again.
  if (!isActive) return;
  if (!menu.isSliding) {
    if (in.vertical > 0) {
      HoverMenu(currentMenu - 1);
      return;
    }
    if (in.vertical < 0) {
      HoverMenu(currentMenu + 1);
      return;
    }
  }
  if (in.confirm)
    Confirm();
  else if (in.back)
    Back();
}

// Accepts one step past either end, as Update passes -1 for up from item 0; the index to use
// afterwards is menu.index, not the argument.
void MainMenu::HoverMenu(int item) {
  int old = currentMenu;
  // Sound, the pacing of held directions and the wrap at both ends.
  menu.Hover(item);
  // The old item is dimmed before the new one is lit. If both are the same item, the second call
  // kills the first one's tween and it ends lit.
  if (old >= 0) Highlight(old, false);
  currentMenu = menu.index;
  Highlight(currentMenu, true);
  menuParallax(currentMenu);
}

void MainMenu::Highlight(int item, bool lit) {
  if (item < 0 || item >= ITEMS) return;
  if (UiAnimator* a = btnMenuAnim[item].get()) a->SetTrigger(lit ? "Hover" : "Idle");
  if (engine::Text* t = textMenu[item].get()) t->color = lit ? hoverColor : idleColor;
  if (engine::GameObject* b = btnMenu[item].get()) {
    auto& tw = gameObject().runtime().tweens();
    // Without this, a quick change of item would leave two tweens pulling the same button. With a
    // rest of 16 units, lighting moves it from 640 to 580 pixels.
    tw.Kill(b);
    tw.LocalMoveX(b, (lit ? HOVERX : btnMenuX) * PIXELS, HOVERTIME)
        .SetEase(engine::Ease::Linear)
        .SetClock(engine::Clock::Real);
  }
}

// Wraps by itself for callers that pass a raw index; HoverMenu hands over one already in range.
// The camera stops are world units, so they are not multiplied by PIXELS as button positions are.
void MainMenu::menuParallax(int item) {
  if (item < 0) item = ITEMS - 1;
  if (item >= ITEMS) item = 0;
  engine::LogDiagnostic("going to " + std::to_string(item));
  auto& tw = gameObject().runtime().tweens();
  if (engine::GameObject* cam = parallaxCamera.get()) {
    tw.Kill(cam);
    tw.MoveX(cam, xParallaxPos[item], PARALLAXTIME).SetClock(engine::Clock::Real);
  }
  // Each picture gets a fresh fade, not just the old and new ones, so a fast run through the items
  // still settles with one visible.
  for (int i = 0; i < ITEMS; ++i)
    if (engine::GameObject* v = vignettes[i].get()) {
      tw.Kill(v);
      tw.Fade(v, i == item ? 1.f : 0.f, PARALLAXTIME).SetClock(engine::Clock::Real);
    }
}

// Has no gate of its own; Update has already tested isActive and isQuitting.
void MainMenu::Confirm() { ConfirmItem(currentMenu); }

void MainMenu::Confirm(int index) {
  if (!isActive || isQuitting) return;
  ConfirmItem(index);
}

// Hovers first so that the highlight, the backdrop and currentMenu agree with the item being
// confirmed.
void MainMenu::OnMenuClick(int index) {
  if (!isActive || isQuitting || index < 0 || index >= ITEMS) return;
  if (index != currentMenu) HoverMenu(index);
  Confirm(index);
}

void MainMenu::ConfirmItem(int index) {
  if (index < 0 || index >= ITEMS) return;
  SoundManager* sm = SoundManager::instance;
  PlaySfx(&SoundManager::sfxConfirm);
  // GALLERY, item 2, calls out voice 8 + 2 = 10; the five items need voices 8 to 12. QUIT has
  // none.
  if (index != QUIT && sm) sm->PlayDelayedSfx(sm->sfxVoice[static_cast<size_t>(VOICEFIRST + index)], 0.2f);
  if (UiAnimator* a = btnMenuAnim[index].get()) a->SetTrigger("Click");
  // Has to return before the Close below: SCENES has five entries, and QUIT is index 5.
  if (index == QUIT) {
    // Nothing else may start now: the game ends in a second.
    isQuitting = true;
    isActive = false;
    Invoke("Quit", QUITDELAY, [this] { Quit(); }, engine::Clock::Real);
    return;
  }
  // Start cleared isArcade, so it is true for the next scene only when this item was chosen.
  if (index == ARCADE && GameData::instance) {
    GameData::instance->isArcade = true;
    GameData::instance->arcadeDifficulty = GameData::L_NORMAL;
  }
  Close(SCENES[static_cast<size_t>(index)], 1);
}

void MainMenu::Back() {
  PlaySfx(&SoundManager::sfxConfirm);
  if (SoundManager::instance) SoundManager::instance->StopBgm();
  Close("Title", 0.2f);
}

void MainMenu::Quit() {
  isQuitting = true;
  isActive = false;
  // Every change saves when it is made; writing the record once more costs
  // nothing and leaves it on disk whatever happened since.
  if (SaveData::instance && engine::PreferenceStore::HasCurrent())
    SaveData::instance->data.WriteToBuffer(engine::PreferenceStore::Current());
  gameObject().runtime().Quit();
}

void MainMenu::UnlockAll() {
  if (engine::GameObject* fx = whiteFX.get()) {
    auto& tw = gameObject().runtime().tweens();
    // Entering the sequence again during the flash drops the running fade, and the flash restarts
    // at full white.
    tw.Kill(fx);
    SetAlphaOf(*fx, 1);
    tw.Fade(fx, 0, 1).SetEase(engine::Ease::OutBack).SetClock(engine::Clock::Real);
  }
  PlaySfx(&SoundManager::sfxReady);
  if (SaveData::instance) SaveData::instance->UnlockAll();
  if (GalleryData::instance) GalleryData::instance->checkUnlock();
  if (AchievementManager::instance) AchievementManager::instance->UnlockAchievement(AchieveList::CHEATER);
  engine::LogDiagnostic("everything unlocked");
}

// Pressing item 1, sliding to item 3 and letting go confirms item 3; a press that began off the
// menu confirms nothing. An ended touch stops the loop, so one call confirms at most one item.
// Hovering the current item again is skipped.
void MainMenu::ReadPointer() {
  if (!engine::Input::HasCurrent()) return;
  for (const engine::Touch& t : engine::Input::Current().touches()) {
    int item = menu.ItemAt(WindowToCanvas(t.position));
    if (t.phase == engine::Touch::Ended) {
      // A press that began on the menu confirms the item it is let go over.
      bool pressed = pressedItem_ >= 0;
      pressedItem_ = -1;
      if (pressed && item >= 0) OnMenuClick(item);
      return;
    }
    if (t.phase == engine::Touch::Began) pressedItem_ = item;
    if (item >= 0 && item != currentMenu) HoverMenu(item);
  }
}

}  // namespace tumbleberry
