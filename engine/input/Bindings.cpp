/*
 * Reads the bindings JSON into one table of buttons and one of axes, both keyed by virtual name,
 * and looks names up in them. Parse works in stages: syntax and repeated names, then the sections,
 * then each entry through ReadButton or ReadAxis, which share the small readers for keys and whole
 * numbers. Results gather in a local table that replaces the caller's only after the whole
 * document has passed. The built-in text takes the same route.
 */
#include "engine/input/Bindings.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/res/JsonRecord.h"

namespace engine {
namespace {

using nlohmann::json;

// Kept identical to assets/input/bindings.json, so that a damaged file
// changes nothing for the player; a test holds the two together.
constexpr std::string_view kDefaultsJson = R"json({
  "buttons": {
    "key1_smash":  { "keys": ["j"] },
    "key1_dash":   { "keys": ["k"] },
    "key1_ultra":  { "keys": ["l"] },
    "key2_smash":  { "keys": ["keypad 1", ","] },
    "key2_dash":   { "keys": ["keypad 2", "."] },
    "key2_ultra":  { "keys": ["keypad 3", "/"] },
    "joy1_smash":  { "pad": 1, "buttons": [2] },
    "joy1_dash":   { "pad": 1, "buttons": [0] },
    "joy1_ultra":  { "pad": 1, "buttons": [1, 3] },
    "joy2_smash":  { "pad": 2, "buttons": [2] },
    "joy2_dash":   { "pad": 2, "buttons": [0] },
    "joy2_ultra":  { "pad": 2, "buttons": [1, 3] },
    "joy3_smash":  { "pad": 3, "buttons": [2] },
    "joy3_dash":   { "pad": 3, "buttons": [0] },
    "joy3_ultra":  { "pad": 3, "buttons": [1, 3] },
    "joy4_smash":  { "pad": 4, "buttons": [2] },
    "joy4_dash":   { "pad": 4, "buttons": [0] },
    "joy4_ultra":  { "pad": 4, "buttons": [1, 3] }
  },
  "axes": {
    "key1_hor":    { "negative": ["a"], "positive": ["d"] },
    "key1_ver":    { "negative": ["s"], "positive": ["w"] },
    "key2_hor":    { "negative": ["left"], "positive": ["right"] },
    "key2_ver":    { "negative": ["down"], "positive": ["up"] },
    "joy1_hor":    { "pad": 1, "axis": 0, "deadZone": 0.2 },
    "joy1_ver":    { "pad": 1, "axis": 1, "deadZone": 0.2 },
    "joy1_hords4": { "pad": 1, "axis": 0, "deadZone": 0.2 },
    "joy1_verds4": { "pad": 1, "axis": 1, "deadZone": 0.2 },
    "joy2_hor":    { "pad": 2, "axis": 0, "deadZone": 0.2 },
    "joy2_ver":    { "pad": 2, "axis": 1, "deadZone": 0.2 },
    "joy2_hords4": { "pad": 2, "axis": 0, "deadZone": 0.2 },
    "joy2_verds4": { "pad": 2, "axis": 1, "deadZone": 0.2 },
    "joy3_hor":    { "pad": 3, "axis": 0, "deadZone": 0.2 },
    "joy3_ver":    { "pad": 3, "axis": 1, "deadZone": 0.2 },
    "joy3_hords4": { "pad": 3, "axis": 0, "deadZone": 0.2 },
    "joy3_verds4": { "pad": 3, "axis": 1, "deadZone": 0.2 },
    "joy4_hor":    { "pad": 4, "axis": 0, "deadZone": 0.2 },
    "joy4_ver":    { "pad": 4, "axis": 1, "deadZone": 0.2 },
    "joy4_hords4": { "pad": 4, "axis": 0, "deadZone": 0.2 },
    "joy4_verds4": { "pad": 4, "axis": 1, "deadZone": 0.2 }
  }
}
)json";

// Each reader returns "" on success or the reason, without the entry's name,
// which the caller puts in front.

std::string ReadKeys(const json& value, std::vector<Key>& out) {
  // A lone string is wrapped as a list of one, so "j" and ["j"] take the same path below.
  std::vector<json> names;
  if (value.is_string())
    names.push_back(value);
  else if (value.is_array())
    names.assign(value.begin(), value.end());
  else
    return "expected a key name or a list of key names";
  // An empty list passes and adds nothing; ReadButton and ReadAxis decide afterwards whether the
  // entry still binds something.
  for (const json& n : names) {
    if (!n.is_string()) return "key names must be strings";
    Key k = KeyFromName(n.get<std::string>());
    if (k == Key::Unknown) return "unknown key \"" + n.get<std::string>() + "\"";
    out.push_back(k);
  }
  return {};
}

std::string ReadInt(const json& value, const char* what, int lo, int hi, int& out) {
  // Compared as long long, so 5000000000 is turned away rather than narrowed to some int that
  // might fall in range. A value written 2.0 is refused as well, because the JSON library holds it
  // as floating point.
  if (!value.is_number_integer() || value.get<long long>() < lo || value.get<long long>() > hi)
    return std::string("\"") + what + "\" must be a whole number from " + std::to_string(lo) + " to " +
           std::to_string(hi);
  out = value.get<int>();
  return {};
}

std::string Unknown(const std::string& member) { return "unknown member \"" + member + "\""; }

// Runs `read(member, value)` over an entry's members; "" or the first error.
template <class Read>
std::string ReadMembers(const json& entry, Read read) {
  if (!entry.is_object()) return "expected an object";
  // The JSON library's default object is sorted by key, so members arrive alphabetically and not
  // in file order: "buttons" and "axis" come before "pad". Rules that involve two members must
  // therefore wait until this loop is done.
  for (auto it = entry.begin(); it != entry.end(); ++it)
    if (std::string err = read(it.key(), it.value()); !err.empty()) return err;
  return {};
}

