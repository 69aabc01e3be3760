/*
 * Plays the credits as a chain of routines on real time. Start loads the text and measures it
 * before showLogos runs; after the logos, showCredits handles one line per run and checkWhatToShow
 * starts the next. The place in the text is the trio studioNum, creditNum and crewNum, which
 * incrementCredit moves and setText turns into words. A skip stops the running routine, moves that
 * same place on and restarts the chain, so lines keep their order. Whichever way the screen ends,
 * it goes through back.
 */
#include "extras/CreditData.h"

#include "audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "persist/TextData.h"
#include "ui/MenuInput.h"

namespace tumbleberry {
namespace {

engine::GameObject* ObjectOf(engine::Component* c) { return c ? &c->gameObject() : nullptr; }

// A missing text counts as fully transparent, so Skip asks for the heading and showStudio then
// returns at once.
float AlphaOf(engine::Text* t) { return t ? t->color.a : 0; }

}  // namespace

// A null object is ignored, so callers can pass ObjectOf of an unset reference straight in.
void CreditData::FadeTo(engine::GameObject* o, float alpha, float duration) {
  if (!o) return;
  auto& tw = gameObject().runtime().tweens();
  // The last fade asked for wins: a skip may hide what it has just shown.
  tw.Kill(o);
  tw.Fade(o, alpha, duration).SetClock(engine::Clock::Real);
}

void CreditData::LoadCreditsData() { TextData::LoadLanguageFile(fileName, TextData::SavedLanguage(), data); }

// The text is loaded first because checkCurrentLength counts sections in it, and finished and
// lastSection depend on that count. Texts and logo start at alpha 0, ready for their first fade
// in.
void CreditData::Start() {
  LoadCreditsData();
  if (SoundManager::instance) SoundManager::instance->PlayBgm(SoundManager::instance->bgmMenu, false);
  for (engine::Text* t : {studioText.get(), titleText.get(), crewText.get()})
    if (t) {
      t->text.clear();
      t->color.a = 0;
    }
  if (engine::Text* crew = crewText.get()) crew->richText = true;
  if (engine::Text* caption = developText.get()) {
    caption->text = data.developtext;
    caption->color.a = 0;
  }
  if (engine::Image* logo = logoHolder.get()) {
    logo->sprite = QuillonLogo;
    logo->color.a = 0;
  }
  headingColor = FIRSTHEADING;
  if (engine::Text* heading = studioText.get()) heading->color = {FIRSTHEADING.r, FIRSTHEADING.g, FIRSTHEADING.b, 0};
  Screen::Start();
  checkCurrentLength();
  StartRoutine(showLogos());
  for (engine::Text* t : {developText.get(), titleText.get()})
    if (t) t->gameObject().SetActive(true);
  Invoke("InitTextComponent", 0.2f, [this] { InitTextComponent(); }, engine::Clock::Real);
}

// Runs 0.2 seconds after Start and puts the current language's font and outline on the four texts.
// Just the caption and the role also take the language's size; heading and name keep the sizes the
// scene gave them.
void CreditData::InitTextComponent() {
  TextData* td = TextData::instance;
  if (!td) return;
  for (engine::Text* t : {developText.get(), titleText.get(), studioText.get(), crewText.get()})
    if (t) {
      t->font = td->currentFont;
      t->outlineSize = td->GetBigTextOutlineSize() * TEXTSCALE;
    }
  for (engine::Text* t : {developText.get(), titleText.get()})
    if (t) t->fontSize = td->TextBigFontSize() * TEXTSCALE;
  // The loops above have just overwritten the role's font and size, so the last section's look has
  // to be put back.
  if (lastSection()) ReplaceFont();
}

// Must run again whenever studioNum or creditNum changes, since hideChecker and incrementCredit
// compare against these lengths. They are zeroed first, so a place past the end leaves 0 instead
// of the previous role's count.
void CreditData::checkCurrentLength() {
  studioLength = static_cast<int>(data.studiotext.size());
  creditLength = 0;
  crewLength = 0;
  if (finished()) return;
  const StudioJSON& studio = data.studiotext[static_cast<size_t>(studioNum)];
  creditLength = static_cast<int>(studio.credit.size());
  if (creditNum < creditLength) crewLength = static_cast<int>(studio.credit[static_cast<size_t>(creditNum)].text.size());
}

// Goes round once per logo. With the default times a round takes 1.9 seconds shown and 0.6 hidden,
// 2.5 in all. The first round ends by changing sprite and caption while both are faded out and
// setting logoDone; the second finds it set and moves on. A press during the first logo sets
// logoDone early, so that round becomes the last.
engine::Routine CreditData::showLogos() {
  for (;;) {
    FadeTo(ObjectOf(developText.get()), 1, fadeDur);
    showLogo();
    co_await engine::WaitSeconds(showDur + fadeDur, engine::Clock::Real);
    hideLogo(fadeDur);
    FadeTo(ObjectOf(developText.get()), 0, fadeDur);
    co_await engine::WaitSeconds(hideDur + fadeDur, engine::Clock::Real);
    if (engine::Image* logo = logoHolder.get()) logo->sprite = ParvelLogo;
    setText();
    if (logoDone) {
      // A credits text with no sections is finished from the start, so the screen closes after the
      // logos.
      if (finished())
        back();
      else
        StartRoutine(showCredits());
      if (engine::Text* caption = developText.get()) caption->gameObject().SetActive(false);
      co_return;
    }
    logoDone = true;
    isParvelLogo = true;
  }
}

// Shows a single line. The role fades in with its first name and the heading with its first role,
// and both stay up while the names below them change. hideChecker moves the place on before the
// second wait, but setText runs after it: 0.6 seconds against a 0.4 second fade, so the words
// change while invisible.
engine::Routine CreditData::showCredits() {
  isParvelLogo = false;
  FadeTo(ObjectOf(developText.get()), 0, fadeDur);
  showCrew();
  if (crewNum == 0) showTitle();
  if (creditNum == 0) showStudio();
  co_await engine::WaitSeconds(showDur + fadeDur, engine::Clock::Real);
  hideChecker();
  co_await engine::WaitSeconds(hideDur + fadeDur, engine::Clock::Real);
  if (engine::Text* caption = developText.get()) caption->gameObject().SetActive(false);
  setText();
  checkWhatToShow();
}

void CreditData::checkWhatToShow() {
  // Past the last line only the way back to the menu is left.
  if (!finished()) StartRoutine(showCredits());
  skipped = false;
}

// Hides what ends with this line, then moves on. For a role with three names the title goes at
// crewNum 2, and the heading goes too if that was the section's last role. The tests need the old
// place, so incrementCredit comes last. A role with no names passes as well, since 0 >= -1.
void CreditData::hideChecker() {
  hideCrew();
  if (crewNum >= crewLength - 1) {
    hideTitle();
    if (creditNum >= creditLength - 1) hideStudio();
  }
  incrementCredit();
}

// Counts like an odometer: name, then role, then section. With two names in the role and three
// roles in the section, role 0 name 1 is followed by role 1 name 0, and role 2 name 1 by the next
// section's start. Past the last section the lengths are left alone and the screen closes half a
// second later.
void CreditData::incrementCredit() {
  if (++crewNum < crewLength) return;
  crewNum = 0;
  if (++creditNum >= creditLength) {
    ++studioNum;
    creditNum = 0;
    // Shown when the next section's heading fades in, so the old one fades out as it was.
    headingColor = LATERHEADING;
  }
  if (!finished()) {
    checkCurrentLength();
    return;
  }
  skipped = false;
  engine::Log("THE END");
  Invoke("back", 0.5f, [this] { back(); }, engine::Clock::Real);
}

// Tolerates a section without roles or a role without names by showing empty text. The caption
// takes the publisher text here, which is how it changes between the two logos.
void CreditData::setText() {
  if (finished()) return;
  const StudioJSON& studio = data.studiotext[static_cast<size_t>(studioNum)];
  const CreditJSON* credit =
      creditNum >= 0 && creditNum < static_cast<int>(studio.credit.size()) ? &studio.credit[static_cast<size_t>(creditNum)] : nullptr;
  std::string line;
  if (credit && crewNum >= 0 && crewNum < static_cast<int>(credit->text.size())) line = credit->text[static_cast<size_t>(crewNum)];
  if (engine::Text* t = studioText.get()) t->text = studio.studio;
  if (engine::Text* t = titleText.get()) t->text = credit ? credit->title : "";
  if (engine::Text* t = crewText.get()) t->text = line;
  if (engine::Text* t = developText.get()) t->text = data.publishtext;
  engine::LogDiagnostic("credits " + std::to_string(studioNum) + " " + std::to_string(creditNum) + " " +
                        std::to_string(crewNum) + ": " + line);
  // A role titled like the last section's heading gets the same look, even in an earlier section.
  bool lastHeading = credit && !data.studiotext.empty() && credit->title == data.studiotext.back().studio;
  if (lastSection() || lastHeading) ReplaceFont();
}

void CreditData::ReplaceFont() {
  engine::Text* t = titleText.get();
  if (!t) return;
  // The last section's role is the team's own name, set in the Latin face in every language.
  if (TextData::instance) t->font = TextData::instance->normal;
  // At TEXTSCALE 0.3 this gives a size of 60 and an outline of 6.
  t->fontSize = 200 * TEXTSCALE;
  t->outlineSize = 20 * TEXTSCALE;
}

void CreditData::CheckReplaceFont() {
  if (lastSection()) ReplaceFont();
}

void CreditData::showLogo() { FadeTo(ObjectOf(logoHolder.get()), 1, fadeDur); }

void CreditData::hideLogo(float fadingDur) { FadeTo(ObjectOf(logoHolder.get()), 0, fadingDur); }

void CreditData::showStudio() {
  engine::Text* t = studioText.get();
  if (!t) return;
  // A heading still on screen keeps its colour; a new one comes in with the section's.
  if (t->color.a <= 0) t->color = {headingColor.r, headingColor.g, headingColor.b, 0};
  FadeTo(ObjectOf(t), 1, fadeDur);
}

// Repeats FadeTo's steps because it needs the completion call. By the time the fade ends
// hideChecker has moved the place on, so CheckReplaceFont looks at the section to come.
void CreditData::hideStudio() {
  engine::GameObject* heading = ObjectOf(studioText.get());
  if (!heading) return;
  auto& tw = gameObject().runtime().tweens();
  tw.Kill(heading);
  tw.Fade(heading, 0, fadeDur).SetClock(engine::Clock::Real).OnComplete([this] { CheckReplaceFont(); });
}

void CreditData::showTitle() { FadeTo(ObjectOf(titleText.get()), 1, fadeDur); }

void CreditData::hideTitle() { FadeTo(ObjectOf(titleText.get()), 0, fadeDur); }

// The line counts as shown from the start of its fade, so a press during the fade in passes over
// it.
void CreditData::showCrew() {
  lineShown_ = true;
  FadeTo(ObjectOf(crewText.get()), 1, fadeDur);
}

void CreditData::hideCrew() {
  lineShown_ = false;
  FadeTo(ObjectOf(crewText.get()), 0, fadeDur);
}

void CreditData::changeLogo() {
  if (engine::Image* logo = logoHolder.get()) logo->sprite = ParvelLogo;
}

// Pause is tested first and leaves at once. Confirm, back and a touch that began this frame all
// mean skip.
void CreditData::Update() {
  if (!isActive || closing_) return;
  if (Controller::AnyControlButtonDown(Controller::PAUSE)) {
    back();
    return;
  }
  MenuInput in = MenuInput::FromControllers();
  bool tapped = false;
  if (engine::Input::HasCurrent())
    for (const engine::Touch& t : engine::Input::Current().touches()) tapped |= t.phase == engine::Touch::Began;
  if (in.confirm || in.back || tapped) OnSkipClick();
}

void CreditData::OnSkipClick() {
  if (!isActive || closing_) return;
  // In the last section a press leaves instead of skipping. Clearing isActive makes Update and
  // further clicks return during the half second before back runs.
  if (lastSection()) {
    isActive = false;
    Invoke("back", 0.5f, [this] { back(); }, engine::Clock::Real);
    return;
  }
  if (skipped || isSliding()) return;
  // During the first logo a press just marks the logos as done; showLogos keeps running and goes
  // on to the credits at the end of its round. A later press reaches Skip.
  if (!logoDone) {
    logoDone = true;
    Invoke("setText", 0.01f, [this] { setText(); }, engine::Clock::Real);
    if (engine::Image* logo = logoHolder.get()) logo->sprite = ParvelLogo;
    isParvelLogo = true;
    return;
  }
  Skip();
}

// Cuts the current line short. The routines are stopped before a new one is started, or two would
// move the place at once. The new text is set after 0.01 seconds and the chain restarts after 0.1,
// so showCredits fades in the right words. Until checkWhatToShow clears skipped, more presses are
// ignored.
void CreditData::Skip() {
  skipped = true;
  menu.isSliding = true;
  Invoke("StopSliding", MenuList::VALUETIME, [this] { StopSliding(); }, engine::Clock::Real);
  StopAllRoutines();
  hideLogo(fadeDur / 2);
  FadeTo(ObjectOf(developText.get()), 1, fadeDur);
  Invoke("changeLogo", 1.1f, [this] { changeLogo(); }, engine::Clock::Real);
  // Comes before hideChecker, whose hideStudio must win when this line ends the section.
  if (AlphaOf(studioText.get()) <= 0) showStudio();
  // A press between two lines, or on a logo, brings on the next line rather
  // than passing over one that has not been shown.
  if (lineShown_) hideChecker();
  isParvelLogo = false;
  Invoke("setText", 0.01f, [this] { setText(); }, engine::Clock::Real);
  Invoke("checkWhatToShow", 0.1f, [this] { checkWhatToShow(); }, engine::Clock::Real);
  if (engine::Text* caption = developText.get()) caption->gameObject().SetActive(false);
  if (lastSection()) ReplaceFont();
}

// Pause and the delayed calls can both arrive here; closing_ lets the first one close the screen
// and drops the rest.
void CreditData::back() {
  if (closing_) return;
  closing_ = true;
  Screen::Close("MainMenu", 0);
}

}  // namespace tumbleberry
