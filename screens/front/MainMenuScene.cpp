/*
 * Assembles the main menu and hands its parts to the MainMenu component, which animates them
 * later. Camera and pictures stand in the world, while curtain, heading, buttons and flash hang on
 * the canvas. Item number i ties together a picture, a button, its animator and its label, so the
 * loops must fill these arrays in the same order.
 */
#include "screens/front/MainMenuScene.h"

#include "engine/core/Runtime.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "persist/TextComponent.h"
#include "persist/TextData.h"
#include "screens/front/PanningBackdrop.h"
#include "screens/front/HintRibbon.h"
#include "screens/front/MainMenu.h"
#include "ui/UiAnimator.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

constexpr float kPx = MainMenu::PIXELS;
// Buttons rest a little right of the chosen one, which steps out to the left.
constexpr float kButtonRestX = 16;
// Button i sits at 290 - 138 * i, so the last one is at -400; buttons 132 high leave 6 pixels
// between them.
constexpr float kTopButtonY = 290;
constexpr float kButtonGap = 138;
// The label sits on the button's plate right of its picture medallion.
constexpr engine::Vec2 kLabelAt{55, 0};
constexpr engine::Vec2 kLabelSize{470, 110};

// Entries 0 to 5 are the item labels and entry 6, MainMenu::ITEMS, is the heading. A short list or
// absent text data gives an empty string.
std::string MenuText(size_t i) {
  const TextData* td = TextData::instance;
  return td && i < td->data.mainmenu.size() ? td->data.mainmenu[i] : std::string();
}

}  // namespace

void BuildMainMenuScene(engine::Runtime& rt) {
  engine::GameObject* cam = BuildPanningBackdrop(rt);

  engine::GameObject* canvas = rt.CreateObject("MainMenu");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  MainMenu& menu = canvas->AddComponent<MainMenu>();
  menu.parallaxCamera = cam;
  // The camera starts at item 0's stop, so the first highlight causes no visible pan.
  cam->transform().localPosition.x = menu.xParallaxPos[0];

  for (int i = 0; i < MainMenu::ITEMS; ++i) {
    engine::GameObject* v = rt.CreateObject("Vignette " + std::to_string(i));
    auto& sr = v->AddComponent<engine::SpriteRenderer>();
    sr.sprite = "menu_vignette_" + std::to_string(i);
    // Above the backdrop layers, which use -100 to -98. Alpha stays 0 until MainMenu::menuParallax
    // fades the picture in.
    sr.sortingOrder = -50;
    sr.color.a = 0;
    // Left of the curtain when the camera stops at this item.
    v->transform().localPosition = {menu.xParallaxPos[static_cast<size_t>(i)] - 9.5f, 0.4f, 0};
    menu.vignettes[static_cast<size_t>(i)] = v;
  }

  // Waits at 1440 pixels, to the right of its resting place at 14.5 * 40 = 580, until
  // MainMenu::EnterScreen moves it.
  engine::GameObject* curtain = ui::Object("SideCurtain", canvas, {36 * kPx, 0}, {840, 1080});
  curtain->AddComponent<engine::Image>().sprite = "menu_side_curtain";
  menu.sideCurtain = curtain;

  engine::GameObject* heading = ui::Object("Heading", canvas, {MainMenu::HOVERX * kPx, 440}, {760, 130});
  heading->AddComponent<engine::Image>().sprite = "menu_heading";
  engine::Text& title = ui::Text("HeadingText", heading, {0, 4}, {680, 110}, 56, true);
  title.text = MenuText(MainMenu::ITEMS);
  title.rightToLeft = TextData::instance && TextData::instance->IsArabText();
  menu.labelMainMenu = heading;

  for (int i = 0; i < MainMenu::ITEMS; ++i) {
    size_t k = static_cast<size_t>(i);
    engine::GameObject* b =
        ui::Object("Button " + std::to_string(i), canvas, {kButtonRestX * kPx, kTopButtonY - kButtonGap * i}, {660, 132});
    b->AddComponent<engine::Image>();
    auto& anim = b->AddComponent<UiAnimator>();
    anim.set = "menu_button_" + std::to_string(i);
    menu.btnMenu[k] = b;
    menu.btnMenuAnim[k] = &anim;
    // Must be added in item order, since MainMenu uses the menu's index for its own arrays.
    menu.menu.Add(b);
    std::string label = MenuText(k);
    // Comes after the button is registered, so an item without text still works; its textMenu
    // entry stays empty, which MainMenu checks for.
    if (label.empty()) continue;
    engine::Text& t = ui::Text("Label", b, kLabelAt, kLabelSize, 54, true);
    t.text = label;
    t.wrap = false;
    t.gameObject().AddComponent<TextComponent>();
    menu.textMenu[k] = &t;
  }

  BuildHintRibbon(canvas);

  engine::Image& flash = ui::Image("WhiteFX", canvas, {0, 0}, {1920, 1080}, "");
  flash.color = {1, 1, 1, 0};
  menu.whiteFX = &flash.gameObject();
}

}  // namespace tumbleberry
