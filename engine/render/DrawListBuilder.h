#pragma once
// Helper the renderers use to add quads and texts to the frame's draw list.
// Owned by the DrawSystem and reset every frame.
#include <set>
#include <string>

#include "engine/render/Affine2.h"
#include "engine/render/ArtManifest.h"
#include "engine/render/DrawList.h"

namespace engine {

class DrawListBuilder {
 public:
  // Starts a frame: items go to `list`; `worldToView` maps world units to view pixels.
  void Reset(DrawList& list, const ArtManifest& art, const Affine2& worldToView);
  // Sort key of the items the next renderer adds.
  void Begin(int layer, int order, uint64_t seq);

  const Affine2& worldToView() const { return worldToView_; }
  const ArtManifest& art() const { return *art_; }

  // Sprite index for a name; -1 (and one log line per name for the run) when missing.
  int ResolveSprite(const std::string& name);
  // A quad over the local rectangle [lo, hi] (y up) mapped to view pixels by
  // `toView`. sprite -1 draws solid colour. Returns nullptr when fully transparent.
  DrawItem* AddQuad(int sprite, const Affine2& toView, Vec2 lo, Vec2 hi, Color color);
  // A text laid out in the local box [lo, hi]; `pixelScale` is view pixels per canvas pixel.
  DrawItem* AddText(const Text& text, const Affine2& toView, Vec2 lo, Vec2 hi, Color color, float pixelScale);
  // A solid segment `width` wide between two points of the space `toView` maps from.
  void AddSegment(const Affine2& toView, Vec2 a, Vec2 b, float width, Color color);

 private:
  DrawItem* Push(const Affine2& toView, Vec2 lo, Vec2 hi, Color color);

  DrawList* list_ = nullptr;
  const ArtManifest* art_ = nullptr;
  Affine2 worldToView_;
  int layer_ = 0, order_ = 0;
  uint64_t seq_ = 0;
  uint32_t emitted_ = 0;
  std::set<std::string, std::less<>> missingLogged_;
};

}  // namespace engine
