#pragma once
// What every screen does the same way, so a screen is only its table of
// items and its own steps:
//
// - When its scene starts it opens the transition and, `activateDelay`
//   seconds (real time) later, calls Activate, which sets `isActive`.
// - While `isActive`, every frame runs `menu` with the players' input
//   (held directions paced by `menu.isSliding`); back, and Escape when
//   `escapeIsBack`, call OnBack.
// - Close(scene, delay) clears `isActive` first, so input during the closing
//   move is ignored, then covers the screen through the transition.
//
// A new screen, in its own folder:
//
//   class Thanks : public Screen {
//    public:
//     void Awake() override {
//       Screen::Awake();
//       activateDelay = 0.5f;
//       menu.Add(okText, [this] { Close("Title", 0.4f); });
//     }
//     void OnBack() override { Close("Title", 0.4f); }
//     void OnOkClick() { menu.Confirm(0); }   // touch handlers are On…Click
//   };
//
// and one line in app/SceneList.cpp that builds its scene.
#include <string>

#include "engine/core/Component.h"
#include "ui/MenuList.h"

namespace tumbleberry {

class Screen : public engine::Component {
 public:
  // Seconds from the scene's start until input is read.
  float activateDelay = 0;
  bool isActive = false;
  bool escapeIsBack = false;
  MenuList menu;

  void Awake() override { menu.Bind(*this); }
  // Opens the transition and schedules Activate.
  void Start() override;
  // Reads input while active: back and Escape, then the menu.
  void Update() override;

  virtual void Activate() { isActive = true; }
  // Back and, when `escapeIsBack`, Escape; nothing by default.
  virtual void OnBack() {}
  // Runs the menu for one frame; a screen overrides it to read more than the menu.
  virtual void Step(const MenuInput& in) { menu.Update(in); }
  // Stops reading input, then covers the screen and loads `scene` after `delay` s.
  virtual void Close(const std::string& scene, float delay);

  bool isSliding() const { return menu.isSliding; }
  void StopSliding() { menu.StopSliding(); }
};

}  // namespace tumbleberry
