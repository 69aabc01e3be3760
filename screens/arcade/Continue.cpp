/*
 * Counts down after a lost arcade fight and leads either back to the ladder or to the main menu.
 * Activate starts CountDown, which drops one digit in and lets the end of its fall call CountDown
 * again. Update listens meanwhile: confirming ends the chain and returns to "ArcadeEnemy", and
 * Back hurries the digit on. isActive is the shared switch, and once it is false no new digit
 * appears and no input counts.
 */
#include "screens/arcade/Continue.h"

#include "audio/SoundManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "persist/AchievementManager.h"
#include "persist/TextData.h"
#include "screens/arcade/ArcadeArt.h"
#include "screens/arcade/ContNumber.h"
#include "screens/setup/SetupLook.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

void PlaySfx(const std::string& clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(clip);
}

// An empty name when there is no sound manager or the list is too short.
std::string Voice(size_t i) {
  SoundManager* sm = SoundManager::instance;
  return sm && i < sm->sfxVoice.size() ? sm->sfxVoice[i] : "";
}

engine::Tween Drop(engine::GameObject* o, float y) {
  return o->runtime().tweens().LocalMoveY(o, y, 0.4f).SetEase(engine::Ease::OutQuad).SetClock(engine::Clock::Real);
}

}  // namespace

void Continue::Awake() {
  Screen::Awake();
  activateDelay = 1.4f;
}

void Continue::Start() {
  if (coverWhite) {
    // Kept on but transparent, ready for the flash that Update fades in.
    coverWhite->SetActive(true);
    setup::SetAlpha(coverWhite.get(), 0);
  }
  setup::SetAlpha(labelOver.get(), 0);
  Screen::Start();
  std::string voice = Voice(4);
  Invoke("VoiceContinue", 1, [voice] { PlaySfx(voice); }, engine::Clock::Real);
}

void Continue::Activate() {
  isActive = true;
  if (engine::GameObject* label = labelContinue.get())
    gameObject().runtime().tweens().LocalMoveX(label, 0, 0.4f).SetEase(engine::Ease::OutQuad)
        .SetClock(engine::Clock::Real);
  CountDown();
}

// Shows timeLeft and queues what follows. The check at the top also ends the chain: a digit still
// falling when the player confirms calls this once more, and nothing happens.
void Continue::CountDown() {
  if (!isActive || !numberPre) return;
  ContNumber* digit = numberPre(digitParent ? digitParent.get() : &gameObject());
  if (!digit) return;
  // Update's Back key acts on this newest digit, not on one still falling out.
  number = digit;
  engine::GameObject* o = &digit->gameObject();
  digit->SetSprite(timeLeft);
  o->transform().localPosition = {DIGITX, DIGITTOP, 0};
  PlaySfx(SoundManager::instance ? SoundManager::instance->sfxHover : "");
  Drop(o, 0);
  if (timeLeft > 0) {
    // Each digit stays a second: 0.4 s falling in, 0.2 s still, 0.4 s falling out.
    Drop(o, DIGITBOTTOM).SetDelay(0.6f).OnComplete([this, o] {
      o->runtime().Destroy(o);
      CountDown();
    });
    // Lowered after the picture is set, so the call made when this digit has gone shows the next
    // one.
    --timeLeft;
    return;
  }
  // Zero has been shown: from here confirming is too late, even while the digit is still on view.
  isActive = false;
  if (engine::GameObject* label = labelContinue.get()) Drop(label, 24 * UNIT).SetDelay(0.6f);
  Drop(o, DIGITBOTTOM).SetDelay(0.6f);
  if (engine::GameObject* over = labelOver.get()) {
    setup::Fade(over, 1, 1, 0.8f);
    std::string voice = Voice(5);
    Invoke("VoiceGameOver", 0.8f, [voice] { PlaySfx(voice); }, engine::Clock::Real);
  }
  Close("MainMenu", 3.4f);
}

