#pragma once
// The table that turns virtual input names ("key1_smash", "joy2_hor") into
// physical keys, gamepad buttons and gamepad axes.
//
// Bindings file format (JSON). Two objects, each keyed by virtual name:
//
//   {
//     "buttons": {
//       "key1_smash": { "keys": ["j"] },
//       "key2_smash": { "keys": ["keypad 1", ","] },
//       "joy1_ultra": { "pad": 1, "buttons": [1, 3] }
//     },
//     "axes": {
//       "key1_ver": { "negative": ["s"], "positive": ["w"] },
//       "joy1_hor": { "pad": 1, "axis": 0, "deadZone": 0.4 }
//     }
//   }
//
// A button entry holds while any of its "keys" (names as KeyName writes them,
// case ignored) or any of its gamepad "buttons" of gamepad "pad" (1-4) is held.
// An axis entry reads -1 / 0 / 1 from its "negative" and "positive" keys (both
// held: 0), and the raw value of gamepad axis "axis" of "pad", which reads 0
// while its magnitude is below "deadZone" (default 0, at most 1); for the
// stick axes 0-3 the magnitude is that of the whole stick, both of its axes
// together, so the dead zone is a circle. When both
// kinds are bound, the larger magnitude wins. "keys", "negative" and
// "positive" also accept a single name instead of a list.
// Every entry needs at least one source; a name may be bound only once; any
// other member is an error, so that a misspelt field never goes unnoticed.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/Key.h"

namespace engine {

struct ButtonBinding {
  std::vector<Key> keys;
  int pad = 0;  // 1-4, 0 when no gamepad buttons are bound
  std::vector<int> padButtons;
  bool operator==(const ButtonBinding&) const = default;
};

struct AxisBinding {
  std::vector<Key> negative;
  std::vector<Key> positive;
  int pad = 0;  // 1-4, 0 when no gamepad axis is bound
  int padAxis = 0;
  float deadZone = 0;
  bool operator==(const AxisBinding&) const = default;
};

class Bindings {
 public:
  // Highest gamepad position, and the button and axis numbers a file may name.
  static constexpr int kMaxPads = 4;
  static constexpr int kMaxPadButtons = 20;
  static constexpr int kMaxPadAxes = 6;

  // Parses `jsonText`; on failure returns false, leaves `out` untouched and
  // sets `error` to a message naming the entry at fault.
  static bool Parse(std::string_view jsonText, Bindings& out, std::string& error);
  // The built-in table: the same content as the shipped bindings file.
  static const Bindings& Defaults();
  static std::string_view DefaultsJson();

  // nullptr when the name is not bound as a button / an axis.
  const ButtonBinding* FindButton(std::string_view name) const;
  const AxisBinding* FindAxis(std::string_view name) const;
  size_t size() const { return buttons_.size() + axes_.size(); }
  bool operator==(const Bindings&) const = default;

 private:
  // Transparent hashing lets lookups take a string_view without a copy.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, ButtonBinding, Hash, std::equal_to<>> buttons_;
  std::unordered_map<std::string, AxisBinding, Hash, std::equal_to<>> axes_;
};

}  // namespace engine
