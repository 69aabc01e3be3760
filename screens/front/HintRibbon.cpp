#include "screens/front/HintRibbon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "persist/TextComponent.h"
#include "ui/BlackRibbon.h"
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
// The keyboard key of set 1 and the pad's face button for each hint.
struct Hint {
  const char* key;
  const char* pad;
};
constexpr Hint kHints[] = {{"ui_ribbon_key_0", "ui_icon_button_4"}, {"ui_ribbon_key_1", "ui_icon_button_8"}};

}  // namespace

BlackRibbon& BuildHintRibbon(engine::GameObject* canvas) {
  engine::GameObject* strip = &ui::Image("Ribbon", canvas, {0, kY}, {1920, 84}, "ui_ribbon").gameObject();
  auto& ribbon = strip->AddComponent<BlackRibbon>();
  for (int i = 0; i < 2; ++i) {
    float x = kFirstX + kStep * static_cast<float>(i);
    ui::Image("Key " + std::to_string(i), strip, {x + kKeyX, 0}, {kIconSize, kIconSize}, kHints[i].key);
    ui::Image("Pad " + std::to_string(i), strip, {x + kPadX, 0}, {kIconSize, kIconSize}, kHints[i].pad);
    engine::Text& t = ui::Text("Hint " + std::to_string(i), strip, {x + kTextX, 0}, {kTextWidth, 70}, 34, true);
    t.alignment = engine::TextAnchor::MiddleLeft;
    t.gameObject().AddComponent<TextComponent>();
    ribbon.texts.emplace_back(&t);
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
