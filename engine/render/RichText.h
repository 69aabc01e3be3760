#pragma once
// Splits text with colour tags (<color=#RRGGBB>..</color>, also #RRGGBBAA and
// a few colour names) into runs of one colour. <b>, <i> and <size=..> tags
// are dropped; anything else that looks like a tag stays as text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
  std::string text;  // UTF-8, may hold '\n'
  Color color;
};

class RichText {
 public:
  // Appends the runs of `text` to `out` (cleared first); `base` colours untagged text.
  static void Parse(std::string_view text, Color base, std::vector<TextRun>& out);
  // The text with every tag Parse understands removed.
  static std::string Strip(std::string_view text);
  // "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is neither.
  static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
