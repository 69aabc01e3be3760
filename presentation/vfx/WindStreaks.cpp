#include "presentation/vfx/WindStreaks.h"

#include <cstdint>

#include "data/Constant.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/ArtNames.h"

namespace tumbleberry {

void WindStreaks::AddTo(engine::GameObject& o, int side) {
  auto& self = o.AddComponent<WindStreaks>();
  const auto* frame = o.GetComponent<engine::SpriteRenderer>();
  // A generator of its own, the same for every copy: the game's random source is left alone.
  uint32_t seed = 5u;
  auto next = [&seed](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  constexpr float kPixel = 1.f / 40;  // the streaks' sizes are in the art's pixels, 40 a unit
  const float w = Constant::SCREENW, h = Constant::SCREENH;
  for (int layout = 0; layout < kLayouts; ++layout) {
    for (int k = 0; k < kPerLayout; ++k) {
      float x = next(-w / 2, w / 2), y = next(-h / 2 + 0.04f * h, h / 2 - 0.04f * h);
      float length = next(60, 220) * kPixel, width = next(2, 5) * kPixel, alpha = next(0.25f, 0.6f);
      engine::GameObject* streak = engine::Runtime::Current().CreateObject("Streak", &o);
      streak->transform().localPosition = {x + length / 2, y, 0};
      auto& sr = streak->AddComponent<engine::SpriteRenderer>();
      // Two in three are white, the others a light shade of the side's colour.
      sr.sprite = art::WindStreak(k % 3 ? 0 : 1 + side);
      sr.size = {length, width};
      sr.color.a = alpha;
      sr.sortingLayerName = frame ? frame->sortingLayerName : "Default";
      sr.sortingOrder = frame ? frame->sortingOrder : 0;
      sr.enabled = false;
      self.layouts_[static_cast<size_t>(layout)].push_back(&sr);
    }
  }
}

void WindStreaks::Awake() {
  frame_ = gameObject().GetComponent<engine::SpriteRenderer>();
  if (frame_) secondFrame_ = frame_->sprite.substr(0, frame_->sprite.size() - 1) + "1";
}

void WindStreaks::Update() {
  bool shown = frame_ && frame_->enabled;
  size_t layout = shown && frame_->sprite == secondFrame_ ? 1 : 0;
  // Only this component switches the streaks: while the layout on show is the
  // one already set, they are left alone.
  int showing = shown ? static_cast<int>(layout) : kLayouts;
  if (showing == showing_) return;
  showing_ = showing;
  for (size_t l = 0; l < layouts_.size(); ++l)
    for (engine::SpriteRenderer* sr : layouts_[l]) sr->enabled = shown && l == layout;
}

}  // namespace tumbleberry
