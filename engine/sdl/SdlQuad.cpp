#include "engine/sdl/SdlQuad.h"

namespace engine {
namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); }
}  // namespace

void DrawSdlQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color color) {
  SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  const SDL_FPoint tex[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{corners[i].x, corners[i].y}, c, tex[i]};
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
}

}  // namespace engine
