/*
 * Runs the options screen and the box that confirms clearing the save. Update reads taps first and
 * then the controllers, and both end in the same calls: HoverSetting, ChangeValue and Confirm.
 * Volumes, vibration, analytics and language go into the save record as they change, while
 * resolution and full screen are kept as working copies until the apply row is confirmed.
 * isClearSaveMode turns input over to the box, and isConfirmationReady holds it back while the box
 * opens or closes. Timers and tweens use the real clock.
 */
#include "screens/options/Options.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "persist/GalleryData.h"
#include "persist/ResolutionManager.h"
#include "persist/SaveData.h"
#include "persist/TextComponent.h"
#include "persist/TextData.h"
#include "screens/front/HintRibbon.h"
#include "screens/options/OptionContent.h"
#include "ui/BlackRibbon.h"
#include "ui/MenuInput.h"
#include "ui/Tint.h"
#include "ui/WindowToCanvas.h"

namespace tumbleberry {
namespace {

// Null when there is no save data. Callers then keep the values they have and write nothing.
SaveObject* Record() { return SaveData::instance ? &SaveData::instance->data : nullptr; }

// The function returns a reference, so the empty fallback is static and outlives the call.
const std::vector<ScreenSize>& Sizes() {
  static const std::vector<ScreenSize> none;
  return ResolutionManager::instance ? ResolutionManager::instance->resolution : none;
}

std::string Word(const std::vector<std::string>& list, size_t i) { return i < list.size() ? list[i] : std::string(); }

// Options labels: the first eight rows, then the title, the words for off and
// on, and the analytics row, which was added after them.
constexpr size_t kTitleWord = 8;
constexpr size_t kOffWord = 9;
constexpr size_t kOnWord = 10;
// Maps a row to its word. Rows 0 to 5 match directly, row 6 takes word 11, and rows 7 and 8 take
// words 6 and 7.
constexpr std::array<size_t, OptionContent::ROWS> kRowWord = {0, 1, 2, 3, 4, 5, 11, 6, 7};

// The third argument is half the size, so {190, 46} is an area of 380 by 92. Points on the edge
// count as inside.
bool Inside(engine::Vec2 p, engine::Vec2 centre, engine::Vec2 half) {
  return std::abs(p.x - centre.x) <= half.x && std::abs(p.y - centre.y) <= half.y;
}

}  // namespace

void Options::Awake() {
  Screen::Awake();
  activateDelay = ACTIVATEDELAY;
  menu.moveSfx = &SoundManager::sfxHover;
  // The menu list plays no confirm sound, because Confirm plays one itself for the rows that act.
  menu.confirmSfx = nullptr;
}

void Options::Start() {
  waitTime = confirmWaitTime;
  selectedOption = gameObject().GetComponent<OptionContent>();
  // These two are edited as copies, so leaving by Back keeps the record's old display settings.
  if (const SaveObject* rec = Record()) {
    currentResolutionidx = rec->currentResolutionIndex;
    currentFullScreen = rec->isFullScreen;
  }
  auto& tw = gameObject().runtime().tweens();
  if (engine::GameObject* frame = selectedOption ? selectedOption->optionFrame.get() : nullptr) {
    // The full size is kept before the frame is flattened, because cancelClear unfolds the frame
    // to it again.
    frameSize = frame->transform().localScale;
    hiddenSize = {frameSize.x, 0, frameSize.z};
    frame->transform().localScale = hiddenSize;
    tw.Scale(frame, frameSize, 0.5f).SetDelay(1.2f).SetEase(engine::Ease::OutBack).SetClock(engine::Clock::Real);
  }
  settings.clear();
  textComponentSetting.clear();
  if (selectedOption)
    for (auto& t : selectedOption->menu) {
      settings.push_back(t);
      engine::Text* text = t.get();
      // The menu list keeps the cursor, its wrap and the pacing of held directions.
      menu.Add(text ? &text->gameObject() : nullptr);
      if (text) textComponentSetting.emplace_back(text->gameObject().GetComponent<TextComponent>());
    }
  textComponentConfirmation.clear();
  for (auto& t : confirmClearText)
    if (engine::Text* text = t.get()) textComponentConfirmation.emplace_back(text->gameObject().GetComponent<TextComponent>());
  initializeOptions();
  // The rows come in with the panel.
  std::vector<engine::GameObject*> rows;
  for (auto& t : settings)
    if (engine::Text* text = t.get())
      if (engine::GameObject* row = text->transform().parent()) {
        // Rows are hidden here and switched on by ShowRows, so they do not show before the panel
        // has begun to unfold at 1.2 seconds.
        row->SetActive(false);
        rows.push_back(row);
      }
  Screen::Start();
  if (engine::GameObject* title = labelOptions.get()) {
    // The resting height is read before the title is moved away. It slides in from 1.0 to 1.4
    // seconds, just as the rows appear.
    float restY = title->transform().localPosition.y;
    title->transform().localPosition.y = 17 * PIXELS;
    tw.LocalMoveY(title, restY, 0.4f).SetDelay(1.f).SetEase(engine::Ease::OutBack).SetClock(engine::Clock::Real);
  }
  // The timer holds its own copy of the list, but the pointers in it are plain ones, so the row
  // objects must still exist when it fires.
  Invoke("ShowRows", 1.4f, [this, rows] {
    for (engine::GameObject* row : rows) row->SetActive(true);
    for (auto& t : settings)
      if (engine::Text* text = t.get()) {
        // The label is made transparent as its row is switched on, so it fades in instead of
        // popping up.
        SetAlphaOf(text->gameObject(), 0);
        gameObject().runtime().tweens().Fade(&text->gameObject(), 1, 0.4f).SetClock(engine::Clock::Real);
      }
  }, engine::Clock::Real);
}

void Options::Activate() {
  isActive = true;
  // The cursor starts on the apply row, so a confirm pressed at once saves and leaves.
  HoverSetting(APPLY);
}

// Besides Start, a language change and a data reset call this to bring the sliders, values and
// texts back in line with the record.
void Options::initializeOptions() {
  OptionContent* oc = selectedOption;
  if (!oc) return;
  // Row 0's arrows give the resting x for all arrow rows. HighlightCurrentSetting puts arrows back
  // to it and ReadPointer tests taps against it.
  if (engine::GameObject* l = oc->leftArrow[0].get()) leftArrowX = l->transform().localPosition.x;
  if (engine::GameObject* r = oc->rightArrow[0].get()) rightArrowX = r->transform().localPosition.x;
  if (const SaveObject* rec = Record()) {
    // The stored fraction becomes a step from 0 to 10, so 0.7 gives 7. Rounding is needed because
    // such fractions are not exact and cutting off could lose a step; the clamp catches a record
    // outside the range.
    soundValues = std::clamp(static_cast<int>(std::lround(rec->volSfx * 10)), 0, 10);
    musicValues = std::clamp(static_cast<int>(std::lround(rec->volBgm * 10)), 0, 10);
  }
  MoveKnobs();
  ShowValues();
  // The first time, the texts are set at 1.35 seconds, just before ShowRows reveals them at 1.4.
  // Later calls wait 0.1 seconds.
  Invoke("SetupLanguage", isFirst ? 1.35f : 0.1f, [this] { SetupLanguage(); }, engine::Clock::Real);
}

void Options::ShowValues() {
  OptionContent* oc = selectedOption;
  const SaveObject* rec = Record();
  if (!oc || !rec) return;
  const TextData* td = TextData::instance;
  // Without language data the values still show, in plain English words.
  std::string off = td ? Word(td->data.options, kOffWord) : "OFF";
  std::string on = td ? Word(td->data.options, kOnWord) : "ON";
  if (engine::Text* t = oc->resolutionText.get()) t->text = ResolutionText(currentResolutionidx);
  if (engine::Text* t = oc->fullscreenText.get()) t->text = currentFullScreen ? on : off;
  auto onOff = [&](const std::array<engine::Ref<engine::Text>, 2>& values, bool value) {
    for (int i = 0; i < 2; ++i)
      if (engine::Text* t = values[static_cast<size_t>(i)].get()) {
        t->text = i ? on : off;
        // Both words lie in the same place and one is active: false shows entry 0, true shows
        // entry 1.
        t->gameObject().SetActive(value == (i == 1));
      }
  };
  onOff(oc->rumbleValues, rec->rumbleOn);
  onOff(oc->analyticsValues, rec->analyticsOn);
  // Arabic is not offered but shown as itself while it is the language in use.
  int lang = rec->language == TextData::ARABIC ? static_cast<int>(languageID.size()) : LanguageIndex(rec->language);
  // For Arabic, lang is the number of offered languages, which is the index just past them and the
  // place of its entry.
  for (size_t i = 0; i < oc->LanguageValues.size(); ++i)
    if (engine::GameObject* o = oc->LanguageValues[i].get()) o->SetActive(static_cast<int>(i) == lang);
}

void Options::MoveKnobs() {
  OptionContent* oc = selectedOption;
  if (!oc) return;
  auto place = [](engine::Image* knob, int value) {
    // The knob's x is 0 at full volume and runs to the left: step 10 gives 0, step 7 gives -0.3 of
    // the travel and step 0 the whole of it.
    if (knob) knob->transform().localPosition.x = -SLIDERTRAVEL * static_cast<float>(10 - value) / 10.f;
  };
  place(oc->soundslider.get(), soundValues);
  place(oc->musicslider.get(), musicValues);
}

void Options::SetupLanguage() {
  isFirst = false;
  // The text data is loaded before the refresh, which copies words, font and direction from it.
  if (TextData::instance) TextData::instance->LoadTextData();
  RefreshTexts();
}

void Options::RefreshTexts() {
  const TextData* td = TextData::instance;
  if (!td) return;
  auto style = [td](engine::Text* t, const std::string& words) {
    if (!t) return;
    t->text = words;
    t->font = td->currentFont;
    t->rightToLeft = td->IsArabText();
  };
  // Stops at the shorter of the two lists, so an extra label without a word entry is left alone.
  for (size_t i = 0; i < settings.size() && i < kRowWord.size(); ++i)
    style(settings[i].get(), Word(td->data.options, kRowWord[i]));
  if (engine::GameObject* title = labelOptions.get())
    if (auto* t = title->transform().Find("TitleText")) style(t->GetComponent<engine::Text>(), Word(td->data.options, kTitleWord));
  for (size_t i = 0; i < confirmClearText.size(); ++i) style(confirmClearText[i].get(), Word(td->data.cleartext, i));
  if (OptionContent* oc = selectedOption) {
    // These texts keep their words here and take only the font and the direction. ShowValues then
    // writes the words for off and on in the loaded language.
    for (auto* t : {oc->fullscreenText.get(), oc->rumbleValues[0].get(), oc->rumbleValues[1].get(),
                    oc->analyticsValues[0].get(), oc->analyticsValues[1].get()})
      style(t, t ? t->text : "");
  }
  ShowValues();
  float outline = static_cast<float>(td->GetSmallTextOutlineSize()) * 0.5f;
  for (auto& c : textComponentSetting)
    if (TextComponent* tc = c.get()) tc->Setting(outline);
  for (auto& c : textComponentConfirmation)
    if (TextComponent* tc = c.get()) tc->Setting(false, outline);
  if (BlackRibbon* r = ribbon.get()) r->RefreshRibbon();
}

void Options::Update() {
  if (!isActive) return;
  MenuInput in = MenuInput::FromControllers();
  if (!isClearSaveMode) {
    ReadPointer();
    // A tap may have closed the screen or opened the box. Going on would let this frame's
    // controller input act on a state it was not meant for.
    if (!isActive || isClearSaveMode) return;
    // isSliding blocks steps until its timer ends, so a held direction moves at a steady pace. Up
    // and down are tested first, so a diagonal moves the cursor and changes no value.
    if (!menu.isSliding) {
      if (in.vertical > 0)
        HoverSetting(currentSetting - 1);
      else if (in.vertical < 0)
        HoverSetting(currentSetting + 1);
      else if (in.horizontal < 0)
        ChangeValue(true);
      else if (in.horizontal > 0)
        ChangeValue(false);
    }
    if (in.confirm)
      Confirm();
    else if (in.back || in.escape)
      Back();
    return;
  }
  if (!isConfirmationReady) {
    // Until the time is up the function returns before reading taps or buttons, so the press that
    // opened the box cannot also answer it.
    waitTime -= engine::Time::unscaledDeltaTime();
    if (waitTime > 0) return;
    isConfirmationReady = true;
    // The refilled timer also runs down while cancelClear closes the box. That tween takes 0.4
    // seconds, so LeaveBox normally comes before these 0.5 are used up.
    waitTime = 0.5f;
  }
  ReadPointer();
  // A tap may already have answered the box, which clears isConfirmationReady.
  if (!isClearSaveMode || !isConfirmationReady) return;
  // The two choices sit side by side, so left and right choose as well as up and down.
  int step = in.vertical != 0 ? -in.vertical : in.horizontal;
  // With nothing lit yet, a forward step lights choice 0 and a backward step choice 1. After that
  // the step is added and the callee wraps it.
  if (!menu.isSliding && step != 0) HoverSettingClearSave(currentConfirmation < 0 ? (step > 0 ? 0 : 1) : currentConfirmation + step);
  if (in.confirm)
    clearSaveConfirm();
  else if (in.back || in.escape)
    cancelClear(SoundManager::instance ? SoundManager::instance->sfxBack : "");
}

// The old row's highlight must go before the cursor moves, because HighlightCurrentSetting works
// on currentSetting.
void Options::HoverSetting(int s) {
  HighlightCurrentSetting(false);
  // The move sound, the pacing of held directions and the wrap (-1 to the last row, past it to 0).
  menu.Hover(s);
  // The index is read back from the menu because that is where the wrap is applied; s itself may
  // be -1 or past the last row.
  currentSetting = menu.index;
  if (OptionContent* oc = selectedOption) {
    if (engine::Image* k = oc->soundslider.get()) k->sprite = oc->soundSliderColor[currentSetting == SOUND ? 1 : 0];
    if (engine::Image* k = oc->musicslider.get()) k->sprite = oc->musicSliderColor[currentSetting == MUSIC ? 1 : 0];
  }
  HighlightCurrentSetting(true);
}

void Options::HighlightCurrentSetting(bool yes) {
  OptionContent* oc = selectedOption;
  int row = currentSetting;
  if (!oc || row < 0 || row >= OptionContent::ROWS) return;
  if (engine::Text* t = oc->menu[static_cast<size_t>(row)].get()) t->color = yes ? hoverColor : idleColor;
  // One plate serves all rows: it is moved to the row and then shown or hidden.
  if (engine::GameObject* h = oc->rowHighlight.get()) {
    h->SetActive(yes);
    h->transform().localPosition.y = oc->rowY[static_cast<size_t>(row)];
  }
  // The last two rows, 7 and 8, have no arrows.
  if (row >= OptionContent::ARROWROWS) return;
  auto& tw = gameObject().runtime().tweens();
  auto swing = [&](engine::GameObject* a, float rest, float reach, const std::string& sprite) {
    if (!a) return;
    // The running swing is stopped and the arrow put back to rest first. A new swing would
    // otherwise start from wherever the last one left the arrow.
    tw.Kill(a);
    a->transform().localPosition.x = rest;
    if (auto* img = a->GetComponent<engine::Image>()) img->sprite = sprite + (yes ? "_hover" : "");
    // The swing loops without end, so it lasts until the next call for this row kills it.
    if (yes)
      tw.LocalMoveX(a, rest + reach, ARROWTIME)
          .SetEase(engine::Ease::OutQuad)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetClock(engine::Clock::Real);
  };
  // The reach is negative for the left arrow and positive for the right, so the two swing apart.
  swing(oc->leftArrow[static_cast<size_t>(row)].get(), leftArrowX, -ARROWREACH * PIXELS, "ui_value_arrow_left");
  swing(oc->rightArrow[static_cast<size_t>(row)].get(), rightArrowX, ARROWREACH * PIXELS, "ui_value_arrow_right");
}

void Options::PaceValue() {
  // Held directions do nothing more until the timer clears the flag. A press during that time does
  // not queue up.
  menu.isSliding = true;
  Invoke("StopSliding", menu.valueTime, [this] { StopSliding(); }, engine::Clock::Real);
}

void Options::Play(const std::string& clip) const {
  // An empty clip is skipped, so callers can pass an empty name when there is no SoundManager.
  if (SoundManager::instance && !clip.empty()) SoundManager::instance->PlaySfx(clip);
}

void Options::SlideIn(engine::GameObject* o, float fromX) {
  if (!o) return;
  auto& tw = gameObject().runtime().tweens();
  // Killing with true finishes a slide still under way, so the x read next is the resting place.
  // Without it, quick repeated changes would take a halfway x as rest and the text would drift.
  tw.Kill(o, true);
  float rest = o->transform().localPosition.x;
  o->transform().localPosition.x = rest + fromX;
  SetAlphaOf(*o, 0);
  tw.LocalMoveX(o, rest, VALUETIME).SetClock(engine::Clock::Real);
  tw.Fade(o, 1, VALUETIME).SetClock(engine::Clock::Real);
}

void Options::ChangeValue(bool left) {
  // The pause starts before the row is looked at, so it also applies to rows that have no value to
  // change.
  PaceValue();
  OptionContent* oc = selectedOption;
  SaveObject* rec = Record();
  SoundManager* sm = SoundManager::instance;
  std::string hover = sm ? sm->sfxHover : "";
  // The new value comes in from the side of the arrow that was used.
  float from = left ? -VALUESLIDE : VALUESLIDE;
  if (!oc || !rec) return;
  switch (currentSetting) {
    case SCREENRESOLUTION: {
      Play(hover);
      const auto& sizes = Sizes();
      // A negative index means the window's own size, which is not in the list, so a step to the
      // right starts at entry 0. An empty list leaves the index as it is.
      if (!sizes.empty())
        currentResolutionidx = left ? ResolutionManager::GetPreviousWrappedIndex(sizes, currentResolutionidx)
                                    : (currentResolutionidx < 0 ? 0 : ResolutionManager::GetNextWrappedIndex(sizes, currentResolutionidx));
      ShowValues();
      if (engine::Text* t = oc->resolutionText.get()) SlideIn(&t->gameObject(), from);
      break;
    }
    case FULLSCREEN:
      Play(hover);
      // Only the working copy flips; the record gets it when the apply row is confirmed.
      currentFullScreen = !currentFullScreen;
      ShowValues();
      if (engine::Text* t = oc->fullscreenText.get()) SlideIn(&t->gameObject(), from);
      break;
    case SOUND:
    case MUSIC: {
      // A reference to the right counter lets both volume rows share one path.
      int& value = currentSetting == SOUND ? soundValues : musicValues;
      int before = value;
      value = std::clamp(value + (left ? -1 : 1), 0, 10);
      // At either end the clamp changes nothing, so a step up from 10 makes no sound and writes
      // nothing.
      if (value == before) break;
      Play(hover);
      MoveKnobs();
      // Step 7 becomes 0.7. It goes to the record and to the SoundManager at once, so the change
      // can be heard while choosing.
      float vol = static_cast<float>(value) / 10.f;
      if (currentSetting == SOUND) {
        rec->volSfx = vol;
        if (sm) sm->SetVolumeSfx(vol);
      } else {
        rec->volBgm = vol;
        if (sm) sm->SetVolumeBgm(vol);
      }
      break;
    }
    case RUMBLE:
      Play(hover);
      rec->rumbleOn = !rec->rumbleOn;
      ShowValues();
      // ShowValues has just made this word the active one of the pair, so this is the one to
      // slide.
      if (engine::Text* t = oc->rumbleValues[rec->rumbleOn ? 1 : 0].get()) SlideIn(&t->gameObject(), from);
      // Turning vibration on gives a short sample; turning it off gives none.
      if (rec->rumbleOn) Controller::StartVibrationAll("Minion1", 0.25f);
      break;
    case ANALYTICS:
      Play(hover);
      rec->analyticsOn = !rec->analyticsOn;
      ShowValues();
      if (engine::Text* t = oc->analyticsValues[rec->analyticsOn ? 1 : 0].get()) SlideIn(&t->gameObject(), from);
      break;
    case LANGUAGE: {
      Play(hover);
      int n = static_cast<int>(languageID.size());
      // A step to the left adds n - 1 instead of taking 1 away, so the remainder never goes
      // negative: with four languages, left from 0 gives (0 + 3) % 4 = 3.
      int i = (LanguageIndex(rec->language) + (left ? n - 1 : 1)) % n;
      // The record takes the new code first, since ShowValues picks the name to show from it.
      rec->language = languageID[static_cast<size_t>(i)];
      ShowValues();
      if (static_cast<size_t>(i) < oc->LanguageValues.size()) SlideIn(oc->LanguageValues[static_cast<size_t>(i)].get(), from);
      // Queues SetupLanguage, which loads the text data and restyles the labels a moment later.
      initializeOptions();
      if (GalleryData::instance) GalleryData::instance->loadGalleryData();
      break;
    }
    default:
      break;
  }
}

// Only the clear row and the apply row react; on the others a confirm does nothing and stays
// silent.
void Options::Confirm() {
  SoundManager* sm = SoundManager::instance;
  if (currentSetting == CLEARSAVEDATA && isConfirmationReady) {
    EnterBox();
    Play(sm ? sm->sfxConfirm : "");
  } else if (currentSetting == APPLY) {
    Play(sm ? sm->sfxConfirm : "");
    if (SaveObject* rec = Record()) {
      // The working copies must be in the record before Save, or the file would keep the old
      // display settings.
      rec->currentResolutionIndex = currentResolutionidx;
      rec->isFullScreen = currentFullScreen;
      rec->volSfx = static_cast<float>(soundValues) / 10.f;
      rec->volBgm = static_cast<float>(musicValues) / 10.f;
    }
    if (SaveData::instance) SaveData::instance->Save();
    if (ResolutionManager::instance) ResolutionManager::instance->KeepChoice();
    Close("MainMenu", 0.2f);
  }
}

void Options::Back() {
  Play(SoundManager::instance ? SoundManager::instance->sfxBack : "");
  // Volumes, vibration, analytics and language are already in the record and are kept. Changes to
  // resolution and full screen that were not applied are dropped.
  if (SaveData::instance) SaveData::instance->Save();
  Close("MainMenu", 0.2f);
}

void Options::EnterBox() {
  isClearSaveMode = true;
  // Update counts waitTime down while this is false, so the box takes no answer while it unfolds.
  isConfirmationReady = false;
  HighlightCurrentSetting(false);
  // The panel is flattened to zero height at once and makes room for the box.
  if (engine::GameObject* frame = selectedOption ? selectedOption->optionFrame.get() : nullptr)
    frame->transform().localScale = {1, 0, 1};
  // No choice is lit at first. A confirm pressed now counts as a refusal, because clearSaveConfirm
  // clears data for choice 0 alone.
  currentConfirmation = -1;
  for (auto& c : clearOptions)
    if (engine::GameObject* o = c.get()) {
      if (auto* img = o->GetComponent<engine::Image>()) img->sprite = "options_choice_0";
    }
  for (auto& t : confirmClearText)
    if (engine::Text* text = t.get()) text->color = idleColor;
  if (engine::GameObject* box = confirmationScreen.get()) {
    box->SetActive(true);
    // The box starts flat and unfolds to full height in 0.4 seconds.
    box->transform().localScale = {1, 0, 1};
    gameObject().runtime().tweens().Scale(box, engine::Vec3{1, 1, 1}, 0.4f).SetEase(engine::Ease::OutBack).SetClock(
        engine::Clock::Real);
  }
}

void Options::HoverSettingClearSave(int c) {
  Play(SoundManager::instance ? SoundManager::instance->sfxHover : "");
  // Uses the same flag as the rows but the menu's moveTime, since this moves a cursor and changes
  // no value.
  menu.isSliding = true;
  Invoke("StopSliding", menu.moveTime, [this] { StopSliding(); }, engine::Clock::Real);
  auto light = [this](int i, bool on) {
    // The -1 of a box with nothing lit falls out here.
    if (i < 0 || i > 1) return;
    if (engine::GameObject* o = clearOptions[static_cast<size_t>(i)].get())
      if (auto* img = o->GetComponent<engine::Image>()) img->sprite = on ? "options_choice_1" : "options_choice_0";
    // The first two texts are not choices; those of choices 0 and 1 are entries 2 and 3.
    if (static_cast<size_t>(i + 2) < confirmClearText.size())
      if (engine::Text* t = confirmClearText[static_cast<size_t>(i + 2)].get()) t->color = on ? hoverColor : idleColor;
  };
  light(currentConfirmation, false);
  // Wraps between the two choices: 2 becomes 0 and -1 becomes 1.
  currentConfirmation = c < 0 ? 1 : (c > 1 ? 0 : c);
  light(currentConfirmation, true);
}

void Options::clearSaveConfirm() {
  SoundManager* sm = SoundManager::instance;
  if (currentConfirmation == 0) {
    engine::LogDiagnostic("confirmed clear save");
    if (SaveData::instance) {
      SaveData::instance->ResetData();
      // The store keeps "firstboot" 0 until the screen is left, so a restart
      // before then shows the first-run language screen.
      SaveData::instance->data.firstBoot = true;
    }
    // Moves the knobs, redraws the values and queues the texts again from the record that was just
    // reset.
    initializeOptions();
    cancelClear(sm ? sm->sfxVersus : "");
  } else {
    cancelClear(sm ? sm->sfxBack : "");
  }
}

void Options::cancelClear(const std::string& sound) {
  // A second answer during the closing tween is ignored.
  if (!isConfirmationReady) return;
  // Nothing in the box answers while it closes.
  isConfirmationReady = false;
  if (engine::GameObject* box = confirmationScreen.get()) {
    box->SetActive(false);
    box->transform().localScale = {1, 0, 1};
  }
  // The box mode ends when the panel has unfolded again, so the rows take no input before that.
  // With no frame to wait for, LeaveBox is called directly, or the screen would stay in the box
  // mode for good.
  if (engine::GameObject* frame = selectedOption ? selectedOption->optionFrame.get() : nullptr)
    gameObject().runtime().tweens().Scale(frame, frameSize, 0.4f).SetEase(engine::Ease::OutBack).SetClock(
        engine::Clock::Real).OnComplete([this] { LeaveBox(); });
  else
    LeaveBox();
  Play(sound);
}

void Options::LeaveBox() {
  isClearSaveMode = false;
  // Confirm tests this flag on the clear row, so the box can be opened again only after it is set
  // here.
  isConfirmationReady = true;
  HighlightCurrentSetting(true);
}

int Options::LanguageIndex(const std::string& code) {
  for (size_t i = 0; i < languageID.size(); ++i)
    if (code == languageID[i]) return static_cast<int>(i);
  // A code that is not in the list counts as the first language.
  return 0;
}

std::string Options::ResolutionText(int index) {
  const auto& sizes = Sizes();
  engine::Resolution window = engine::Screen::windowSize();
  // The window's size is the answer for an index outside the list, such as the negative one of a
  // size never chosen.
  ScreenSize s{window.width, window.height};
  if (index >= 0 && index < static_cast<int>(sizes.size())) s = sizes[static_cast<size_t>(index)];
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

void Options::ClickRow(int row, int direction) {
  if (!isActive || isClearSaveMode) return;
  // The cursor has to move first, because ChangeValue works on currentSetting and not on the row
  // that was tapped. Any direction other than -1 counts as right.
  if (currentSetting != row) HoverSetting(row);
  ChangeValue(direction == -1);
}

void Options::OnResolutionClick(int direction) { ClickRow(SCREENRESOLUTION, direction); }
void Options::OnFullscreenClick(int direction) { ClickRow(FULLSCREEN, direction); }
void Options::OnSoundClick(int direction) { ClickRow(SOUND, direction); }
void Options::OnMusicClick(int direction) { ClickRow(MUSIC, direction); }
void Options::OnVibrationClick(int direction) { ClickRow(RUMBLE, direction); }
void Options::OnLanguageClick(int direction) { ClickRow(LANGUAGE, direction); }
void Options::OnAnalyticsClick(int direction) { ClickRow(ANALYTICS, direction); }

void Options::OnClearClick() {
  if (!isActive || isClearSaveMode) return;
  // The cursor moves to the row first because Confirm acts on currentSetting.
  if (currentSetting != CLEARSAVEDATA) HoverSetting(CLEARSAVEDATA);
  Confirm();
}

void Options::OnConfirmClick() {
  if (!isActive || isClearSaveMode) return;
  // The cursor is moved by hand, without the hover sound of HoverSetting. currentSetting and
  // menu.index must both be set, or the next step would start from the old row.
  HighlightCurrentSetting(false);
  currentSetting = APPLY;
  menu.index = APPLY;
  Confirm();
}

void Options::OnBackClick() {
  if (!isActive) return;
  Back();
}

void Options::OnClearChoiceClick(int c) {
  if (!isActive || !isClearSaveMode || !isConfirmationReady) return;
  // One tap both lights the choice and confirms it, where a controller needs two presses.
  if (currentConfirmation != c) HoverSettingClearSave(c);
  clearSaveConfirm();
}

void Options::ReadPointer() {
  if (!engine::Input::HasCurrent() || !selectedOption) return;
  for (const engine::Touch& t : engine::Input::Current().touches()) {
    // Only the start of a touch counts, so holding or dragging a finger does not repeat the
    // action.
    if (t.phase != engine::Touch::Began) continue;
    engine::Vec2 at = WindowToCanvas(t.position);
    // In the box mode only its two choices are tested, so a tap cannot reach the rows or the back
    // hint.
    if (isClearSaveMode) {
      for (int c = 0; c < 2; ++c)
        if (engine::GameObject* o = clearOptions[static_cast<size_t>(c)].get())
          if (Inside(at, o->transform().localPosition.xy(), {190, 46})) OnClearChoiceClick(c);
      return;
    }
    // The rows' parts are laid out in the panel, which sits at the canvas's middle.
    engine::Vec2 panel = selectedOption->optionFrame ? selectedOption->optionFrame.get()->transform().localPosition.xy()
                                                     : engine::Vec2{};
    // rowY and the arrow positions are measured inside the panel, so the panel's place is taken
    // off the tap.
    engine::Vec2 local = at - panel;
    for (int row = 0; row < OptionContent::ROWS; ++row) {
      float y = selectedOption->rowY[static_cast<size_t>(row)];
      if (row < OptionContent::ARROWROWS) {
        // Arrows are tested before the row as a whole, so a tap on one changes the value and does
        // not merely move the cursor.
        if (Inside(local, {leftArrowX, y}, {44, 40})) return ClickRow(row, -1);
        if (Inside(local, {rightArrowX, y}, {44, 40})) return ClickRow(row, 1);
      }
      if (!Inside(local, {0, y}, {580, 40})) continue;
      if (row == CLEARSAVEDATA) return OnClearClick();
      if (row == APPLY) return OnConfirmClick();
      // A tap elsewhere on a value row only moves the cursor there.
      if (currentSetting != row) HoverSetting(row);
      return;
    }
    // The ribbon's back hint, where the ribbon lays it out.
    RibbonHintArea back = HintArea(1);
    // The ribbon is not part of the panel, so this test uses the canvas position and not the
    // panel's.
    if (Inside(at, back.centre, back.half)) return OnBackClick();
  }
}

}  // namespace tumbleberry
