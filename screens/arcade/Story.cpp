/*
 * Types out a list of texts character by character, and lets a press finish the current text or go
 * on to the next. Start picks the texts by the first player's fighter and prepares the picture;
 * Activate loads the first text and sets the arrow and the picture moving. After that FixedUpdate
 * does the typing and Update handles the presses. Both work on curChar, where a value above the
 * length of the story means that the whole text is on screen.
 */
#include "screens/arcade/Story.h"

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "persist/TextData.h"
#include "screens/arcade/ArcadeArt.h"
#include "screens/arcade/StoryImage.h"
#include "screens/setup/SetupLook.h"
#include "ui/UiBuild.h"
#include "ui/Utf8Text.h"

namespace tumbleberry {
namespace {

engine::Text* TextOf(engine::ObjectRef& o) { return o ? o->GetComponent<engine::Text>() : nullptr; }

}  // namespace

void Story::Awake() {
  Screen::Awake();
  // Set after Screen::Awake, so nothing the base does there can overwrite it.
  activateDelay = 1.4f;
}

void Story::Start() {
  Screen::Start();
  TextData* td = TextData::instance;
  for (engine::ObjectRef* o : {&textChara[0], &textChara[1], &textStory})
    if (engine::Text* t = TextOf(*o)) {
      t->text.clear();
      if (td) t->font = td->currentStoryFont;
    }
  if (arrow) arrow->SetActive(false);
  GameData* gd = GameData::instance;
  // Fighter 0 is used when there is no game data, the first player's list is empty or its first
  // entry is null.
  charId = gd && !gd->players[0].empty() && gd->players[0][0] ? gd->players[0][0]->charId : 0;
  textList.clear();
  // An id outside the table leaves textList empty, and the first LoadNextText then closes the
  // screen at once.
  if (td && charId >= 0 && charId < static_cast<int>(td->data.epilogue.size()))
    textList = td->data.epilogue[static_cast<size_t>(charId)].texts;
  if (SoundManager* sm = SoundManager::instance) sm->PlayBgm(sm->bgmStoryEpilogue, false);
  if (StoryImage* img = storyImage.get()) {
    img->Init(type, charId);
    // The fighter stays transparent until Activate calls Animate, which fades him in.
    setup::SetAlpha(img->frontObj.get(), 0);
  }
  for (auto& m : mugShot)
    if (m) m->SetActive(false);
}

void Story::Activate() {
  InitText();
  isActive = true;
  LoadNextText();
  if (engine::GameObject* a = arrow.get()) {
    a->SetActive(true);
    float y = a->transform().localPosition.y;
    // The arrow bobs 0.5 * 40 = 20 pixels down and back up for as long as the tween runs.
    gameObject().runtime().tweens().LocalMoveY(a, y - 0.5f * StoryImage::UNIT, 0.18f).SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo).SetClock(engine::Clock::Real);
  }
  if (StoryImage* img = storyImage.get()) img->Animate();
}

void Story::InitText() {
  TextData* td = TextData::instance;
  if (!td) return;
  float outline = static_cast<float>(td->CustomTxtSize(14, 9, 10, 7, 14, 7)) / 3.f;
  for (engine::ObjectRef* o : {&textChara[0], &textChara[1], &textStory})
    if (engine::Text* t = TextOf(*o)) {
      t->shadowColor.a = 0;
      t->outlineSize = outline;
    }
}

// storyIdx starts at -1, so the first call from Activate lands on text 0. Resetting curChar and
// counter restarts the typing in FixedUpdate.
void Story::LoadNextText() {
  ++storyIdx;
  if (storyIdx >= static_cast<int>(textList.size())) {
    Close("MainMenu", 0.4f);
    return;
  }
  curChar = 0;
  counter = 0;
  // Without this the previous text would stay visible until the next typing step overwrites it.
  if (engine::Text* t = TextOf(textStory)) t->text.clear();
  story = textList[static_cast<size_t>(storyIdx)];
}

