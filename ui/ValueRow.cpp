/*
 * Steps a bound integer within its range.
 */
#include "ui/ValueRow.h"

namespace tumbleberry {

bool ValueRow::Change(int dir) {
  if (!value || dir == 0 || max < min) return false;
  int next = *value + (dir > 0 ? step : -step);
  // From 9 of 0..10, step 3 gives 12, then 0 with wrap or 10 without.
  if (next > max) next = wrap ? min : max;
  if (next < min) next = wrap ? max : min;
  if (next == *value) return false;
  *value = next;
  if (onChange) onChange(next);
  return true;
}

}  // namespace tumbleberry
