#pragma once
// The frame every set-up screen is built in: the camera, the screen canvas
// over the planet backdrop, the heading plate and the button-hint ribbon
// with its clickable confirm and back hints.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Runtime;
class Text;
}  // namespace engine

namespace tumbleberry {

class TapTargets;

namespace setup {

// Camera and canvas; with `parallax` the front screens' space layers cover
// the planet backdrop.
engine::GameObject* BuildCanvas(engine::Runtime& rt, bool parallax);
// The screen's title on its plate at the top.
engine::Text& Heading(engine::GameObject* canvas, const std::string& text);
// A text in the language's font (right to left for Arabic).
engine::Text& Label(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                    const std::string& text, float fontSize);
// A text that is the same in every language ("COM", "P1", "LVL: 3"): in the
// Latin font and left to right, as a script's own font sets Latin letters
// and digits on baselines of its own.
engine::Text& LatinLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                         const std::string& text, float fontSize);
// The ribbon along the bottom; tapping its hints confirms or goes back.
engine::GameObject* HintRibbon(engine::GameObject* canvas, TapTargets& taps, std::function<void()> onConfirm,
                               std::function<void()> onBack, bool showLR);
// The text list entry, or `fallback` when the language file lacks it.
std::string Entry(const std::vector<std::string>& list, size_t i, const std::string& fallback = "");
// Sets the alpha of the object's pictures and texts and of all below it.
void SetAlpha(engine::GameObject* o, float alpha);
// The alpha of the object's own picture or text (1 when it has none).
float Alpha(engine::GameObject* o);
// Fades the object and all below it to `alpha` (real time).
void Fade(engine::GameObject* o, float alpha, float duration, float delay);
// `count` stars drifting left across the backdrop, over two screens' width.
void DriftingStars(engine::Runtime& rt, int count);
// One star of the burst behind the set-up screens: from a ring of radius 28
// round the centre into the centre in 0.4-0.8 s (real time).
void SpawnStar(engine::Runtime& rt);
// Shows the object at alpha 0 and fades it in.
void FadeIn(engine::GameObject* o, float duration, float delay);

}  // namespace setup
}  // namespace tumbleberry
