/*
 * Shows a logo and a pulsing prompt, then waits for a key to start a match. BuildStandInTitle adds
 * the prompt to the canvas from BuildLogoCanvas and attaches the component; its Update asks
 * prepareMatch to set up the match and then loads "Gameplay", through the screen transition if
 * there is one.
 */
#include "screens/front/StandInTitle.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"
#include "ui/ScreenTransititon.h"

namespace tumbleberry {

void StandInTitle::Start() {
  if (SoundManager::instance) SoundManager::instance->PlayBgm(SoundManager::instance->bgmMenu, false);
  if (ScreenTransititon::instance) ScreenTransititon::instance->Open();
}

void StandInTitle::Update() {
  // The prompt pulses like a title screen's.
  blink_ += engine::Time::unscaledDeltaTime();
  if (auto* prompt = gameObject().transform().Find("Prompt")) {
    // Alpha swings between 0.1 and 1, about once every 1.57 seconds (2 pi / 4), and keeps going
    // while the screen is leaving.
    if (auto* text = prompt->GetComponent<engine::Text>()) text->color.a = 0.55f + 0.45f * std::cos(blink_ * 4.f);
  }
  if (leaving_ || !engine::Input::HasCurrent()) return;
  engine::Input& in = engine::Input::Current();
  // Tested ahead of AnyKeyDown so that Escape quits instead of starting a match.
  if (in.GetKeyDown(engine::Key::Escape)) {
    gameObject().runtime().Quit();
    return;
  }
  // The order matters: prepareMatch is called only after a key went down and only if it was set.
  // When it returns false, leaving_ stays false and the next key tries again.
  if (!in.AnyKeyDown() || !prepareMatch || !prepareMatch()) return;
  leaving_ = true;
  if (SoundManager::instance) SoundManager::instance->PlaySfx(SoundManager::instance->sfxConfirm);
  // Show builds read the how-to-play board before a match, as the set-up screens will have them do.
  int type = Constant::EXPOMODE || Constant::DEMOMODE ? ScreenTransititon::HOWTO : ScreenTransititon::NORMAL;
  // Without a transition the scene still loads, but with no cover and so no how-to-play board.
  if (ScreenTransititon::instance)
    ScreenTransititon::instance->Close("Gameplay", 0.2f, type);
  else
    gameObject().runtime().scenes().LoadInBackground("Gameplay");
}

engine::GameObject* BuildLogoCanvas(engine::Runtime& rt) {
  engine::GameObject* cam = rt.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>().backgroundColor = {0.09f, 0.04f, 0.14f, 1};

  engine::GameObject* canvas = rt.CreateObject("Title");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  // BuildStandInTitle finds this child by the name "Logo" and uses the result unchecked, so the
  // two names must change together.
  engine::GameObject* logo = rt.CreateObject("Logo", canvas);
  logo->AddComponent<engine::RectTransform>().sizeDelta = {1300, 420};
  logo->AddComponent<engine::Image>().sprite = "title_logo";
  return canvas;
}

void BuildStandInTitle(engine::Runtime& rt) {
  engine::GameObject* canvas = BuildLogoCanvas(rt);
  canvas->transform().Find("Logo")->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 120});

  // Update looks the prompt up by this name each frame; under another name it would stop pulsing.
  engine::GameObject* prompt = rt.CreateObject("Prompt", canvas);
  auto& promptRect = prompt->AddComponent<engine::RectTransform>();
  promptRect.sizeDelta = {1600, 120};
  promptRect.SetAnchoredPosition({0, -260});
  auto& text = prompt->AddComponent<engine::Text>();
  TextData* td = TextData::instance;
  text.text = td && !td->data.title.empty() ? td->data.title : "PRESS ANY KEY";
  // Without text data the component keeps the font it was created with.
  text.font = td ? td->currentFont : text.font;
  text.rightToLeft = td && td->IsArabText();
  text.bold = true;
  text.fontSize = 72;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.outlineSize = 6;
  canvas->AddComponent<StandInTitle>();
}

}  // namespace tumbleberry