void Continue::Update() {
  if (!isActive) return;
  if (Controller::AnyControlButtonDown(Controller::CONFIRM) || Controller::AnyControlButtonDown("pause")) {
    // Cleared first, so that neither the countdown nor a second press can queue another Close.
    isActive = false;
    if (SoundManager* sm = SoundManager::instance) sm->PlaySfx(sm->sfxReady);
    if (engine::GameObject* cover = coverWhite.get()) {
      auto& tweens = gameObject().runtime().tweens();
      tweens.Fade(cover, 1, 0.1f).SetClock(engine::Clock::Real).OnComplete([cover] {
        cover->runtime().tweens().Fade(cover, 0, 0.1f).SetDelay(0.1f).SetClock(engine::Clock::Real);
      });
    }
    Close("ArcadeEnemy", 1);
    if (AchievementManager::instance) AchievementManager::instance->ContinueIncrement();
    return;
  }
  ContNumber* digit = number.get();
  // Back works only once the digit has dropped under BACKBELOW, so each new digit has to come down
  // before it can be skipped.
  if (!digit || digit->transform().localPosition.y >= BACKBELOW) return;
  if (!Controller::AnyControlButtonDown(Controller::BACK)) return;
  engine::GameObject* o = &digit->gameObject();
  // Removes the digit's queued falls. Otherwise their completion would call CountDown as well as
  // the call below, and two countdowns would run.
  gameObject().runtime().tweens().Kill(o);
  Drop(o, DIGITBOTTOM).OnComplete([o] { o->runtime().Destroy(o); });
  CountDown();
}

void BuildContinue(engine::Runtime& rt) {
  engine::GameObject* canvas = setup::BuildCanvas(rt, false);
  auto& screen = canvas->AddComponent<Continue>();
  TextData* td = TextData::instance;
  const std::vector<std::string> none;
  const std::vector<std::string>& texts = td ? td->data.arcade : none;
  ui::Image("Backdrop", canvas, {0, 0}, {1920, 1080}, arcade_art::kContinueBg);

  // The label rests in the backdrop's softer centre light, left of the digit's spotlight.
  engine::GameObject* label = ui::Object("LabelContinue", canvas, {-35 * Continue::UNIT, 0}, {880, 200});
  ui::Image("Plate", label, {0, 0}, {880, 200}, arcade_art::kContinuePlate);
  setup::Label("Text", label, {0, 0}, {780, 150}, setup::Entry(texts, 1, "CONTINUE?"), 104);
  screen.labelContinue = label;
  screen.digitParent = ui::Object("Digits", canvas, {0, 0}, {1920, 1080});
  // Makes one digit per call; CountDown places it, and it is destroyed after its fall, except for
  // the zero.
  screen.numberPre = [](engine::GameObject* parent) {
    engine::Image& img = ui::Image("Number", parent, {0, 0}, {8 * Continue::UNIT, 10 * Continue::UNIT}, "");
    auto& n = img.gameObject().AddComponent<ContNumber>();
    // Pushed in order, as SetSprite uses the number itself as the index.
    for (int d = 0; d < 10; ++d) n.sprites.push_back(arcade_art::ContinueDigit(d));
    return &n;
  };

  engine::GameObject* over = &ui::Image("LabelOver", canvas, {0, 0}, {880, 200}, arcade_art::kGameOverPlate)
                                  .gameObject();
  engine::Text& overText = setup::Label("Text", over, {0, 0}, {780, 150}, setup::Entry(texts, 2, "GAME OVER"), 110);
  overText.color = {1, 0.35f, 0.35f, 1};
  screen.labelOver = over;
  // Built last so that the flash covers everything else.
  engine::Image& white = ui::Image("CoverWhite", canvas, {0, 0}, {1920, 1080}, arcade_art::kWhite);
  screen.coverWhite = &white.gameObject();
}

}  // namespace tumbleberry
