#pragma once
// What one frame shows, in drawing order, in view pixels (1920 x 1080, y
// down). Built by the DrawSystem from the scene's renderers each frame and
// handed to the backend, which only has to put quads and texts on screen.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Text;

struct DrawItem {
  enum class Kind : uint8_t { Quad, Text };
  Kind kind = Kind::Quad;
  int sprite = -1;  // art manifest index; -1 draws a solid quad of `color`
  // Where the image's top-left, top-right, bottom-right and bottom-left corners
  // go, in view pixels. A mirrored sprite simply has them swapped.
  Vec2 quad[4];
  // Part of the image shown (0..1, v down); bars that fill use less than all of it.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  Color color;
  // Kind::Text: the text and its box (quad is the box; the text is laid out in it).
  const engine::Text* text = nullptr;
  float textScale = 1;  // view pixels per canvas pixel along the box
  // Sort key: sorting layer, order in layer, renderer creation, emission.
  int layer = 0;
  int order = 0;
  uint64_t seq = 0;
  uint32_t index = 0;

  // Edge lengths of the quad in view pixels (width along the top edge).
  float width() const;
  float height() const;
  // True when an unrotated image is drawn mirrored left-right / upside down.
  bool mirroredX() const;
  bool mirroredY() const;
};

struct DrawList {
  std::vector<DrawItem> items;
  Color background{0, 0, 0, 1};
  void Clear() { items.clear(); }
};

}  // namespace engine
