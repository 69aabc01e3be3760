#pragma once
// The title screen. A normal build waits for any key, button or tap and goes
// on to the main menu; left alone it starts the attract bot fight. A show
// build makes it the booth lobby: each side readies with its controller (or
// the operator's Y and O keys put a computer player there), and stage select
// follows; one side alone starts a countdown that fills the other with a
// computer player.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/Screen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tumbleberry {

class Controller;
class TextComponent;

class Title : public Screen {
 public:
  static constexpr float ACTIVATEDELAY = 1;
  static constexpr float BLINKTIME = 0.12f;
  static constexpr float FLASHTIME = 0.1f;
  static constexpr float BGMDELAY = 2.8f;
  static constexpr int COUNTDOWNSTART = 6;
  // The big-text sizes of the language are those of a canvas this much larger.
  static constexpr float TEXTSCALE = 0.36f;

  engine::Ref<engine::Text> textPress;
  engine::Ref<engine::Text> textBot;
  engine::Ref<engine::Text> textCountdown;
  // The full-screen flash; it also carries the countdown's badge and timer.
  engine::ObjectRef coverWhite;
  engine::ObjectRef countdownBadge;
  engine::ObjectRef promptFrame;
  // The plate under textBot, shown with it.
  engine::ObjectRef noticePlate;
  std::string sfxTitle = "sounds/sfx/title jingle";
  bool isPlayerReady[2] = {false, false};
  std::vector<engine::Ref<Controller>> expoCons;
  float idleTime = 0;
  int countdownTime = COUNTDOWNSTART;
  engine::Ref<TextComponent> tc;

  // The lobby's two side panels, their texts and the join hint's button picture.
  struct LobbySide {
    engine::ObjectRef panel;
    engine::Ref<engine::Image> plate;
    engine::Ref<engine::Text> heading;
    engine::Ref<engine::Text> status;
    engine::Ref<engine::Text> hint;
    engine::Ref<engine::Image> button;
  };
  std::array<LobbySide, 2> lobby;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Open();
  void Activate() override;
  void PressKeyToContinue();
  void ToggleTextPress();
  void InitExpoMode();
  void StartCountdown();
  void CountDown();
  void SwitchExpoVsBot();
  void PlayBgm();

  static bool ShowBuild();

 private:
  // Seconds of no input; starts the attract match when it reaches the delay.
  void IdleCheck(bool anyDown);
  void NormalStep(bool anyDown);
  void LobbyStep();
  // Side 0 (purple) or 1 (yellow) ready with `con`, or a computer player when null.
  void ReadySide(int side, Controller* con);
  void Flash();
  void ShowLobby();
  void StyleTexts();
};

}  // namespace tumbleberry
