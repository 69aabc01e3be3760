/*
 * SetRage sets a target width and a change per step, and FixedUpdate applies that change until the
 * target is passed. SetRage reads the mode, so SetMode has to come first when an ultra starts or
 * ends.
 */
#include "presentation/hud/RageBar.h"

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"

namespace tumbleberry {
namespace {

// Time the bar takes to follow a rage change outside an ultra, seconds.
constexpr float kFillTime = 0.4f;

}  // namespace

void RageBar::Awake() {
  if (auto* rt = gameObject().GetComponent<engine::RectTransform>()) maxWidth = rt->sizeDelta.x;
  width = maxWidth;
  maxRage = 50;
  SetMode(OFF);
  SetRage(0, false, 1);
}

void RageBar::SetMode(int _mode) {
  mode = _mode;
  // Mode ON with idx 1 gives picture 3; the mask keeps the index within the four pictures.
  sprite = sprites[(mode + 2 * idx) & 3];
  if (auto* img = gameObject().GetComponent<engine::Image>()) img->sprite = sprite;
}

void RageBar::SetIdx(int _idx) {
  idx = _idx;
  SetMode(mode);
}

void RageBar::SetRage(int rage, bool isAnimated, float duration) {
  vfxShown = rage == maxRage || mode == ON;
  if (engine::GameObject* v = vfx.get()) v->SetActive(vfxShown);
  targetWidth = maxWidth * static_cast<float>(rage) / static_cast<float>(maxRage);
  if (isAnimated) {
    float t = mode == ON ? duration : kFillTime;
    float steps = t / engine::Time::fixedDeltaTime;
    // With a fixed step of 0.02 s, 0.4 s makes 20 steps, so going from 0 to 100 adds 5 a step. A
    // zero duration covers the whole difference in one step.
    widthChange = steps > 0 ? (targetWidth - width) / steps : targetWidth - width;
  } else {
    SetWidth(targetWidth);
    widthChange = 0;
  }
}

void RageBar::FixedUpdate() {
  if ((widthChange > 0 && width > targetWidth) || (widthChange < 0 && width < targetWidth)) {
    SetWidth(targetWidth);
    widthChange = 0;
  }
  SetWidth(width + widthChange);
}

void RageBar::SetWidth(float _width) {
  width = _width;
  if (auto* rt = gameObject().GetComponent<engine::RectTransform>()) rt->SetWidth(width);
}

}  // namespace tumbleberry
