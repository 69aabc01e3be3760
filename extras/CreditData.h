#pragma once
// The credits: the two studio logos, then every section of the credits file
// one line at a time, heading, role and name fading in and out. Confirm or
// back skips to the next line, pause leaves at once, and after the last line
// the screen returns to the main menu.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "persist/CreditTextJson.h"
#include "ui/Screen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tumbleberry {

class CreditData : public Screen {
 public:
  static constexpr engine::Color FIRSTHEADING{0.31764707f, 0.83137256f, 1, 1};
  static constexpr engine::Color LATERHEADING{0, 1, 0, 1};
  // Texts sized in the text layer's sizes (150-200) are drawn at this share.
  static constexpr float TEXTSCALE = 0.3f;

  engine::Ref<engine::Text> studioText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> crewText;
  engine::Ref<engine::Text> developText;
  engine::Ref<engine::Image> logoHolder;
  std::string QuillonLogo = "credits_logo_quillon";
  std::string ParvelLogo = "credits_logo_parvel";
  std::string fileName = "credits";

  // Seconds: a fade, an entry fully shown, the gap between entries.
  float fadeDur = 0.4f;
  float showDur = 1.5f;
  float hideDur = 0.2f;

  int studioNum = 0;
  int creditNum = 0;
  int crewNum = 0;
  int studioLength = 0;
  int creditLength = 0;
  int crewLength = 0;

  bool logoDone = false;
  bool isParvelLogo = false;
  bool skipped = false;
  CreditTextJSON data;
  // The colour the next heading is shown in.
  engine::Color headingColor = FIRSTHEADING;

  void Start() override;
  void Update() override;

  void LoadCreditsData();
  void checkCurrentLength();
  void checkWhatToShow();
  void setText();
  void incrementCredit();
  void hideChecker();
  void showLogo();
  void hideLogo(float fadingDur);
  void showStudio();
  void hideStudio();
  void showTitle();
  void hideTitle();
  void showCrew();
  void hideCrew();
  void changeLogo();
  void ReplaceFont();
  void CheckReplaceFont();
  void InitTextComponent();
  void back();
  // A touch or click anywhere skips, as confirm does.
  void OnSkipClick();

  bool lastSection() const { return studioNum >= studioLength - 1; }
  bool finished() const { return studioNum >= studioLength; }
  // The line on screen has been shown since it was last hidden.
  bool lineShown() const { return lineShown_; }

 private:
  engine::Routine showLogos();
  engine::Routine showCredits();
  void Skip();
  void FadeTo(engine::GameObject* o, float alpha, float duration);
  bool lineShown_ = false;
  bool closing_ = false;
};

// Builds the "Credits" scene.
void BuildCreditsScene(engine::Runtime& rt);

}  // namespace tumbleberry
