#pragma once
// Draws one quad (four corners in window pixels) with SDL_RenderGeometry: a
// texture's sub-rectangle, tinted, or a solid colour when texture is null.
#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// corners: where the texture's top-left, top-right, bottom-right, bottom-left go.
void DrawSdlQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color color);

}  // namespace engine
