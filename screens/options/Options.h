#pragma once
// The options screen: effects and music volume, vibration, language, screen
// size and full screen, consent to analytics, clearing the save, and apply.
// Volumes, vibration, language and consent take effect at once and are saved
// on leaving either way; the screen size and full screen only when the player
// applies them.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/Screen.h"

namespace engine {
class Text;
}

namespace tumbleberry {

class OptionContent;
class BlackRibbon;
class TextComponent;

class Options : public Screen {
 public:
  static constexpr int SCREENRESOLUTION = 0;
  static constexpr int FULLSCREEN = 1;
  static constexpr int SOUND = 2;
  static constexpr int MUSIC = 3;
  static constexpr int RUMBLE = 4;
  static constexpr int LANGUAGE = 5;
  // Whether the game may write analytics events (AnalyticsLog); off until the player says yes.
  static constexpr int ANALYTICS = 6;
  static constexpr int CLEARSAVEDATA = 7;
  static constexpr int APPLY = 8;
  static constexpr const char* TEXT_RESOLUTION = "TextResolution";
  static constexpr const char* TEXT_WINDOW = "TextFullscreen";
  static constexpr const char* TEXT_SOUND = "TextSound";
  static constexpr const char* TEXT_MUSIC = "TextMusic";
  static constexpr const char* TEXT_RUMBLE = "TextRumble";
  static constexpr const char* TEXT_LANGUAGE = "TextLanguage";
  static constexpr const char* TEXT_ANALYTICS = "TextAnalytics";
  static constexpr const char* TEXT_CLEAR = "TextClear";
  static constexpr const char* TEXT_APPLY = "TextApply";
  static constexpr std::array<const char*, 9> rowNames = {TEXT_RESOLUTION, TEXT_WINDOW, TEXT_SOUND,
                                                          TEXT_MUSIC,      TEXT_RUMBLE, TEXT_LANGUAGE,
                                                          TEXT_ANALYTICS,  TEXT_CLEAR,  TEXT_APPLY};
  static constexpr std::array<const char*, 10> languageID = {"en", "id", "jp", "jt", "ko",
                                                             "ch", "de", "es", "th", "fr"};
  static constexpr float confirmWaitTime = 0.4f;
  static constexpr float ACTIVATEDELAY = 1.8f;
  // Canvas pixels per world unit, for the distances the screen moves things by.
  static constexpr float PIXELS = 40;
  // How far a knob travels from a full volume to silence, canvas pixels.
  static constexpr float SLIDERTRAVEL = 146;
  static constexpr float ARROWREACH = 0.6f;
  static constexpr float ARROWTIME = 0.18f;
  static constexpr float VALUESLIDE = 60;
  static constexpr float VALUETIME = 0.2f;

  OptionContent* selectedOption = nullptr;
  engine::ObjectRef labelOptions;
  engine::ObjectRef confirmationScreen;
  std::vector<engine::Ref<engine::Text>> settings;
  // The clear-save box: [0] its title, [1] the warning, then the two choices' words.
  std::vector<engine::Ref<engine::Text>> confirmClearText;
  // The box's choices: [0] yes, clear; [1] no.
  std::array<engine::ObjectRef, 2> clearOptions;
  std::array<const char*, 2> windowMode = {"Full Screen", "Windowed"};
  std::vector<engine::Ref<TextComponent>> textComponentSetting;
  std::vector<engine::Ref<TextComponent>> textComponentConfirmation;
  engine::Ref<BlackRibbon> ribbon;
  int currentSetting = -1;
  int currentConfirmation = -1;
  bool isClearSaveMode = false;
  bool isConfirmationReady = true;
  float leftArrowX = 0;
  float rightArrowX = 0;
  int soundValues = 10;
  int musicValues = 10;
  float waitTime = confirmWaitTime;
  engine::Color idleColor{1, 1, 1, 1};
  engine::Color hoverColor{0.31764707f, 0.83137256f, 1, 1};
  bool isFirst = true;
  int currentResolutionidx = -1;
  bool currentFullScreen = true;
  engine::Vec3 frameSize{1, 1, 1};
  engine::Vec3 hiddenSize{1, 0, 1};

  void Awake() override;
  void Start() override;
  void Update() override;
  void Activate() override;

  void initializeOptions();
  void HoverSetting(int s);
  void HighlightCurrentSetting(bool yes);
  void ChangeValue(bool left);
  void Confirm();
  void Back();
  void OnBack() override { Back(); }
  void HoverSettingClearSave(int c);
  void clearSaveConfirm();
  void cancelClear(const std::string& sound);

  // Pointer and touch: the arrows of each row (direction -1 left, +1 right), the rows, the box.
  void OnResolutionClick(int direction);
  void OnFullscreenClick(int direction);
  void OnSoundClick(int direction);
  void OnMusicClick(int direction);
  void OnVibrationClick(int direction);
  void OnLanguageClick(int direction);
  void OnAnalyticsClick(int direction);
  void OnClearClick();
  void OnConfirmClick();
  void OnBackClick();
  // Choice `c` of the clear-save box.
  void OnClearChoiceClick(int c);

  // The languages' position in languageID of the record's code (0 when it is not there).
  static int LanguageIndex(const std::string& code);
  // The text the size row shows for `index`; the window's own size when no listed size is chosen.
  static std::string ResolutionText(int index);

 private:
  void ClickRow(int row, int direction);
  void SetupLanguage();
  // Every word on the screen in the current language and its font.
  void RefreshTexts();
  void ShowValues();
  void MoveKnobs();
  void SlideIn(engine::GameObject* o, float fromX);
  void ReadPointer();
  void EnterBox();
  void LeaveBox();
  void PaceValue();
  void Play(const std::string& clip) const;
};

}  // namespace tumbleberry
