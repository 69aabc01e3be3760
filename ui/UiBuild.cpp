/*
 * Builds canvas objects in layers: Image and Text call Object, which calls Anchored with the
 * centre as anchor, so creation and layout happen in one place. A current Runtime must exist
 * before the first call.
 */
#include "ui/UiBuild.h"

#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"

namespace tumbleberry::ui {

engine::GameObject* Object(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size) {
  return Anchored(name, parent, {0.5f, 0.5f}, at, size);
}

engine::GameObject* Anchored(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                             engine::Vec2 at, engine::Vec2 size) {
  engine::GameObject* o = engine::Runtime::Current().CreateObject(name, parent);
  auto& rect = o->AddComponent<engine::RectTransform>();
  // Equal anchors pin the rectangle to a single point, so sizeDelta is its whole size and does not
  // stretch with the parent.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.sizeDelta = size;
  o->transform().localPosition = {at.x, at.y, 0};
  return o;
}

engine::Image& Image(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                     const std::string& sprite) {
  auto& img = Object(name, parent, at, size)->AddComponent<engine::Image>();
  img.sprite = sprite;
  return img;
}

engine::Text& Text(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                   float fontSize, bool shown) {
  engine::GameObject* o = Object(name, parent, at, size);
  auto& t = o->AddComponent<engine::Text>();
  t.fontSize = fontSize;
  t.bold = true;
  t.alignment = engine::TextAnchor::MiddleCenter;
  t.outlineColor = {0.07f, 0.04f, 0.13f, 1};
  // The outline scales with the text: font size 28 gets an outline of 2.
  t.outlineSize = fontSize / 14;
  // Without a TextData instance the component keeps its default font.
  if (TextData::instance) t.font = TextData::instance->currentFont;
  o->SetActive(shown);
  return t;
}

}  // namespace tumbleberry::ui
