#pragma once
// Easing curves for tweens: the usual in/out families over progress 0..1.
#include <array>
#include <cstddef>

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};

// Every curve, in declaration order (for tables and data validation).
inline constexpr std::array<Ease, 25> kAllEases = {
    Ease::Linear,    Ease::InQuad,    Ease::OutQuad,     Ease::InOutQuad, Ease::InCubic,
    Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,  Ease::InOutQuart,
    Ease::InExpo,    Ease::OutExpo,   Ease::InOutExpo,   Ease::InSine,    Ease::OutSine,
    Ease::InOutSine, Ease::InBack,    Ease::OutBack,     Ease::InOutBack, Ease::InBounce,
    Ease::OutBounce, Ease::InOutBounce, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
};
static_assert(static_cast<size_t>(Ease::InOutElastic) + 1 == kAllEases.size(), "every curve is listed");

// Eased progress for `t` in [0, 1] (clamped outside it). Every curve gives
// exactly 0 at 0 and 1 at 1; back and elastic curves overshoot in between.
float EaseValue(Ease ease, float t);

// The curve's name as written in code ("OutQuad"), for logs and data files.
const char* EaseName(Ease ease);

}  // namespace engine