std::string ReadButton(const json& entry, ButtonBinding& b) {
  bool hasButtons = false;
  std::string err = ReadMembers(entry, [&](const std::string& member, const json& value) -> std::string {
    if (member == "keys") return ReadKeys(value, b.keys);
    if (member == "pad") return ReadInt(value, "pad", 1, Bindings::kMaxPads, b.pad);
    if (member != "buttons") return Unknown(member);
    hasButtons = true;
    if (!value.is_array()) return "\"buttons\" must be a list of button numbers";
    for (const json& n : value) {
      int button = 0;
      if (std::string e = ReadInt(n, "buttons", 0, Bindings::kMaxPadButtons - 1, button); !e.empty()) return e;
      b.padButtons.push_back(button);
    }
    return {};
  });
  if (!err.empty()) return err;
  // ReadInt admits only 1 to 4 for "pad", so a pad of 0 means the member was absent. Either member
  // alone makes the two sides differ and is refused.
  if (hasButtons != (b.pad != 0)) return "\"pad\" and \"buttons\" go together";
  // Reached by an entry such as { "pad": 1, "buttons": [] }, which passes the pairing test yet has
  // no source.
  if (b.keys.empty() && b.padButtons.empty()) return "binds nothing";
  return {};
}

std::string ReadAxis(const json& entry, AxisBinding& a) {
  // A flag is needed because padAxis starts at 0, which is also a valid axis number, so its value
  // cannot tell whether "axis" was given.
  bool hasAxis = false;
  std::string err = ReadMembers(entry, [&](const std::string& member, const json& value) -> std::string {
    if (member == "negative") return ReadKeys(value, a.negative);
    if (member == "positive") return ReadKeys(value, a.positive);
    if (member == "pad") return ReadInt(value, "pad", 1, Bindings::kMaxPads, a.pad);
    if (member == "axis") {
      hasAxis = true;
      return ReadInt(value, "axis", 0, Bindings::kMaxPadAxes - 1, a.padAxis);
    }
    if (member != "deadZone") return Unknown(member);
    if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 1)
      return "\"deadZone\" must be a number from 0 to 1";
    a.deadZone = value.get<float>();
    return {};
  });
  if (!err.empty()) return err;
  if (hasAxis != (a.pad != 0)) return "\"pad\" and \"axis\" go together";
  // One direction is enough: an axis with only "positive" keys reads 0 or 1. A pad counts as a
  // source by itself here, since the test above has made sure its axis was named.
  if (a.negative.empty() && a.positive.empty() && a.pad == 0) return "binds nothing";
  return {};
}

}  // namespace

bool Bindings::Parse(std::string_view jsonText, Bindings& out, std::string& error) {
  // The reader keeps only the last of two equal keys; a second binding of a
  // name is far more likely a mistake than a wish, so it is caught here.
  std::set<std::string> seen;
  std::string twice;
  // Entry names are the keys at depth 2, below the root and its section; section names are at
  // depth 1 and members such as "keys" at depth 3. Both sections share `seen`, so one name used as
  // a button and as an axis is refused too. Only the first repeat is kept for the message, and
  // returning true keeps every value in the document.
  auto watch = [&](int depth, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::key && depth == 2 && !seen.insert(parsed.get<std::string>()).second &&
        twice.empty())
      twice = parsed.get<std::string>();
    return true;
  };
  json doc;
  if (!ParseJson(jsonText, doc, error, watch)) {
    error = "not valid JSON: " + error;
    return false;
  }
  if (!twice.empty()) {
    error = "\"" + twice + "\" is bound more than once";
    return false;
  }
  if (!doc.is_object()) {
    error = "must be a JSON object with \"buttons\" and \"axes\"";
    return false;
  }
  Bindings parsed;
  // Neither section is required: {} parses to an empty table, in which lookups find nothing.
  for (auto section = doc.begin(); section != doc.end(); ++section) {
    const std::string& kind = section.key();
    if (kind != "buttons" && kind != "axes") {
      error = "unknown section \"" + kind + "\"";
      return false;
    }
    if (!section.value().is_object()) {
      error = "\"" + kind + "\" must be an object of named entries";
      return false;
    }
    for (auto entry = section.value().begin(); entry != section.value().end(); ++entry) {
      const std::string& name = entry.key();
      std::string err;
      // The [] lookup creates the entry before it is read. A half-filled one never gets out,
      // because an error abandons `parsed` as a whole.
      if (name.empty())
        err = "a virtual name must not be empty";
      else if (kind == "buttons")
        err = ReadButton(entry.value(), parsed.buttons_[name]);
      else
        err = ReadAxis(entry.value(), parsed.axes_[name]);
      if (!err.empty()) {
        // Gives messages such as: axes "joy1_hor": "pad" and "axis" go together.
        error = kind + " \"" + name + "\": " + err;
        return false;
      }
    }
  }
  out = std::move(parsed);
  return true;
}

const Bindings& Bindings::Defaults() {
  // Parsed on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const Bindings defaults = [] {
    Bindings b;
    std::string error;
    Parse(kDefaultsJson, b, error);
    return b;
  }();
  return defaults;
}

std::string_view Bindings::DefaultsJson() { return kDefaultsJson; }

// The pointer leads into the table itself, so it must not be kept across a Parse into, or an
// assignment to, this object. FindAxis has the same limit.
const ButtonBinding* Bindings::FindButton(std::string_view name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : &it->second;
}

const AxisBinding* Bindings::FindAxis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? nullptr : &it->second;
}

}  // namespace engine
