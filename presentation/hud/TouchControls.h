#pragma once
// The on-screen controls of a touch screen: a stick on the left and the
// dash, smash, ultra and pause buttons, driven by touches (the mouse counts
// as touch 0). Shown on a device with a touch screen, or when the app asks
// for them (forceShow). They call the match's touch handlers.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"
#include "ui/WindowToCanvas.h"

namespace tumbleberry {

class Gameplay;

// What the controls ask of the match; each may be empty.
struct TouchHandlers {
  std::function<void()> joyMoveStart;
  std::function<void(engine::Vec2)> joyMove;
  std::function<void()> joyMoveEnd;
  std::function<void()> dash;
  std::function<void()> smashDown;
  std::function<void()> smashUp;
  std::function<void()> ultra;
  std::function<void()> pause;
};

// A touch in canvas pixels (origin at the view's centre, y up).
struct CanvasTouch {
  int id = 0;
  engine::Vec2 position;
  engine::Touch::Phase phase = engine::Touch::Began;
};

class TouchControls : public engine::Component {
 public:
  // Set by the app (--touch): show the controls without a touch screen.
  static inline bool forceShow = false;

  enum ButtonId { DASH, SMASH, ULTRA, PAUSE, BUTTONS };
  struct Button {
    engine::ObjectRef obj;
    engine::Vec2 centre;
    float radius = 90;
    std::string sprite;  // its picture; the pressed one adds "_down"
    int touch = -1;      // the touch holding it
  };

  TouchHandlers handlers;
  // Shown only while this says so (a human plays and no menu is up); empty: always.
  std::function<bool()> playing;
  std::function<bool()> paused;

  // The group drawn on screen, the stick's base and knob (canvas pixels).
  engine::ObjectRef group;
  engine::ObjectRef stickBase;
  engine::ObjectRef knob;
  engine::Vec2 stickCentre{-610, -300};
  float stickRadius = 125;
  // Share of the stick's radius it ignores, so a resting thumb does not walk.
  float deadZone = 0.18f;
  std::array<Button, BUTTONS> buttons;

  // True when the device or the app wants the controls.
  static bool Wanted();
  bool shown() const { return shown_; }
  engine::Vec2 stickDirection() const { return stickDir_; }
  bool stickHeld() const { return stickTouch_ >= 0; }

  void Update() override;
  // One frame of touches in canvas pixels. A touch of an earlier frame that
  // is missing counts as lifted.
  void Process(const std::vector<CanvasTouch>& touches);
  // Lets go of everything held (controls hidden, menu shown).
  void ReleaseAll();

 private:
  void Begin(const CanvasTouch& t);
  void Lift(int id);
  void Show(bool shown);
  void UpdateLook();
  bool Usable(int button) const;
  bool shown_ = false;
  bool menuShown_ = false;
  bool applied_ = false;
  int stickTouch_ = -1;
  engine::Vec2 stickDir_{};
  std::vector<int> held_;
};

}  // namespace tumbleberry
