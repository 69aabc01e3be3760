#pragma once
// The space behind the main menu, in the world so that the camera can pan
// across it: the three layers of the front art part by depth as it moves
// (the other front screens stand still on BuildFrontBackdrop's canvas).
namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace tumbleberry {

// Builds the camera and the layers; returns the camera, which a screen may pan.
engine::GameObject* BuildPanningBackdrop(engine::Runtime& rt);

}  // namespace tumbleberry
