#pragma once
// What the options panel is made of: the row labels, the value arrows, the
// value texts and pictures, the two sliders and the panel itself. The scene
// builds it; Options only reads and moves its parts.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tumbleberry {

class OptionContent : public engine::Component {
 public:
  static constexpr int ROWS = 9;
  static constexpr int ARROWROWS = 7;

  // The row labels, in row order.
  std::array<engine::Ref<engine::Text>, ROWS> menu;
  std::array<engine::ObjectRef, ARROWROWS> leftArrow;
  std::array<engine::ObjectRef, ARROWROWS> rightArrow;
  // Vibration [0] off and [1] on.
  std::array<engine::Ref<engine::Text>, 2> rumbleValues;
  // Analytics consent [0] off and [1] on.
  std::array<engine::Ref<engine::Text>, 2> analyticsValues;
  // Each language's own name, in the order of Options::languageID, then Arabic's.
  std::vector<engine::ObjectRef> LanguageValues;
  engine::Ref<engine::Image> soundslider;
  engine::Ref<engine::Image> musicslider;
  // The knob's two looks: [0] normal, [1] on the hovered row.
  std::array<std::string, 2> soundSliderColor = {"options_slider_knob_0", "options_slider_knob_1"};
  std::array<std::string, 2> musicSliderColor = {"options_slider_knob_0", "options_slider_knob_1"};
  engine::ObjectRef optionFrame;
  engine::Ref<engine::Text> resolutionText;
  engine::Ref<engine::Text> fullscreenText;
  // The plate behind the hovered row.
  engine::ObjectRef rowHighlight;
  // The row's y inside the panel, canvas pixels.
  std::array<float, ROWS> rowY{};
};

}  // namespace tumbleberry
