#include <string>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "screens/front/FrontBackdrop.h"
#include "screens/options/SelectLanguage.h"
#include "ui/UiArrow.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

using engine::GameObject;
using engine::Vec2;

// Canvas pixels per unit of the names' holder: the flips and the arrows'
// swing are measured in these units.
constexpr float kUnit = 40;
// Texts sized in the text layer's big sizes (150-200) are shown at a third.
constexpr float kTextScale = 1.f / 3;

GameObject* Holder(const char* name, GameObject* parent, Vec2 at, float scale) {
  GameObject* h = ui::Object(name, parent, at, {0, 0});
  h->transform().localScale = {scale, scale, 1};
  return h;
}

void BuildLanguages(SelectLanguage& screen, GameObject* canvas) {
  ui::Image("LanguagePanel", canvas, {0, -20}, {800, 240}, "language_panel");
  GameObject* names = Holder("Languages", canvas, {0, -20}, kUnit);
  for (size_t i = 0; i < SelectLanguage::languageID.size(); ++i) {
    std::string code = SelectLanguage::languageID[i];
    auto& name = ui::Image("Language_" + code, names, {SelectLanguage::PARKED_X, 0}, Vec2{640, 150} * (1 / kUnit),
                           "ui_language_" + code);
    name.gameObject().SetActive(false);
    screen.LanguageValues[i] = &name.gameObject();
  }
  for (int side = 0; side < 2; ++side) {
    float x = (side == 0 ? -470.f : 470.f) / kUnit;
    auto& arrow = ui::Image(side == 0 ? "ArrowLeft" : "ArrowRight", names, {x, 0}, Vec2{84, 84} * (1 / kUnit),
                            "ui_value_arrow_left");
    // One picture, mirrored for the right; UiArrow swings the way the x scale points.
    arrow.transform().localScale.x = side == 0 ? 1.f : -1.f;
    arrow.gameObject().AddComponent<UiArrow>();
    screen.arrows[static_cast<size_t>(side)] = &arrow.gameObject();
  }
}

void BuildCaption(SelectLanguage& screen, GameObject* canvas) {
  ui::Image("CaptionPlate", canvas, {0, 250}, {760, 130}, "menu_heading");
  auto& caption = ui::Text("TextLanguage", Holder("Caption", canvas, {0, 254}, kTextScale), {}, {2100, 330}, 200, true);
  screen.languageText = &caption;
}

void BuildRibbon(SelectLanguage& screen, GameObject* canvas) {
  ui::Image("Ribbon", canvas, {0, -498}, {1920, 84}, "ui_ribbon");
  // The confirm button of the pads in use, or of the keyboard (platform 3).
  int platform = 3;
  if (GameData* gd = GameData::instance)
    for (auto& c : gd->controllers)
      if (c && c->id > 1) platform = gd->platform;
  ui::Image("ConfirmButton", canvas, {620, -498}, {64, 64}, "ui_icon_button_" + std::to_string(platform + 4));
  auto& hint = ui::Text("TextConfirm", canvas, {760, -498}, {220, 70}, 40, true);
  hint.alignment = engine::TextAnchor::MiddleLeft;
  hint.outlineSize = 4;
  screen.confirmText = &hint;
}

}  // namespace

void BuildSelectLanguageScene(engine::Runtime& rt) {
  GameObject* canvas = BuildFrontBackdrop(rt, "SelectLanguage");
  auto& screen = canvas->AddComponent<SelectLanguage>();
  BuildCaption(screen, canvas);
  BuildLanguages(screen, canvas);
  BuildRibbon(screen, canvas);
  auto& flash = ui::Image("WhiteFlash", canvas, {0, 0}, {1920, 1080}, "ui_white");
  flash.color.a = 0;
  screen.whiteFlash = &flash.gameObject();
}

}  // namespace tumbleberry
