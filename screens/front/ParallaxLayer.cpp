#include "screens/front/ParallaxLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace tumbleberry {

void ParallaxLayer::Update() {
  const engine::Camera* cam = engine::Camera::main();
  float camX = cam ? cam->transform().position().x : 0.f;
  // On screen the layer sits at restX - camX * depth.
  transform().localPosition.x = restX + camX * (1 - depth);
}

}  // namespace tumbleberry
