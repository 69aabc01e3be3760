/*
 * Builds the parts that set-up screens share, and gives them helpers for fading and for stars.
 * BuildCanvas has to run first, because Heading and HintRibbon hang their objects under the canvas
 * it returns. HintRibbon ties three parts together: its texts go to BlackRibbon, its pad buttons
 * to PadGlyphs and its callbacks to the screen's TapTargets. The fades read the starting value
 * through Alpha, write through SetAlpha and run on the real clock.
 */
#include "screens/setup/SetupLook.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/core/Tintable.h"
#include "persist/TextData.h"
#include "screens/setup/PadGlyphs.h"
#include "screens/setup/TapTargets.h"
#include "ui/BlackRibbon.h"
#include "ui/IconButton.h"
#include "ui/Star.h"
#include "ui/Tint.h"
#include "ui/UiBuild.h"

namespace tumbleberry::setup {

engine::GameObject* BuildCanvas(engine::Runtime& rt, bool parallax) {
  engine::GameObject* cam = rt.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>().backgroundColor = {0.09f, 0.04f, 0.14f, 1};
  engine::GameObject* canvas = rt.CreateObject("Canvas");
  canvas->AddComponent<engine::RectTransform>().sizeDelta = engine::Canvas::kReferenceSize;
  canvas->AddComponent<engine::Canvas>();
  if (parallax)
    for (int i = 0; i < 3; ++i)
      ui::Image("Parallax" + std::to_string(i), canvas, {0, 0}, {2880, 1080}, "front_bg_" + std::to_string(i));
  return canvas;
}

engine::Text& Label(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                    const std::string& text, float fontSize) {
  engine::Text& t = ui::Text(name, parent, at, size, fontSize, true);
  t.text = text;
  if (TextData* td = TextData::instance) t.rightToLeft = td->IsArabText();
  return t;
}

engine::Text& LatinLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                         const std::string& text, float fontSize) {
  // Label sets the direction from the language, so the overrides must come after it.
  engine::Text& t = Label(name, parent, at, size, text, fontSize);
  t.rightToLeft = false;
  if (TextData* td = TextData::instance) t.font = td->normal;
  return t;
}

engine::Text& Heading(engine::GameObject* canvas, const std::string& text) {
  ui::Image("Heading", canvas, {0, 452}, {760, 130}, "menu_heading");
  // The text becomes a child of the plate, so a caller that moves the returned text's parent moves
  // the whole heading.
  return Label("HeadingText", canvas->transform().Find("Heading"), {0, 4}, {700, 110}, text, 60);
}

std::string Entry(const std::vector<std::string>& list, size_t i, const std::string& fallback) {
  // An index past the end and an empty entry are treated alike: both give the fallback.
  return i < list.size() && !list[i].empty() ? list[i] : fallback;
}

engine::GameObject* HintRibbon(engine::GameObject* canvas, TapTargets& taps, std::function<void()> onConfirm,
                               std::function<void()> onBack, bool showLR) {
  engine::Image& strip = ui::Image("BlackRibbon", canvas, {0, -498}, {1920, 84}, "ui_ribbon");
  engine::GameObject* ribbon = &strip.gameObject();
  auto& br = ribbon->AddComponent<BlackRibbon>();
  br.showLR = showLR;
  // Stands in for the button list when there is no TextData; it is a named local because `button`
  // is a reference and needs something that lives as long as the function.
  const std::vector<std::string> none;
  const std::vector<std::string>& button = TextData::instance ? TextData::instance->data.button : none;
  // Keyboard set 1's confirm and back keys; beside them, while a pad is in, the pad's.
  struct Hint {
    const char* name;
    const char* icon;
    float x;
    std::string text;
  };
  std::vector<Hint> hints = {{"Confirm", "ui_ribbon_key_0", 330, Entry(button, 0, "CONFIRM")},
                             {"Back", "ui_ribbon_key_1", 700, Entry(button, 1, "BACK")}};
  // Goes in front of the other two, and takes entry 3 of the button list, not 2.
  if (showLR) hints.insert(hints.begin(), {"Change", "ui_value_arrow_left", -60, Entry(button, 3, "CHANGE")});
  auto& pads = ribbon->AddComponent<PadGlyphs>();
  // The text starts just right of its key, or of the pad button beside it.
  pads.textXKeysOnly = 20;
  // 56 more than textXKeysOnly, which is the width of one icon.
  pads.textXWithPad = 76;
  for (const Hint& h : hints) {
    // The change hint has two arrows, the second standing where the other hints have their pad
    // button. Its text therefore starts at textXWithPad from the outset, and it is not handed to
    // PadGlyphs.
    bool pair = showLR && std::string(h.name) == "Change";
    engine::GameObject* hint = ui::Object(h.name, ribbon, {h.x, 0}, {340, 80});
    ui::Image("Icon", hint, {-140, 0}, {56, 56}, h.icon);
    if (pair) ui::Image("Icon2", hint, {-84, 0}, {56, 56}, "ui_value_arrow_right");
    engine::Text& t = Label("Text", hint, {pair ? pads.textXWithPad : pads.textXKeysOnly, 0}, {240, 70}, h.text, 34);
    t.alignment = engine::TextAnchor::MiddleLeft;
    // The ribbon's words are in the story face on every screen that has one.
    if (TextData* td = TextData::instance) t.font = td->currentStoryFont;
    br.texts.emplace_back(&t);
    if (pair) continue;
    // PadGlyphs tells confirm from back by slot alone, so confirm must be 0 and back 1.
    size_t which = std::string(h.name) == "Confirm" ? 0 : 1;
    // Built visible, with the text still at its keys-only place; the first PadGlyphs update that
    // sees a new platform settles both.
    engine::GameObject* glyph = &ui::Image("Pad", hint, {-84, 0}, {56, 56}, "ui_icon_button_4").gameObject();
    glyph->AddComponent<IconButton>().UseStandardArt();
    pads.glyphs[which] = glyph;
    pads.texts[which] = &t.gameObject();
  }
  // The hints are found by the names given in the list above, so the two must stay the same. The
  // tap size is half the hint's 340 by 80, and an empty callback leaves its hint without a tap
  // target.
  if (onConfirm) taps.Add(ribbon->transform().Find("Confirm"), {170, 40}, std::move(onConfirm));
  if (onBack) taps.Add(ribbon->transform().Find("Back"), {170, 40}, std::move(onBack));
  return ribbon;
}

