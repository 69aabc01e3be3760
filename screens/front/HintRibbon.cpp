#include "screens/front/HintRibbon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "persist/TextComponent.h"
#include "screens/setup/PadGlyphs.h"
#include "ui/BlackRibbon.h"
#include "ui/IconButton.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

constexpr float kY = -498;
// Each hint starts at kFirstX + i * kStep: its key, its pad button, then its word.
constexpr float kFirstX = -900;
constexpr float kStep = 560;
constexpr float kKeyX = 32;
constexpr float kPadX = 96;
constexpr float kTextX = 310;
constexpr float kTextWidth = 360;
constexpr float kIconSize = 56;
// Keyboard set 1's confirm and back keys.
constexpr const char* kHintKeys[] = {"ui_ribbon_key_0", "ui_ribbon_key_1"};

}  // namespace

BlackRibbon& BuildHintRibbon(engine::GameObject* canvas) {
  engine::GameObject* strip = &ui::Image("Ribbon", canvas, {0, kY}, {1920, 84}, "ui_ribbon").gameObject();
  auto& ribbon = strip->AddComponent<BlackRibbon>();
  // The pad buttons show only while a pad is in, in its family's look; the
  // words then close up to the keys.
  auto& pads = strip->AddComponent<PadGlyphs>();
  pads.textXWithPad = kTextX;
  pads.textXKeysOnly = kTextX - (kPadX - kKeyX);
  for (size_t i = 0; i < 2; ++i) {
    std::string n = std::to_string(i);
    float x = kFirstX + kStep * static_cast<float>(i);
    engine::GameObject* hint = ui::Object("Hint area " + n, strip, {x, 0}, {kStep, 84});
    ui::Image("Key " + n, hint, {kKeyX, 0}, {kIconSize, kIconSize}, kHintKeys[i]);
    engine::GameObject* glyph =
        &ui::Image("Pad " + n, hint, {kPadX, 0}, {kIconSize, kIconSize}, "ui_icon_button_4").gameObject();
    glyph->AddComponent<IconButton>().UseStandardArt();
    engine::Text& t = ui::Text("Hint " + n, hint, {kTextX, 0}, {kTextWidth, 70}, 34, true);
    t.alignment = engine::TextAnchor::MiddleLeft;
    t.gameObject().AddComponent<TextComponent>();
    ribbon.texts.emplace_back(&t);
    pads.glyphs[i] = glyph;
    pads.texts[i] = &t.gameObject();
  }
  ribbon.RefreshRibbon();
  return ribbon;
}

RibbonHintArea HintArea(int hint) {
  float x = kFirstX + kStep * static_cast<float>(hint);
  float left = x + kKeyX - kIconSize * 0.5f;
  float right = x + kTextX + kTextWidth * 0.5f;
  return {{(left + right) * 0.5f, kY}, {(right - left) * 0.5f, 42}};
}

}  // namespace tumbleberry
