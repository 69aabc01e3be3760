#pragma once
// Small makers for the screen canvas of the match: an object with a
// RectTransform, an image or a text on it. Positions and sizes are canvas
// pixels of the parent (y up), about the parent's centre unless anchored.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tumbleberry::ui {

engine::GameObject* Object(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size);
// Anchored to a point of the parent's rectangle (0..1 from its bottom-left).
engine::GameObject* Anchored(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                             engine::Vec2 at, engine::Vec2 size);
engine::Image& Image(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                     const std::string& sprite);
// A centred text with a dark outline, in the game's font.
engine::Text& Text(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                   float fontSize, bool shown);

}  // namespace tumbleberry::ui
