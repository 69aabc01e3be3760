/*
 * Remembers the outline and drop shadow its text starts with, then writes changed values back
 * through one apply step. Without a text component, the settings change here but nothing is drawn
 * differently.
 */
#include "persist/TextComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"

namespace tumbleberry {

void TextComponent::Awake() {
  text_ = gameObject().GetComponent<engine::Text>();
  if (!text_) return;
  outline = {engine::Vec2{text_->outlineSize, 0}, engine::Vec2{0, text_->outlineSize}};
  hasDropShadow = text_->hasShadow();
  // Kept because switching the shadow off overwrites the text's own offset with zero.
  dropShadowOffset_ = text_->shadowOffset;
  shadowOn_ = hasDropShadow;
}

void TextComponent::Setting(float size) {
  outline[0] = {size, 0};
  outline[1] = {0, size};
  if (TextData::instance && TextData::instance->language() == TextData::CHINESE && hasDropShadow) shadowOn_ = true;
  Apply();
}

void TextComponent::Setting(bool, float size) {
  // Must come first: in Chinese, the Setting call that follows turns an existing drop shadow on
  // again.
  SetShadow(false);
  Setting(size);
}

void TextComponent::SetShadow(bool active) {
  if (!hasDropShadow) return;
  shadowOn_ = active;
  Apply();
}

void TextComponent::Apply() {
  if (!text_) return;
  // Offsets (3, 0) and (0, 3) give a thickness of 3; fabs lets negative offsets count by their
  // length.
  text_->outlineSize = std::max({std::fabs(outline[0].x), std::fabs(outline[0].y), std::fabs(outline[1].x),
                                 std::fabs(outline[1].y)});
  text_->shadowOffset = shadowOn_ ? dropShadowOffset_ : engine::Vec2{0, 0};
}

}  // namespace tumbleberry
