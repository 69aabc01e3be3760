/*
 * Creates the main camera and three world sprites whose ParallaxLayer shifts them as the camera
 * moves. With the camera at 12, the layer of depth 0.25 moves to 9 and so appears 3 units left of
 * centre.
 */
#include "screens/front/PanningBackdrop.h"

#include <array>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "screens/front/ParallaxLayer.h"

namespace tumbleberry {

engine::GameObject* BuildPanningBackdrop(engine::Runtime& rt) {
  engine::GameObject* cam = rt.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>().backgroundColor = {0.05f, 0.02f, 0.1f, 1};
  // Far to near: each layer keeps up with the camera a little more.
  constexpr std::array<float, 3> kDepth = {0.25f, 0.55f, 1.f};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* layer = rt.CreateObject("Backdrop " + std::to_string(i));
    auto& sr = layer->AddComponent<engine::SpriteRenderer>();
    sr.sprite = "front_bg_" + std::to_string(i);
    // Orders run from -100 to -98, so nearer layers cover farther ones.
    sr.sortingOrder = -100 + i;
    layer->AddComponent<ParallaxLayer>().depth = kDepth[static_cast<size_t>(i)];
  }
  return cam;
}

}  // namespace tumbleberry
