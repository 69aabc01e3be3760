#pragma once
// Turns SDL events into the Input's state: keyboard, game controllers (kept
// at stable positions 1-4), touch fingers, the mouse as a touch, the
// accelerometer, and gamepad rumble.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class SdlInput {
 public:
  // `input` must outlive this object. Opens the game controllers and the
  // accelerometer already attached when SDL's subsystems for them are up;
  // becomes the Input's rumble sink.
  explicit SdlInput(Input& input);
  // Closes every device, frees their positions and drops the rumble sink.
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Every SDL event, as it is pumped; events it does not use are ignored.
  void HandleEvent(const SDL_Event& event);
  // Once per frame after the frame's events: hands over the touches of the
  // frame and the accelerometer reading.
  void Poll();

  // Device names as the game sees them: a DS4-family pad is "Wireless
  // Controller"; any other pad keeps its name without "wireless", at most 40 characters.
  static std::string PadName(const std::string& sdlName, bool ds4Family);

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID instance = -1;
    int slot = 0;  // 1-4, 0 while every position is taken
    bool ds4 = false;
    std::string name;
    int dpadX = 0, dpadY = 0;  // -1, 0 or 1, y up
    float stickX = 0, stickY = 0;
    bool triggerHeld[2] = {false, false};
  };
  struct Finger {
    SDL_FingerID sdlId = 0;
    bool mouse = false;
    int id = 0;
    Vec2 position;
    Touch::Phase phase = Touch::Began;
    bool endPending = false;  // lifted in the frame it began: Ended shows next frame
  };

  void OpenController(int deviceIndex);
  void CloseController(SDL_JoystickID instance);
  void GiveSlot(Pad& pad);
  Pad* FindPad(SDL_JoystickID instance);
  void OnButton(Pad& pad, SDL_GameControllerButton button, bool down);
  void OnAxis(Pad& pad, SDL_GameControllerAxis axis, Sint16 value);
  void PushStick(Pad& pad);
  void FingerDown(SDL_FingerID sdlId, bool mouse, Vec2 position);
  void FingerMove(SDL_FingerID sdlId, bool mouse, Vec2 position);
  void FingerUp(SDL_FingerID sdlId, bool mouse, Vec2 position);
  Finger* FindFinger(SDL_FingerID sdlId, bool mouse);
  Vec2 FingerPixels(Uint32 windowId, float x, float y) const;
  void Rumble(int slot, float strength, float seconds);

  Input& input_;
  std::vector<Pad> pads_;  // in the order they arrived
  std::vector<Finger> fingers_;
  SDL_Sensor* accelerometer_ = nullptr;
  int windowW_ = 0, windowH_ = 0;  // last size reported by a window event
  bool touchSupported_ = false;
};

}  // namespace engine
