#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/SdlQuad.h"

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      sprites_(std::make_unique<SpriteTextures>(renderer)),
      texts_(std::make_unique<TextRenderer>(renderer)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() { Shutdown(); }

void SdlRenderer::Shutdown() {
  texts_.reset();
  sprites_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  last_ = nullptr;
}

Letterbox SdlRenderer::letterbox() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::ForWindow(w, h);
}

void SdlRenderer::Draw(const DrawList& list, const ArtManifest& art) {
  if (!renderer_) return;
  last_ = &list;
  lastArt_ = &art;
  Letterbox box = letterbox();
  if (sprites_) sprites_->BeginFrame(box.scale, &art);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect view{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))};
  auto ch = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); };
  SDL_SetRenderDrawColor(renderer_, ch(list.background.r), ch(list.background.g), ch(list.background.b), 255);
  SDL_RenderFillRect(renderer_, &view);
  // Nothing of the scene shows in the bars.
  SDL_RenderSetClipRect(renderer_, &view);
  SDL_FRect clip{box.x, box.y, box.width, box.height};
  size_t first = FirstShown(list);
  ReleaseHidden(list, art, first);
  for (size_t n = first; n < list.items.size(); ++n) {
    const DrawItem& it = list.items[n];
    if (it.kind == DrawItem::Kind::Text) {
      texts_->Draw(it, box, clip);
      continue;
    }
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = box.ViewToWindow(it.quad[i]);
    UvRect uv{it.u0, it.v0, it.u1, it.v1};
    SDL_Texture* tex = nullptr;
    if (it.sprite >= 0) {
      float w = 0, h = 0;
      SpritePixels(it, box, w, h);
      tex = sprites_->Get(art, it.sprite, w, h);
      if (!tex) continue;
      // An opaque picture drawn at full opacity (a backdrop) needs no blending,
      // which a software GL driver pays for on every pixel.
      bool replace = it.color.a >= 1 && sprites_->opaque(it.sprite);
      SDL_SetTextureBlendMode(tex, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      if (!ToCrop(sprites_->crop(it.sprite), corners, uv)) continue;
    }
    DrawSdlQuad(renderer_, tex, corners, uv, it.color, clip);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_->EndFrame();
}

size_t SdlRenderer::FirstShown(const DrawList& list) const {
  if (!sprites_) return 0;
  auto near = [](float a, float b) { return std::fabs(a - b) < 0.5f; };
  for (size_t n = list.items.size(); n-- > 0;) {
    const DrawItem& it = list.items[n];
    if (it.kind == DrawItem::Kind::Text || it.sprite < 0 || it.color.a < 1 || !sprites_->opaque(it.sprite)) continue;
    const Vec2* q = it.quad;
    bool upright = near(q[0].y, q[1].y) && near(q[2].y, q[3].y) && near(q[0].x, q[3].x) && near(q[1].x, q[2].x);
    float x0 = std::min(q[0].x, q[1].x), x1 = std::max(q[0].x, q[1].x);
    float y0 = std::min(q[0].y, q[3].y), y1 = std::max(q[0].y, q[3].y);
    if (upright && x0 <= 0.5f && y0 <= 0.5f && x1 >= kViewWidth - 0.5f &&
        y1 >= kViewHeight - 0.5f)
      return n;
  }
  return 0;
}

void SdlRenderer::ReleaseHidden(const DrawList& list, const ArtManifest& art, size_t first) {
  int by = first > 0 ? list.items[first].sprite : -1;
  if (by == coveredBy_) return;
  coveredBy_ = by;
  if (by < 0) return;
  // The scene-change cover is in: the old scene's pictures under it will not
  // show again, so their memory is free before the next scene's are made.
  sprites_->ReleaseAllBut(art, SpritesFrom(list, first));
}

std::vector<int> SdlRenderer::SpritesFrom(const DrawList& list, size_t first) {
  std::vector<int> sprites;
  for (size_t n = first; n < list.items.size(); ++n)
    if (list.items[n].kind != DrawItem::Kind::Text && list.items[n].sprite >= 0) sprites.push_back(list.items[n].sprite);
  return sprites;
}

bool SdlRenderer::ToCrop(const SpriteTextures::Crop& c, Vec2 corners[4], UvRect& uv) {
  // The part of the item's picture that the texture holds: [a, b] of the
  // picture, at s0..s1 and t0..t1 along the quad's edges.
  float a = std::max(uv.u0, c.u0), b = std::min(uv.u1, c.u1);
  float p = std::max(uv.v0, c.v0), q = std::min(uv.v1, c.v1);
  if (a >= b || p >= q) return false;
  float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
  float s0 = (a - uv.u0) / du, s1 = (b - uv.u0) / du, t0 = (p - uv.v0) / dv, t1 = (q - uv.v0) / dv;
  auto at = [&](float s, float t) {
    Vec2 top = corners[0] + (corners[1] - corners[0]) * s, bottom = corners[3] + (corners[2] - corners[3]) * s;
    return top + (bottom - top) * t;
  };
  Vec2 out[4] = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
  for (int i = 0; i < 4; ++i) corners[i] = out[i];
  float cw = c.u1 - c.u0, chh = c.v1 - c.v0;
  uv = {(a - c.u0) / cw, (p - c.v0) / chh, (b - c.u0) / cw, (q - c.v0) / chh};
  return true;
}

void SdlRenderer::SpritePixels(const DrawItem& it, const Letterbox& box, float& w, float& h) {
  w = it.width() * box.scale / std::max(it.u1 - it.u0, 1e-3f);
  h = it.height() * box.scale / std::max(it.v1 - it.v0, 1e-3f);
}

void SdlRenderer::Prepare(const DrawList& list, const ArtManifest& art) {
  if (!renderer_) return;
  Letterbox box = letterbox();
  // The old scene's pictures go before the new one's come, so the two are
  // never held at once; what the new scene shows later is rasterised then.
  // A scene loaded under the scene-change cover shows only the cover: its
  // own pictures are made as the cover slides away, not now, when they
  // would be released again at the first frame and the cover's megabytes
  // come on top of them.
  size_t first = FirstShown(list);
  sprites_->ReleaseAllBut(art, SpritesFrom(list, first));
  for (size_t n = first; n < list.items.size(); ++n) {
    const DrawItem& it = list.items[n];
    if (it.kind == DrawItem::Kind::Text) {
      texts_->Prepare(it, box);
      continue;
    }
    if (it.sprite < 0) continue;
    float w = 0, h = 0;
    SpritePixels(it, box, w, h);
    sprites_->Prefetch(art, it.sprite, w, h);
  }
  sprites_->WaitQueued();
}

void SdlRenderer::SetSpriteWaitBudget(double ms) {
  spriteWaitMs_ = ms;
  if (sprites_) sprites_->SetFrameWaitBudget(ms);
}

void SdlRenderer::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::DescribeMemory(MemoryTrace::Frame& f) const {
  if (!renderer_) return;
  f.spriteBytes = sprites_->textureBytes();
  f.textBytes = texts_->textureBytes();
  for (const SpriteTextures::Held& h : sprites_->held()) {
    // Marked: ~ a half-size one, ? one made ahead that no frame has asked for yet.
    std::string name = lastArt_ && h.index < lastArt_->spriteCount() ? lastArt_->sprite(h.index).name : "unknown";
    f.held.push_back({name + (h.half ? "~" : "") + (h.asked ? "" : "?"), h.bytes, h.needed});
  }
  // A rasterisation under way (the one running is not counted) holds its pixels until it is a texture.
  for (const SpriteTextures::Held& h : sprites_->onTheirWay())
    f.held.push_back({(lastArt_ && h.index < lastArt_->spriteCount() ? lastArt_->sprite(h.index).name : "unknown") + "!",
                      h.bytes, h.bytes});
}

bool SdlRenderer::ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height, std::string& error) {
  if (!renderer_) {
    error = "the window is closed";
    return false;
  }
  // A saved frame shows every sprite, however long they take.
  sprites_->SetFrameWaitBudget(SpriteTextures::kBlocking);
  if (last_) Draw(*last_, *lastArt_);
  sprites_->SetFrameWaitBudget(spriteWaitMs_);
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
    error = std::string("no frame to read: ") + SDL_GetError();
    return false;
  }
  rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) != 0) {
    error = std::string("reading the frame failed: ") + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
