#pragma once
// The sky every front screen stands on: the three parallax layers, the far
// ones drifting slowly so that the screen never looks frozen.
namespace engine {
class GameObject;
class Runtime;
}

namespace tumbleberry {

// A camera and a screen canvas with the parallax layers; returns the canvas.
engine::GameObject* BuildFrontBackdrop(engine::Runtime& rt, const char* canvasName);

}  // namespace tumbleberry
