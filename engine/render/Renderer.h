#pragma once
// Base of every component that draws in the scene (sprites, particles, lines,
// canvases). Each live renderer is listed in creation order so the drawing
// system can walk them without visiting every object.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class DrawListBuilder;

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  // Sorting layer by name (the drawing system holds the ordered list; an
  // unknown name sorts as "Default") and order within the layer.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Ties in layer and order are drawn in creation order.
  uint64_t creationIndex() const { return creation_; }

  // Adds what this renderer shows this frame; called only when active and enabled.
  virtual void Collect(DrawListBuilder& out) = 0;

  // Every live renderer, oldest first.
  static const std::vector<Renderer*>& All();

 private:
  uint64_t creation_;
};

}  // namespace engine
