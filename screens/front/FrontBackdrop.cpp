/*
 * Creates the main camera and a canvas with three wide images, two of which swing sideways without
 * end on the real clock. The canvas is returned so that the caller can put its own content on it.
 */
#include "screens/front/FrontBackdrop.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "ui/UiBuild.h"

namespace tumbleberry {

engine::GameObject* BuildFrontBackdrop(engine::Runtime& rt, const char* canvasName) {
  engine::GameObject* cam = rt.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>().backgroundColor = {0.09f, 0.04f, 0.14f, 1};
  engine::GameObject* canvas = rt.CreateObject(canvasName);
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  // Nearer layers drift further, in opposite phases, over a long slow swing.
  const float drift[] = {0, 40, 90};
  for (int i = 0; i < 3; ++i) {
    std::string name = "front_bg_" + std::to_string(i);
    // At 2880 wide a layer has 480 pixels to spare on each side of a 1920 view, so a shift of 90
    // never bares its edge.
    engine::GameObject* layer = &ui::Image(name, canvas, {-drift[i], 0}, {2880, 1080}, name).gameObject();
    // A layer without drift would start and end at the same x, so it gets no tween.
    if (drift[i] == 0) continue;
    rt.tweens().LocalMoveX(layer, drift[i], 18).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine)
        .SetClock(engine::Clock::Real);
  }
  return canvas;
}

}  // namespace tumbleberry
