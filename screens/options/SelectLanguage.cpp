/*
 * Runs the first language choice: two delayed calls prepare the screen, then each step turns
 * touches and menu input into flips or a confirm. The save record's language code is the shared
 * state: a flip writes it, and a routine reads it back shortly afterwards to set the shown index,
 * park the other names and refresh the texts. Loading therefore has to come before the first flip,
 * and the delays in the start-up keep that order. Confirming is what writes the record to storage
 * and leaves for the title.
 */
#include "screens/options/SelectLanguage.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "ui/ScreenTransititon.h"
#include "ui/UiArrow.h"
#include "ui/WindowToCanvas.h"

namespace tumbleberry {
namespace {

// Takes a pointer to member so that the clip is read only once the manager is known to exist;
// without one, nothing plays.
void PlaySfx(const std::string SoundManager::*clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(SoundManager::instance->*clip);
}

// Half the size of the pointer areas, canvas pixels.
constexpr float kArrowReach = 70;
constexpr engine::Vec2 kPanelReach{420, 130};

// The reach is half the area's size and the edges count as inside, so a reach of 70 accepts
// offsets from -70 to 70 on each axis.
bool Within(engine::Vec2 p, engine::Vec2 centre, engine::Vec2 reach) {
  return std::abs(p.x - centre.x) <= reach.x && std::abs(p.y - centre.y) <= reach.y;
}

engine::Vec2 CanvasPosition(engine::GameObject* o) {
  engine::Vec3 w = o->transform().position();
  return {w.x, w.y};
}

}  // namespace

int SelectLanguage::PositionOf(const std::string& code) {
  for (size_t i = 0; i < languageID.size(); ++i)
    if (code == languageID[i]) return static_cast<int>(i);
  return 0;
}

// Returned by reference because a flip assigns through it. Without a save object the choice lives
// in the fallback member, so flipping still works.
std::string& SelectLanguage::recordLanguage() {
  return SaveData::instance ? SaveData::instance->data.language : fallbackLanguage_;
}

void SelectLanguage::Start() {
  activateDelay = 1;
  // Loading runs at 0.1 s and its routine waits another 0.1 s, so the name and texts are set at
  // about 0.2 s, well before input is accepted at 1 s.
  Invoke("LoadData", 0.1f, [this] { LoadData(); }, engine::Clock::Real);
  engine::LogDiagnostic(std::string("is demo ") + (Constant::EXPOMODE ? "true" : "false"));
  for (auto& arrow : arrows)
    if (auto* a = arrow.get())
      if (auto* bob = a->GetComponent<UiArrow>()) bob->Animate();
  // Not Screen::Start: this screen uncovers itself only when it activates.
  Invoke("Activate", activateDelay, [this] { Activate(); }, engine::Clock::Real);
}

void SelectLanguage::Activate() {
  isActive = true;
  if (!(Constant::EXPOMODE && Constant::DEMOMODE) && ScreenTransititon::instance) ScreenTransititon::instance->Open();
}

void SelectLanguage::LoadData() {
  if (SaveData* save = SaveData::instance) {
    // In either mode the record is reset instead of loaded; the flag set below then stops a later
    // visit from loading over it.
    if (Constant::DEMOMODE || Constant::EXPOMODE) {
      save->ResetData();
    } else if (!save->dataLoaded) {
      engine::LogDiagnostic("loading save data");
      save->Load();
    }
    save->dataLoaded = true;
  }
  StartRoutine(InitLanguage());
}

engine::Routine SelectLanguage::InitLanguage() {
  if (TextData::instance) TextData::instance->LoadTextData();
  co_await engine::WaitSeconds(0.1f, engine::Clock::Real);
  // The index comes from the record, not the other way round, so an unlisted code shows entry 0.
  current_ = PositionOf(recordLanguage());
  auto& tweens = gameObject().runtime().tweens();
  for (size_t i = 0; i < LanguageValues.size(); ++i) {
    engine::GameObject* value = LanguageValues[i].get();
    // A name still sliding out parks itself when its slide ends.
    if (!value || static_cast<int>(i) == current_ || tweens.IsTweening(value)) continue;
    value->transform().localPosition.x = PARKED_X;
    value->SetActive(false);
  }
  if (engine::GameObject* shown = LanguageValues[static_cast<size_t>(current_)].get()) {
    shown->SetActive(true);
    // After a flip this point is reached at 0.1 s of a 0.2 s slide, so the name is already on its
    // way and needs no second tween.
    if (!isSliding()) tweens.LocalMoveX(shown, 0, 0.1f).SetClock(engine::Clock::Real);
  }
  engine::LogDiagnostic(std::string("language shown: ") + languageID[static_cast<size_t>(current_)]);
  SetLanguage();
}

void SelectLanguage::SetLanguage() {
  TextData* td = TextData::instance;
  if (!td) return;
  td->LoadTextData();
  if (engine::Text* caption = languageText.get()) {
    caption->text = td->data.options.size() > 5 ? td->data.options[5] : "LANGUAGE";
    caption->font = td->currentFont;
    caption->rightToLeft = td->IsArabText();
    caption->fontSize = static_cast<float>(td->TextBigFontSize());
    caption->outlineSize = static_cast<float>(td->CustomTxtSize(20, 15, 15, 15, 17, 10));
  }
  if (engine::Text* hint = confirmText.get()) {
    hint->text = td->data.button.empty() ? "CONFIRM" : td->data.button[0];
    hint->font = td->currentStoryFont;
    hint->rightToLeft = td->IsArabText();
    hint->outlineSize = static_cast<float>(td->CustomTxtSize(10, 5, 5, 4, 7));
  }
}

void SelectLanguage::Step(const MenuInput& in) {
  ReadPointer();
  if (!isActive) return;
  if (in.confirm) Confirm();
  // Tested again because a confirm, by touch or by menu, may have ended the active state. Confirm
  // comes before the sliding test, so it also works in mid-flip.
  if (!isActive || isSliding()) return;
  if (in.horizontal > 0)
    ChangeLanguage(false);
  else if (in.horizontal < 0)
    ChangeLanguage(true);
}

void SelectLanguage::ReadPointer() {
  if (!engine::Input::HasCurrent()) return;
  for (const engine::Touch& t : engine::Input::Current().touches()) {
    if (t.phase != engine::Touch::Began) continue;
    engine::Vec2 at = WindowToCanvas(t.position);
    engine::GameObject* left = arrows[0].get();
    engine::GameObject* right = arrows[1].get();
    if (left && Within(at, CanvasPosition(left), {kArrowReach, kArrowReach})) {
      OnLeftClick();
    } else if (right && Within(at, CanvasPosition(right), {kArrowReach, kArrowReach})) {
      // The arrows are tested before the wide middle area, so they win where the two overlap.
      OnRightClick();
    } else if (Within(at, {0, CanvasPosition(left ? left : &gameObject()).y}, kPanelReach)) {
      OnConfirmClick();
    }
    // One new touch is handled per step, even if it hit nothing.
    return;
  }
}

void SelectLanguage::ChangeLanguage(bool left) {
  menu.isSliding = true;
  PlaySfx(&SoundManager::sfxHover);
  auto& tweens = gameObject().runtime().tweens();
  if (engine::GameObject* old = LanguageValues[static_cast<size_t>(current_)].get()) {
    tweens.Kill(old);
    // Going left, the old name leaves towards +25 while the next enters from -30; going right
    // mirrors both.
    tweens.LocalMoveX(old, left ? LEAVE_X : -LEAVE_X, FLIP_TIME)
        .SetClock(engine::Clock::Real)
        .OnComplete([ref = engine::ObjectRef(old), this] {
          // A name that has left waits out of sight until it is shown again.
          engine::GameObject* o = ref.get();
          if (o && o != LanguageValues[static_cast<size_t>(current_)].get()) {
            o->transform().localPosition.x = PARKED_X;
            o->SetActive(false);
          }
        });
  }
  int count = static_cast<int>(languageID.size());
  // Adding the count keeps the remainder from going negative: with ten languages, left from 0
  // gives 9, and right from 9 gives 0.
  current_ = left ? (current_ + count - 1) % count : (current_ + 1) % count;
  // Must be written before the routine below resumes, since that takes the index back from the
  // record and would otherwise undo the flip.
  recordLanguage() = languageID[static_cast<size_t>(current_)];
  if (engine::GameObject* next = LanguageValues[static_cast<size_t>(current_)].get()) {
    tweens.Kill(next);
    next->SetActive(true);
    next->transform().localPosition.x = left ? -ENTER_X : ENTER_X;
    tweens.LocalMoveX(next, 0, FLIP_TIME).SetClock(engine::Clock::Real);
  }
  Invoke("StopSliding", FLIP_TIME, [this] { StopSliding(); }, engine::Clock::Real);
  StartRoutine(InitLanguage());
}

void SelectLanguage::Confirm() {
  if (engine::GameObject* flash = whiteFlash.get()) {
    auto& tweens = gameObject().runtime().tweens();
    tweens.Kill(flash);
    // An earlier fade leaves the alpha at 0, so it is restored before fading again.
    if (auto* image = flash->GetComponent<engine::Image>()) image->color.a = 1;
    flash->SetActive(true);
    tweens.Fade(flash, 0, 1).SetClock(engine::Clock::Real);
  }
  PlaySfx(&SoundManager::sfxReady);
  if (SaveData* save = SaveData::instance) {
    save->data.firstBoot = true;
    // Flips change the record in memory only; this save stores the chosen language along with the
    // flag.
    save->Save();
  }
  Close("Title", 0.5f);
}

}  // namespace tumbleberry
