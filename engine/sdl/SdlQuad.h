#pragma once
// Draws one quad (four corners in window pixels) with SDL_RenderGeometry: a
// texture's sub-rectangle, tinted, or a solid colour when texture is null.
// Quads are clipped to `clip` first: what lies outside costs nothing, and
// huge quads (a sprite zoomed far in) never reach the rasteriser whole,
// which SDL's software renderer does not survive.
#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// corners: where the texture's top-left, top-right, bottom-right, bottom-left go.
void DrawSdlQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color color,
                 const SDL_FRect& clip);

}  // namespace engine
