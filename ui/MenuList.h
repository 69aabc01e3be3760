#pragma once
// A vertical list of menu items, the part every screen's menu shares: which
// item is chosen, wrap at the ends, items that are hidden or skipped, the
// pacing of held directions (real time, so it also runs in a pause), the
// hover and idle looks, the move and confirm sounds, and pointer and touch
// hits. Rows can carry a ValueRow that left and right change.
//
// A screen holds one as a member, fills `items` once and calls Update every
// frame while it is active; the screen's own named steps stay on it as one-line
// calls, for example:
//
//   class Options : public Screen {
//     int volBgm = 10;
//     void Build() {                       // once, when the scene is made
//       menu.Add(bgmText, [this] { ... }).row = ValueRow(&volBgm, 0, 10);
//       menu.Add(backText, [this] { Close("MainMenu", 0.2f); });
//     }
//     void HoverMenu(int i) { menu.Hover(i); }
//     void StopSliding() { menu.StopSliding(); }
//     void OnBackClick() { menu.Confirm(BACK); }
//   };
//
// Screen (ui/Screen.h) runs the list for a screen: Update while isActive,
// back and Escape, Close through the transition.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "audio/SoundManager.h"
#include "engine/core/Math.h"
#include "ui/MenuInput.h"
#include "ui/ValueRow.h"

namespace engine {
class Component;
}

namespace tumbleberry {

struct MenuItem {
  // The item's text or image; its Text is coloured and the object scaled by the looks.
  engine::ObjectRef object;
  std::function<void()> onConfirm;
  // Left and right change this when it is bound.
  ValueRow row;
  // Not shown and never chosen (an item the mode does not offer).
  bool hidden = false;
  // Shown but passed over by the highlight (a locked entry).
  bool skipped = false;

  bool selectable() const { return !hidden && !skipped; }
};

class MenuList {
 public:
  // Seconds a held direction waits before it acts again.
  static constexpr float MOVETIME = 0.2f;
  static constexpr float VALUETIME = 0.22f;

  enum Result { NONE, MOVED, CHANGED, CONFIRMED };

  std::vector<MenuItem> items;
  // The chosen item; -1 before the first Hover.
  int index = -1;
  // Set while held directions are ignored; StopSliding clears it.
  bool isSliding = false;
  bool wrap = true;
  float moveTime = MOVETIME;
  float valueTime = VALUETIME;
  // Looks: the chosen item lit and grown, the others idle.
  engine::Color idleColor{1, 1, 1, 1};
  engine::Color hoverColor{0.31764707f, 0.83137256f, 1, 1};
  float hoverScale = 1;
  // Half the size of an item's pointer area, in its parent's units.
  engine::Vec2 reach{300, 44};
  // The sound manager's clips for a move or value change and for a confirm (nullptr: silent).
  const std::string SoundManager::*moveSfx = &SoundManager::sfxHover;
  const std::string SoundManager::*confirmSfx = &SoundManager::sfxConfirm;

  // The component whose real-time delayed call ends the pacing (the screen).
  void Bind(engine::Component& owner) { owner_ = &owner; }
  MenuItem& Add(engine::ObjectRef object, std::function<void()> onConfirm = {});

  // Chooses item `i`: below 0 is the last item and past the end the first
  // (or the ends without wrap), then on past hidden and skipped items in the
  // direction it came from (upwards from below 0, else downwards). Plays the
  // move sound and starts the pacing, as a move by the player does.
  void Hover(int i);
  // One step down the list (`delta` +1) or up (-1), past hidden and skipped items.
  void Move(int delta);
  void StopSliding() { isSliding = false; }
  // Plays the confirm sound and runs the chosen item's action (or item `i`'s).
  void Confirm() { Confirm(index); }
  void Confirm(int i);

  // One frame of input: while pacing only confirm acts; otherwise up and
  // down move, left and right change the chosen row's value, confirm confirms.
  Result Update(const MenuInput& in);
  // Colours and scales every item for its state, hides the hidden ones.
  void ApplyLooks() const;
  // The visible item whose pointer area holds `at` (its parent's local units), or -1.
  int ItemAt(engine::Vec2 at) const;
  // The item a touch or click began on this frame, or -1; `toLocal` maps a
  // window point to the items' parent.
  int TappedItem(const std::function<engine::Vec2(engine::Vec2)>& toLocal) const;

  MenuItem* current();
  // The next selectable item from `from` by `delta`, `from` itself when none.
  int Next(int from, int delta) const;

 private:
  void Pace(float seconds);
  void Play(const std::string SoundManager::*clip) const;
  engine::Component* owner_ = nullptr;
};

}  // namespace tumbleberry
