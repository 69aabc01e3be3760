/*
 * Turns the frame's touches into stick and button callbacks. Update decides whether the controls
 * show, converts the touches to canvas positions and hands them to Process, which compares them
 * with the held ids. Begin gives a new touch to one button or else to the stick, and Lift frees it
 * again and reports the end. The optional paused callback tells whether the menu is up, which
 * limits what can be taken.
 */
#include "presentation/hud/TouchControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"

namespace tumbleberry {
namespace {

// A touch that starts this far from the stick's centre (in radii) still takes it.
constexpr float kStickReach = 1.7f;

float Length(engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

bool TouchControls::Wanted() {
  return forceShow || (engine::Input::HasCurrent() && engine::Input::Current().touchSupported());
}

bool TouchControls::Usable(int button) const {
  const Button& b = buttons[static_cast<size_t>(button)];
  engine::GameObject* o = b.obj.get();
  if (!o || !o->activeSelf()) return false;
  // While the menu is up only the pause button answers (to resume).
  bool menu = paused && paused();
  return !menu || button == PAUSE;
}

void TouchControls::Begin(const CanvasTouch& t) {
  for (int i = 0; i < BUTTONS; ++i) {
    Button& b = buttons[static_cast<size_t>(i)];
    // A touch id of -1 marks a free button, so a second finger cannot press one already held.
    if (b.touch >= 0 || !Usable(i) || Length(t.position - b.centre) > b.radius) continue;
    b.touch = t.id;
    held_.push_back(t.id);
    const std::function<void()>* fn = nullptr;
    switch (i) {
      case DASH: fn = &handlers.dash; break;
      case SMASH: fn = &handlers.smashDown; break;
      case ULTRA: fn = &handlers.ultra; break;
      default: fn = &handlers.pause; break;
    }
    if (*fn) (*fn)();
    return;
  }
  bool menu = paused && paused();
  // The stick follows one finger at a time and takes none while the menu is up.
  if (menu || stickTouch_ >= 0) return;
  // With a radius of 100, a touch up to 170 from the centre is accepted.
  if (Length(t.position - stickCentre) > stickRadius * kStickReach) return;
  stickTouch_ = t.id;
  held_.push_back(t.id);
  if (handlers.joyMoveStart) handlers.joyMoveStart();
}

// Also run for touches that vanished or were force-released, so a held smash or stick still gets
// its end callback.
void TouchControls::Lift(int id) {
  held_.erase(std::remove(held_.begin(), held_.end(), id), held_.end());
  if (id == stickTouch_) {
    stickTouch_ = -1;
    stickDir_ = {};
    if (handlers.joyMoveEnd) handlers.joyMoveEnd();
  }
  for (int i = 0; i < BUTTONS; ++i) {
    Button& b = buttons[static_cast<size_t>(i)];
    if (b.touch != id) continue;
    b.touch = -1;
    if (i == SMASH && handlers.smashUp) handlers.smashUp();
  }
}

void TouchControls::Process(const std::vector<CanvasTouch>& touches) {
  // Touches held last frame that are gone now were lifted without a word.
  std::vector<int> gone;
  // The ids are collected first because Lift erases from the list being walked.
  for (int id : held_)
    if (std::none_of(touches.begin(), touches.end(), [id](const CanvasTouch& t) { return t.id == id; }))
      gone.push_back(id);
  for (int id : gone) Lift(id);
  for (const CanvasTouch& t : touches) {
    bool known = std::find(held_.begin(), held_.end(), t.id) != held_.end();
    if (t.phase == engine::Touch::Ended) {
      if (known) Lift(t.id);
      continue;
    }
    // Only a touch that has just begun can take a control; a finger that first landed elsewhere
    // cannot slide onto a button.
    if (!known && t.phase == engine::Touch::Began) Begin(t);
    if (t.id != stickTouch_) continue;
    // The offset is measured in stick radii and capped at length 1. With radius 100, a finger 150
    // to the right gives (1, 0); an offset shorter than the dead zone gives zero but is still
    // reported.
    engine::Vec2 d = (t.position - stickCentre) * (1 / stickRadius);
    float len = Length(d);
    if (len > 1) d = d * (1 / len);
    stickDir_ = len < deadZone ? engine::Vec2{} : d;
    if (handlers.joyMove) handlers.joyMove(stickDir_);
  }
  UpdateLook();
}

void TouchControls::ReleaseAll() {
  // A copy, since Lift changes held_ during the loop.
  std::vector<int> held = held_;
  for (int id : held) Lift(id);
  UpdateLook();
}

void TouchControls::Show(bool shown) {
  shown_ = shown;
  if (engine::GameObject* g = group.get()) g->SetActive(shown);
}

void TouchControls::UpdateLook() {
  for (const Button& b : buttons) {
    engine::GameObject* o = b.obj.get();
    auto* img = o ? o->GetComponent<engine::Image>() : nullptr;
    // The ultra button animates its own picture.
    if (!img || b.sprite.empty() || &b == &buttons[ULTRA]) continue;
    img->sprite = b.touch >= 0 ? b.sprite + "_down" : b.sprite;
  }
  if (engine::GameObject* k = knob.get())
    k->transform().localPosition = {stickCentre.x + stickDir_.x * stickRadius,
                                    stickCentre.y + stickDir_.y * stickRadius, 0};
  bool menu = paused && paused();
  // Hidden buttons also fail the active test in Usable, so this affects input as well as looks.
  if (engine::GameObject* base = stickBase.get()) base->SetActive(!menu);
  if (engine::GameObject* k = knob.get()) k->SetActive(!menu);
  for (int i : {DASH, SMASH})
    if (engine::GameObject* o = buttons[static_cast<size_t>(i)].obj.get()) o->SetActive(!menu);
}

void TouchControls::Update() {
  // With no playing callback set, the match counts as being played.
  bool want = Wanted() && (!playing || playing());
  // The applied_ flag forces one Show on the first pass, even if the wanted state equals the
  // stored one.
  if (want != shown_ || !applied_) {
    if (!want) ReleaseAll();
    Show(want);
    applied_ = true;
  }
  if (!shown_) return;
  bool menu = paused && paused();
  // Only the moment the menu opens releases everything, so no move or smash stays held behind it.
  // A finger still down is then unknown and does nothing until it touches anew.
  if (menu && !menuShown_) ReleaseAll();
  menuShown_ = menu;
  std::vector<CanvasTouch> touches;
  if (engine::Input::HasCurrent())
    for (const engine::Touch& t : engine::Input::Current().touches())
      touches.push_back({t.id, WindowToCanvas(t.position), t.phase});
  Process(touches);
}

}  // namespace tumbleberry
