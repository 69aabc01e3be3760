#pragma once
// What the computer player's routines share across its files: the fighter
// ids it asks about, a full rage bar, its chance draw and plain distance.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace tumbleberry::bot_common {

constexpr int ORLAN = 0;
constexpr int MIPSY = 3;
constexpr int TAVIK = 4;
constexpr int GRUMOLD = 5;
constexpr int SENNO = 6;
constexpr int LIRRA = 7;
constexpr int FELISE = 9;
constexpr float kFullRage = 50;

// A fresh uniform draw from 0 to 99; a chance p "beats" it when p > r.
inline bool Beats(float p) { return p > static_cast<float>(engine::Random::Range(0, 99)); }

inline float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace tumbleberry::bot_common
