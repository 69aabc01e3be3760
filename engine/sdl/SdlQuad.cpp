/*
 * Turns a textured or plain quad into a triangle fan for SDL_RenderGeometry. A bounding-box test
 * drops quads wholly outside the clip rectangle, and quads wholly inside skip clipping. The rest
 * are cut against its four edges in turn, with texture coordinates interpolated along with
 * positions.
 */
#include "engine/sdl/SdlQuad.h"

#include <algorithm>

namespace engine {
namespace {

// Adding 0.5 rounds to nearest: 0.5 gives 128.
Uint8 Channel(float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); }

struct ClipVertex {
  float x, y, u, v;
};

// One Sutherland-Hodgman pass: keeps the side of the line where inside(p) >= 0.
template <class Inside>
int ClipAgainst(const ClipVertex* in, int n, ClipVertex* out, Inside inside) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % n];
    float da = inside(a), db = inside(b);
    if (da >= 0) out[m++] = a;
    if ((da >= 0) != (db >= 0)) {
      // The signs differ here, so the divisor is never zero; da = 2 and db = -6 cut a quarter of
      // the way along.
      float t = da / (da - db);
      out[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
    }
  }
  return m;
}

}  // namespace

void DrawSdlQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color color,
                 const SDL_FRect& clip) {
  SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  float x0 = clip.x, y0 = clip.y, x1 = clip.x + clip.w, y1 = clip.y + clip.h;
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, corners[i].x), maxX = std::max(maxX, corners[i].x);
    minY = std::min(minY, corners[i].y), maxY = std::max(maxY, corners[i].y);
  }
  if (maxX <= x0 || minX >= x1 || maxY <= y0 || minY >= y1) return;

  ClipVertex a[12] = {{corners[0].x, corners[0].y, uv.u0, uv.v0},
                      {corners[1].x, corners[1].y, uv.u1, uv.v0},
                      {corners[2].x, corners[2].y, uv.u1, uv.v1},
                      {corners[3].x, corners[3].y, uv.u0, uv.v1}};
  // A convex quad gains at most one corner per pass, so 8 at most after four.
  ClipVertex b[12];
  int n = 4;
  if (minX < x0 || maxX > x1 || minY < y0 || maxY > y1) {
    // The passes swap buffers; an even number leaves the result in a, where the unclipped path
    // also has it.
    n = ClipAgainst(a, n, b, [&](const ClipVertex& p) { return p.x - x0; });
    n = ClipAgainst(b, n, a, [&](const ClipVertex& p) { return x1 - p.x; });
    n = ClipAgainst(a, n, b, [&](const ClipVertex& p) { return p.y - y0; });
    n = ClipAgainst(b, n, a, [&](const ClipVertex& p) { return y1 - p.y; });
    if (n < 3) return;
  }
  SDL_Vertex v[12];
  for (int i = 0; i < n; ++i) v[i] = SDL_Vertex{{a[i].x, a[i].y}, c, {a[i].u, a[i].v}};
  int indices[30];
  int k = 0;
  // Five corners give triangles 0-1-2, 0-2-3 and 0-3-4; the fan relies on a convex outline.
  for (int i = 1; i + 1 < n; ++i) {
    indices[k++] = 0;
    indices[k++] = i;
    indices[k++] = i + 1;
  }
  SDL_RenderGeometry(renderer, texture, v, n, indices, k);
}

}  // namespace engine
