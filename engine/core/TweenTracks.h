#pragma once
// The properties tweens drive, as tracks the makers of Tweens build on.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TweenTrack.h"

namespace engine {

class Transform;

// Reads and writes one vector property of a transform (position, scale...).
using TransformGet = Vec3 (*)(const Transform&);
using TransformSet = void (*)(Transform&, Vec3);
// Which components a transform track drives; the others are left to whoever
// else moves them.
struct AxisMask {
  bool x = true, y = true, z = true;
};

// From the property's value at the start to `to` (an offset when relative).
std::unique_ptr<TweenTrack> MakeTransformTrack(TransformGet get, TransformSet set, Vec3 to, AxisMask axes);
// Through the start value plus each offset in turn, at even spacing in time,
// ending on the start value (shakes and punches).
std::unique_ptr<TweenTrack> MakeOffsetTrack(TransformGet get, TransformSet set, std::vector<Vec3> offsets);
// The colour of the target's first Tintable component; only its alpha with `alphaOnly`.
std::unique_ptr<TweenTrack> MakeTintTrack(Color to, bool alphaOnly);
// A plain value handed to `setter`.
std::unique_ptr<TweenTrack> MakeValueTrack(float from, float to, std::function<void(float)> setter);

// The turning points of a shake: about `vibrato` per second, each in a
// direction roughly opposite the last (within `randomness` degrees), shrinking
// to nothing with `fadeOut`. Drawn from the engine's random source.
std::vector<Vec3> ShakeOffsets(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut);
// The turning points of a punch: out by `punch`, back past the start by
// `elasticity` of it, and so on, shrinking to nothing.
std::vector<Vec3> PunchOffsets(float duration, Vec3 punch, int vibrato, float elasticity);

}  // namespace engine
