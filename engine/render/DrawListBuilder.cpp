/*
 * Turns local rectangles, texts and segments into draw items in view pixels. Reset must come first
 * in a frame and Begin before each renderer's items, because every item is stamped with the
 * current sort key and a running emission number.
 */
#include "engine/render/DrawListBuilder.h"

#include "engine/core/Log.h"

namespace engine {

void DrawListBuilder::Reset(DrawList& list, const ArtManifest& art, const Affine2& worldToView) {
  list_ = &list;
  art_ = &art;
  worldToView_ = worldToView;
  emitted_ = 0;
}

void DrawListBuilder::Begin(int layer, int order, uint64_t seq) {
  layer_ = layer;
  order_ = order;
  seq_ = seq;
}

int DrawListBuilder::ResolveSprite(const std::string& name) {
  if (name.empty()) return -1;
  int idx = art_->FindSprite(name);
  // Nothing is logged while the catalogue is empty, and the name is not marked as logged either,
  // so it can still be reported later.
  if (idx < 0 && !art_->empty() && missingLogged_.insert(name).second) Log("missing sprite " + name);
  return idx;
}

DrawItem* DrawListBuilder::Push(const Affine2& toView, Vec2 lo, Vec2 hi, Color color) {
  if (color.a <= 0) return nullptr;
  // The returned pointer leads into the list's vector, so it holds only until the next item is
  // added.
  DrawItem& it = list_->items.emplace_back();
  it.quad[0] = toView.Apply({lo.x, hi.y});
  it.quad[1] = toView.Apply({hi.x, hi.y});
  it.quad[2] = toView.Apply({hi.x, lo.y});
  it.quad[3] = toView.Apply({lo.x, lo.y});
  it.color = color;
  it.layer = layer_;
  it.order = order_;
  it.seq = seq_;
  it.index = emitted_++;
  return &it;
}

DrawItem* DrawListBuilder::AddQuad(int sprite, const Affine2& toView, Vec2 lo, Vec2 hi, Color color) {
  DrawItem* it = Push(toView, lo, hi, color);
  if (it) it->sprite = sprite;
  return it;
}

DrawItem* DrawListBuilder::AddText(const Text& text, const Affine2& toView, Vec2 lo, Vec2 hi, Color color,
                                   float pixelScale) {
  DrawItem* it = Push(toView, lo, hi, color);
  if (it) {
    it->kind = DrawItem::Kind::Text;
    it->text = &text;
    it->textScale = pixelScale;
  }
  return it;
}

void DrawListBuilder::AddSegment(const Affine2& toView, Vec2 a, Vec2 b, float width, Color color) {
  Vec2 d = b - a;
  float len = d.Length();
  if (len <= 0) return;
  // Build the segment in its own frame (x along it), then place that frame.
  Vec2 dir = d / len;
  // From (0, 0) to (0, 10) with width 2, the local box (0, -1) to (10, 1) lands on x -1 to 1, y 0
  // to 10.
  Affine2 frame{dir.x, dir.y, -dir.y, dir.x, a.x, a.y};
  AddQuad(-1, toView * frame, {0, -width * 0.5f}, {len, width * 0.5f}, color);
}

}  // namespace engine
