/*
 * Copies both fields to the renderer once, in Start, so they must be set before then.
 */
#include "ui/UpdateSortingLayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace tumbleberry {

void UpdateSortingLayer::Start() {
  if (auto* r = gameObject().GetComponent<engine::Renderer>()) {
    r->sortingLayerName = layerName;
    r->sortingOrder = sortingOrder;
  }
}

}  // namespace tumbleberry