void SetAlpha(engine::GameObject* o, float alpha) {
  if (!o) return;
  SetAlphaOf(*o, alpha);
  // Children get the same absolute value, not a share of their own, so differences in alpha within
  // the tree are lost.
  for (engine::GameObject* child : o->transform().children()) SetAlpha(child, alpha);
}

float Alpha(engine::GameObject* o) {
  auto* t = o ? o->GetComponent<engine::Tintable>() : nullptr;
  return t ? t->GetColor().a : 1;
}

void Fade(engine::GameObject* o, float alpha, float duration, float delay) {
  if (!o) return;
  // The start value is read from the object itself at the time of the call, before the delay has
  // run, and counts as 1 if it has no tint. Each step then writes one value to the whole tree, so
  // children take on the object's alpha instead of fading from their own.
  o->runtime()
      .tweens()
      .Float(Alpha(o), alpha, duration, [o](float a) { SetAlpha(o, a); }, o)
      .SetDelay(delay)
      .SetClock(engine::Clock::Real);
}

void FadeIn(engine::GameObject* o, float duration, float delay) {
  if (!o) return;
  o->SetActive(true);
  // Must come before Fade, which takes the current alpha as its starting point.
  SetAlpha(o, 0);
  Fade(o, 1, duration, delay);
}

void DriftingStars(engine::Runtime& rt, int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* star = rt.CreateObject("Star");
    star->transform().localPosition = {engine::Random::Range(-48.f, 48.f), engine::Random::Range(-12.f, 13.f), 0};
    // One random size sets both scale and speed: 0.25 gives a speed of 0.75, and 0.6 gives 1.8.
    float size = engine::Random::Range(0.25f, 0.6f);
    star->transform().localScale = {size, size, 1};
    auto& sr = star->AddComponent<engine::SpriteRenderer>();
    sr.sprite = "vfx_34_0";
    sr.sortingLayerName = "Foreground";
    sr.color = {1, 1, 1, engine::Random::Range(0.4f, 0.9f)};
    // The smaller, the farther, the slower.
    star->AddComponent<Star>().speed = size * 3;
  }
}

void SpawnStar(engine::Runtime& rt) {
  float angle = static_cast<float>(engine::Random::Range(0, 359)) * 3.14159265f / 180.f;
  float duration = engine::Random::Range(0.4f, 0.8f);
  engine::GameObject* star = rt.CreateObject("Star");
  // Angle 0 puts the star at the top, (0, 28), and 90 degrees puts it at the left, (-28, 0).
  star->transform().localPosition = {-28 * std::sin(angle), 28 * std::cos(angle), 0};
  auto& sr = star->AddComponent<engine::SpriteRenderer>();
  sr.sprite = "vfx_34_0";
  // Over the planet backdrop, under the screen canvas.
  sr.sortingLayerName = "Foreground";
  // Move and scale share one duration and clock, so the star shrinks to nothing just as it reaches
  // the centre. The end of the scaling then destroys it; without that, stars would pile up as the
  // screen keeps spawning them.
  rt.tweens().Move(star, {0, 0, 0}, duration).SetEase(engine::Ease::Linear).SetClock(engine::Clock::Real);
  rt.tweens()
      .Scale(star, 0, duration)
      .SetEase(engine::Ease::Linear)
      .SetClock(engine::Clock::Real)
      .OnComplete([star] { star->runtime().Destroy(star); });
}

}  // namespace tumbleberry::setup
