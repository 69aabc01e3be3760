#pragma once
// The first-run language screen: left and right flip through the languages,
// every text on the screen switching at once; confirm keeps the choice and
// goes on to the title.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "ui/Screen.h"

namespace engine {
class Text;
}

namespace tumbleberry {

class SelectLanguage : public Screen {
 public:
  // The languages offered, in the order they are flipped through.
  static constexpr std::array<const char*, 10> languageID = {"en", "id", "jp", "jt", "ko",
                                                             "ch", "de", "es", "th", "fr"};
  // Where a language's name rests when it is not the one shown, and how far
  // a flip moves the names (units of the names' holder).
  static constexpr float PARKED_X = 13.92f;
  static constexpr float LEAVE_X = 25;
  static constexpr float ENTER_X = 30;
  static constexpr float FLIP_TIME = 0.2f;

  engine::Ref<engine::Text> languageText;
  engine::Ref<engine::Text> confirmText;
  std::array<engine::ObjectRef, 2> arrows;  // [0] left, [1] right
  std::array<engine::ObjectRef, languageID.size()> LanguageValues;
  engine::ObjectRef whiteFlash;

  void Start() override;
  void Activate() override;
  void Step(const MenuInput& in) override;

  void LoadData();
  void ChangeLanguage(bool left);
  void Confirm();
  // Touch and click handlers.
  void OnLeftClick() { if (isActive && !isSliding()) ChangeLanguage(true); }
  void OnRightClick() { if (isActive && !isSliding()) ChangeLanguage(false); }
  void OnConfirmClick() { if (isActive) Confirm(); }

  // Position in `languageID` of the record's language; a code not offered counts as 0.
  static int PositionOf(const std::string& code);
  int current() const { return current_; }

 private:
  engine::Routine InitLanguage();
  void SetLanguage();
  void ReadPointer();
  std::string& recordLanguage();
  int current_ = 0;
  std::string fallbackLanguage_ = "en";
};

// Builds the scene "SelectLanguageFirst".
void BuildSelectLanguageScene(engine::Runtime& rt);

}  // namespace tumbleberry