// Presses are read every frame, so none is lost between two fixed steps or
// counted twice by two steps of one frame.
void Story::Update() {
  if (!isActive || isSliding) return;
  if (!engine::Input::HasCurrent() || !engine::Input::Current().AnyKeyDown()) return;
  isSliding = true;
  // Further presses are ignored until this runs. The real clock keeps the pause the same length
  // whatever the speed of game time.
  Invoke("StopSliding", PRESSPAUSE, [this] { StopSliding(); }, engine::Clock::Real);
  int length = utf8::Length(story);
  // Typing ends at length + 1, not at length, because FixedUpdate shows curChar characters and
  // then adds one. For a text of 3 characters, a press at curChar 3 still completes it, and a
  // press at 4 goes on.
  if (curChar > length) {
    LoadNextText();
    return;
  }
  // This one value both stops the typing in FixedUpdate and makes the next accepted press load the
  // next text.
  curChar = length + 1;
  if (engine::Text* t = TextOf(textStory)) t->text = story;
}

void Story::FixedUpdate() {
  if (!isActive) return;
  int length = utf8::Length(story);
  if (curChar > length) return;
  // Two steps are let pass for each one that types, so a text of 10 characters, with prefixes 0 to
  // 10, takes 11 * 3 = 33 fixed steps.
  if (counter < 2) {
    ++counter;
    return;
  }
  counter = 0;
  if (engine::Text* t = TextOf(textStory)) {
    // Prefix turns the character count into a byte count for substr, so a character of several
    // bytes is not cut in half.
    t->text = story.substr(0, utf8::Prefix(story, curChar));
    if (TextData::instance && TextData::instance->IsArabText()) t->alignment = engine::TextAnchor::UpperRight;
  }
  ++curChar;
}

void BuildStory(engine::Runtime& rt) {
  engine::GameObject* canvas = setup::BuildCanvas(rt, false);
  auto& screen = canvas->AddComponent<Story>();
  engine::GameObject* pic = ui::Object("StoryImage", canvas, {0, 0}, {1920, 1080});
  auto& img = pic->AddComponent<StoryImage>();
  // The position in both lists is the fighter id that StoryImage::Init looks up, so the order
  // matters.
  for (int i = 0; i < 11; ++i) {
    img.epilogueBg.push_back(arcade_art::StoryBg(i));
    img.epilogueFront.push_back(arcade_art::StoryFront(i));
  }
  // 48 * 40 by 27 * 40 is 1920 by 1080, the full size of the parent object.
  img.sr = &ui::Image("Background", pic, {0, 0}, {48 * StoryImage::UNIT, 27 * StoryImage::UNIT}, "").gameObject();
  img.frontObj =
      &ui::Image("Front", pic, {0, 0}, {22 * StoryImage::UNIT, 24 * StoryImage::UNIT}, "").gameObject();
  screen.storyImage = &img;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* m = &ui::Image("MugShot" + std::to_string(i), canvas, {i ? 600.f : -600.f, 0}, {600, 600}, "")
                                 .gameObject();
    screen.mugShot[static_cast<size_t>(i)] = m;
  }
  engine::GameObject* panel =
      &ui::Image("TextPanel", canvas, {0, -400}, {1920, 280}, arcade_art::kStoryTextPanel).gameObject();
  for (int i = 0; i < 2; ++i)
    screen.textChara[static_cast<size_t>(i)] =
        &setup::Label("Speaker" + std::to_string(i), panel, {i ? 560.f : -560.f, 110}, {600, 60}, "", 40)
             .gameObject();
  // Top-aligned, so the first line stays put when the typing wraps to a second.
  engine::Text& text = setup::Label("StoryText", panel, {0, -24}, {1640, 190}, "", 46);
  text.alignment = engine::TextAnchor::UpperLeft;
  screen.textStory = &text.gameObject();
  screen.arrow = &ui::Image("Arrow", panel, {880, -90}, {56, 56}, arcade_art::kStoryArrow).gameObject();
  // The arrow picture points right; the "more" arrow points down.
  screen.arrow->transform().localRotation = -90;
}

}  // namespace tumbleberry
