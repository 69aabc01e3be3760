#pragma once
// The space scene behind the menu screens: the camera and the three parallax
// layers of the front art (far space, planets, the berry planet's ridge).
namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace tumbleberry {

// Builds the camera and the layers; returns the camera, which a screen may pan.
engine::GameObject* BuildFrontBackdrop(engine::Runtime& rt);

}  // namespace tumbleberry
