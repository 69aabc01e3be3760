#pragma once
// Sets the opacity of every tintable part of an object (sprite, image, text) at once.
namespace engine {
class GameObject;
}

namespace tumbleberry {

void SetAlphaOf(engine::GameObject& o, float alpha);

}  // namespace tumbleberry
