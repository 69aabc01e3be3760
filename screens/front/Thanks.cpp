/*
 * Shows a picture with a message and a prompt, speaks a voice line after a delay, and closes to
 * "Title" on a key press. Input counts only once the base Screen has made it active, so a key
 * pressed too early does not skip the picture.
 */
#include "screens/front/Thanks.h"

#include "audio/SoundManager.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"
#include "screens/front/FrontBackdrop.h"
#include "ui/UiBuild.h"

namespace tumbleberry {

void Thanks::Awake() {
  Screen::Awake();
  activateDelay = ACTIVATEDELAY;
}

void Thanks::Start() {
  Screen::Start();
  // Voice 3 needs a list of at least four clips; with fewer the screen stays silent.
  if (SoundManager* sm = SoundManager::instance)
    if (VOICE < static_cast<int>(sm->sfxVoice.size())) sm->PlayDelayedSfx(sm->sfxVoice[VOICE], VOICEDELAY);
}

void Thanks::Update() {
  if (!isActive || !engine::Input::HasCurrent() || !engine::Input::Current().AnyKeyDown()) return;
  Close("Title", 0.4f);
}

void BuildThanksScene(engine::Runtime& rt) {
  engine::GameObject* canvas = BuildFrontBackdrop(rt, "ThanksCanvas");
  ui::Image("Picture", canvas, {0, 0}, {1920, 1080}, "thanks_picture");
  TextData* td = TextData::instance;
  // The picture leaves its top 200 pixels for the message and a dark band at the bottom for the prompt.
  engine::Text& message = ui::Text("Message", canvas, {0, 430}, {1800, 160}, 96, true);
  // Covers y from -535 to -455, just above the picture's lower edge at -540.
  engine::Text& prompt = ui::Text("Prompt", canvas, {0, -495}, {1800, 80}, 44, true);
  // Without text data both lines stay blank, yet the screen can still be closed.
  if (td) {
    message.text = td->data.front.thanks;
    prompt.text = td->data.title;
    message.rightToLeft = prompt.rightToLeft = td->IsArabText();
  }
  message.color = {1, 0.93f, 0.35f, 1};
  canvas->AddComponent<Thanks>();
}

}  // namespace tumbleberry
