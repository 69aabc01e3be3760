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
  float x = -900;
  for (int i = 0; i < 2; ++i) {
    ui::Image("Key " + std::to_string(i), strip, {x + 32, 0}, {56, 56}, kHints[i].key);
    ui::Image("Pad " + std::to_string(i), strip, {x + 96, 0}, {56, 56}, kHints[i].pad);
    engine::Text& t = ui::Text("Hint " + std::to_string(i), strip, {x + 310, 0}, {360, 70}, 34, true);
    t.alignment = engine::TextAnchor::MiddleLeft;
    t.gameObject().AddComponent<TextComponent>();
    ribbon.texts.emplace_back(&t);
    x += 560;
  }
  ribbon.RefreshRibbon();
  return ribbon;
}

}  // namespace tumbleberry
