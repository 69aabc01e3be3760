#pragma once
// The main menu: six items down the right-hand curtain, the backdrop panning
// to each item's picture, and a secret direction sequence that unlocks
// everything. Buttons and labels live on the screen canvas; positions that
// the menu tweens are kept in world units and drawn at 40 canvas pixels each.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "input/KeyCombo.h"
#include "ui/Screen.h"

namespace engine {
class Text;
}

namespace tumbleberry {

class TextComponent;
class UiAnimator;

class MainMenu : public Screen {
 public:
  static constexpr int ARCADE = 0;
  static constexpr int VERSUS = 1;
  static constexpr int GALLERY = 2;
  static constexpr int OPTIONS = 3;
  static constexpr int CREDITS = 4;
  static constexpr int QUIT = 5;
  static constexpr int ITEMS = 6;
  // Where each item but QUIT leads, and the voice line it calls out (its index in the sound manager's list).
  static constexpr std::array<const char*, 5> SCENES = {"CharSelect", "BattleSettings", "Gallery", "Options",
                                                        "Credits"};
  static constexpr int VOICEFIRST = 8;
  // World x: where the heading and buttons enter from, and where the chosen button and the curtain rest.
  static constexpr float ENTERX = 34;
  static constexpr float HOVERX = 14.5f;
  static constexpr float CURTAINX = 14.5f;
  static constexpr float HOVERTIME = 0.14f;
  static constexpr float QUITDELAY = 1;
  static constexpr float PARALLAXTIME = 0.25f;
  static constexpr float ACTIVATEDELAY = 1.8f;
  // Canvas pixels per world unit.
  static constexpr float PIXELS = 40;
  // Label sizes are the text layer's big sizes scaled to the 660-pixel buttons.
  static constexpr float TEXTSCALE = 0.3f;

  engine::ObjectRef labelMainMenu;
  std::array<engine::ObjectRef, ITEMS> btnMenu;
  std::array<engine::Ref<engine::Text>, ITEMS> textMenu;
  std::array<engine::Ref<UiAnimator>, ITEMS> btnMenuAnim;
  std::vector<engine::Ref<TextComponent>> textComponent;
  int currentMenu = -1;
  float btnMenuX = 0;
  engine::Color idleColor{1, 1, 1, 1};
  engine::Color hoverColor{1, 0.99215686f, 0.21960784f, 1};
  engine::ObjectRef parallaxCamera;
  std::array<float, ITEMS> xParallaxPos = {-12, -7.2f, -2.4f, 2.4f, 7.2f, 12};
  // The picture the backdrop shows for each item, in the world beside its camera stop.
  std::array<engine::ObjectRef, ITEMS> vignettes;
  engine::ObjectRef sideCurtain;
  KeyCombo cheatCodes{{}};
  engine::ObjectRef whiteFX;
  // QUIT was confirmed: the game ends shortly and nothing else is read.
  bool isQuitting = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Activate() override;

  void HoverMenu(int menu);
  // Keyboard and gamepad: the highlighted item.
  void Confirm();
  // Pointer and touch: item `index`, only while the menu is active.
  void Confirm(int index);
  void Back();
  // Leaves the game with the record written.
  void Quit();
  void PlayBgm();
  void setLang();
  void menuParallax(int menu);
  void OnBack() override { Back(); }
  // A click or tap on item `index` (hover and then confirm, as a pointer does).
  void OnMenuClick(int index);

 private:
  void Highlight(int item, bool lit);
  void ConfirmItem(int index);
  void UnlockAll();
  void EnterScreen();
  // Hover on press and move, confirm on release over the same item.
  void ReadPointer();
  int pressedItem_ = -1;
};

}  // namespace tumbleberry
