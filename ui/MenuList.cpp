/*
 * Keeps one highlighted index over a list of items and turns a frame of input into a move, a value
 * change or a confirm. Update hands up and down to Move, which asks Next for the target and lets
 * Hover store it. Hover and value changes start the pacing, which holds isSliding until the
 * owner's delayed call clears it. Changing the index draws nothing by itself; ApplyLooks carries
 * it to the objects.
 */
#include "ui/MenuList.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"

namespace tumbleberry {

// The reference holds until the next Add, which may move the items in memory, so set the row and
// flags right away.
MenuItem& MenuList::Add(engine::ObjectRef object, std::function<void()> onConfirm) {
  MenuItem& item = items.emplace_back();
  item.object = object;
  item.onConfirm = std::move(onConfirm);
  return item;
}

// Tries at most n steps, so a list with nothing selectable still ends. With three items and wrap,
// 2 and +1 give 3, which becomes 0.
int MenuList::Next(int from, int delta) const {
  int n = static_cast<int>(items.size());
  if (n == 0) return -1;
  int step = delta < 0 ? -1 : 1;
  int i = from;
  for (int tries = 0; tries < n; ++tries) {
    i += step;
    if (i < 0) i = wrap ? n - 1 : 0;
    if (i >= n) i = wrap ? 0 : n - 1;
    if (items[static_cast<size_t>(i)].selectable()) return i;
    // Against an end without wrap nothing further can be reached.
    if (!wrap && (i == 0 || i == n - 1)) break;
  }
  return from;
}

void MenuList::Hover(int i) {
  int n = static_cast<int>(items.size());
  Play(moveSfx);
  Pace(moveTime);
  if (n == 0) return;
  // The direction is taken before `i` is brought into range. With item 2 of 0 to 2 hidden and wrap
  // on, -1 becomes 2 and the search goes up to 1.
  int dir = i < 0 ? -1 : 1;
  if (i < 0) i = wrap ? n - 1 : 0;
  if (i >= n) i = wrap ? 0 : n - 1;
  if (!items[static_cast<size_t>(i)].selectable()) {
    int next = Next(i, dir);
    // Without wrap the search can stop at an end, so the other direction is tried too.
    if (next == i) next = Next(i, -dir);
    i = next;
  }
  index = i;
}

void MenuList::Move(int delta) {
  // With nothing chosen yet, either direction picks the first selectable item.
  int next = index < 0 ? Next(-1, 1) : Next(index, delta);
  if (next == index) return;
  Hover(next);
}

// The sound plays even when `i` is out of range; only the action is left out.
void MenuList::Confirm(int i) {
  Play(confirmSfx);
  if (i < 0 || i >= static_cast<int>(items.size())) return;
  if (const auto& fn = items[static_cast<size_t>(i)].onConfirm) fn();
}

MenuItem* MenuList::current() {
  return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<size_t>(index)] : nullptr;
}

// At most one action per frame: up and down come before a row's value, and that before confirm. A
// direction that acts on nothing but a missing or unbound row lets confirm through.
MenuList::Result MenuList::Update(const MenuInput& in) {
  if (!isSliding) {
    if (in.vertical != 0) {
      // Up is toward the top of the list, so a lower index.
      int before = index;
      Move(-in.vertical);
      return index != before ? MOVED : NONE;
    }
    MenuItem* item = current();
    if (in.horizontal != 0 && item && item->row.bound()) {
      if (!item->row.Change(in.horizontal)) return NONE;
      Play(moveSfx);
      Pace(valueTime);
      return CHANGED;
    }
  }
  if (in.confirm) {
    Confirm();
    return CONFIRMED;
  }
  return NONE;
}

void MenuList::ApplyLooks() const {
  for (size_t i = 0; i < items.size(); ++i) {
    engine::GameObject* o = items[i].object.get();
    if (!o) continue;
    // This only switches objects off; clearing `hidden` later does not bring one back here.
    if (items[i].hidden) o->SetActive(false);
    bool lit = static_cast<int>(i) == index;
    if (auto* t = o->GetComponent<engine::Text>()) t->color = lit ? hoverColor : idleColor;
    float s = lit ? hoverScale : 1.f;
    o->transform().localScale = {s, s, 1};
  }
}

// Compares local positions, so the items must share one parent. With a reach of 44, an item at y
// 100 takes 56 to 144, ends included; where areas overlap the earlier item wins.
int MenuList::ItemAt(engine::Vec2 at) const {
  for (size_t i = 0; i < items.size(); ++i) {
    engine::GameObject* o = items[i].object.get();
    if (!o || items[i].hidden || !o->activeInHierarchy()) continue;
    engine::Vec3 p = o->transform().localPosition;
    if (std::abs(at.x - p.x) <= reach.x && std::abs(at.y - p.y) <= reach.y) return static_cast<int>(i);
  }
  return -1;
}

int MenuList::TappedItem(const std::function<engine::Vec2(engine::Vec2)>& toLocal) const {
  if (!engine::Input::HasCurrent()) return -1;
  for (const engine::Touch& t : engine::Input::Current().touches()) {
    // Only the frame a touch begins counts, so a resting finger does not repeat the tap.
    if (t.phase != engine::Touch::Began) continue;
    int item = ItemAt(toLocal(t.position));
    if (item >= 0) return item;
  }
  return -1;
}

// Bind has to come first: without an owner no call is scheduled and isSliding stays set until
// StopSliding is called.
void MenuList::Pace(float seconds) {
  isSliding = true;
  if (owner_) owner_->Invoke("StopSliding", seconds, [this] { StopSliding(); }, engine::Clock::Real);
}

void MenuList::Play(const std::string SoundManager::*clip) const {
  if (clip && SoundManager::instance) SoundManager::instance->PlaySfx(SoundManager::instance->*clip);
}

}  // namespace tumbleberry
