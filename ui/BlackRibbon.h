#pragma once
// The button-hint ribbon at the bottom of the menu screens: two hint texts
// and the icons of the confirm and back buttons for the device in use.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace tumbleberry {

class TextComponent;

class BlackRibbon : public engine::Component {
 public:
  std::vector<std::string> confirmSprites;
  std::string pcConfirmSprite;
  std::vector<std::string> backSprites;
  // The confirm and back hint texts.
  std::vector<engine::Ref<engine::Text>> texts;
  // The screen also shows the left and right hints.
  bool showLR = false;
  std::vector<engine::Ref<TextComponent>> tc;
  // Which keyboard icons of the pair to use.
  int pcConfirmNum = 0;
  int pcBackNum = 1;

  // Drops delayed calls left over from a copy of the ribbon.
  void Awake() override;
  // The ribbon is laid out in its scene; showing it changes nothing more.
  void Show() {}
  // The hint texts take the first two entries of the button texts.
  void RefreshRibbon();
  // One hint text's outline per frame, then the outline size for the language.
  engine::Routine InitTextComponent();
  void ChangePCIconButtons();
};

}  // namespace tumbleberry
