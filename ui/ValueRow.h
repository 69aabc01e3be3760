#pragma once
// A menu row that changes a value with left and right: volume, language,
// rounds to win. The row is bound to the screen's own field, so the screen
// keeps its own named member and the row only steps it.
#include <functional>

namespace tumbleberry {

class ValueRow {
 public:
  ValueRow() = default;
  ValueRow(int* value, int min, int max, int step = 1, bool wrap = false)
      : value(value), min(min), max(max), step(step), wrap(wrap) {}

  int* value = nullptr;
  int min = 0;
  int max = 0;
  int step = 1;
  // Past an end: round to the other end when set, else stay at the end.
  bool wrap = false;
  // Runs after the value changed, with the new value (apply a volume, redraw).
  std::function<void(int)> onChange;

  // Moves the value one step in `dir` (+1 or -1). False when it stayed put
  // (at an end without wrap), so the screen plays no sound and does not pace.
  bool Change(int dir);
  bool bound() const { return value != nullptr; }
};

}  // namespace tumbleberry
