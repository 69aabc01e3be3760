/*
 * Reads script text into a list of events sorted by frame. Parse cuts the text into lines and
 * hands each to ParseLine, which splits it into words, works out the frame and passes the rest to
 * the reader for that kind of event. Those readers append one event, or two for a tap, and throw
 * LineError on anything malformed. Parse catches it, adds source and line number and returns
 * false, so one bad line rejects the whole script. The frame of the previous line is carried along
 * for "+N".
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"

namespace engine {
namespace {

// A problem found on one line; the caller adds where.
struct LineError {
  std::string problem;
};

// Shows a word from the script in a message, cut short so that a message
// stays one readable line whatever the script holds.
std::string Quote(std::string_view word) {
  constexpr size_t kShown = 24;
  std::string s(word.substr(0, kShown));
  if (word.size() > kShown) s += "...";
  return "\"" + s + "\"";
}

// The words are views into `line`, so the text behind it must outlive them. Runs of blanks count
// as one separator and never yield an empty word.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be the number: for "12x" from_chars stops at the x, p falls short of the end
// and the word is refused. `out` is written only on success.
bool WholeNumber(std::string_view w, long lo, long hi, long& out) {
  if (w.empty() || w.size() > 12) return false;
  long v = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (ec != std::errc() || p != w.data() + w.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

bool Number(std::string_view w, float lo, float hi, float& out) {
  if (w.empty() || w.size() > 24) return false;
  double v = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // from_chars also accepts "nan" and "inf", and a NaN would slip through both range comparisons,
  // hence the isfinite test. The range is checked as a double, before narrowing to float.
  if (ec != std::errc() || p != w.data() + w.size() || !std::isfinite(v) || v < lo || v > hi) return false;
  out = static_cast<float>(v);
  return true;
}

// The words from `from` on, joined by single spaces (key and pad names hold spaces).
std::string Rest(const std::vector<std::string_view>& words, size_t from) {
  std::string s;
  for (size_t i = from; i < words.size(); ++i) {
    if (!s.empty()) s += ' ';
    s += words[i];
  }
  return s;
}

void NeedCount(const std::vector<std::string_view>& w, size_t n, const char* usage) {
  if (w.size() < n) throw LineError{std::string("too few words: ") + usage};
  // The count starts at the frame word, so w[n] is the first word too many.
  if (w.size() > n) throw LineError{"unexpected " + Quote(w[n]) + " after " + usage};
}

// down / up / tap: the first event's kind, and whether a release follows a frame later.
void PressWord(std::string_view w, InputEvent::Kind down, InputEvent::Kind up, InputEvent::Kind& kind, bool& tap,
               const char* what) {
  // A tap starts out as a press; the caller sees `tap` set and appends the release itself.
  tap = w == "tap";
  if (w == "down" || tap)
    kind = down;
  else if (w == "up")
    kind = up;
  else
    throw LineError{std::string(what) + " needs down, up or tap, not " + Quote(w)};
}

// `e` arrives as a copy with frame and line already filled in, so it can be changed and pushed
// twice.
void KeyLine(const std::vector<std::string_view>& w, InputEvent e, std::vector<InputEvent>& out) {
  if (w.size() < 4) throw LineError{"too few words: FRAME key down|up|tap KEY"};
  bool tap = false;
  PressWord(w[2], InputEvent::KeyDown, InputEvent::KeyUp, e.kind, tap, "key");
  std::string name = Rest(w, 3);
  e.key = KeyFromName(name);
  if (e.key == Key::Unknown) throw LineError{"unknown key " + Quote(name)};
  out.push_back(e);
  // "10 key tap A" gives KeyDown at 10 and KeyUp at 11. ParseLine still remembers 10, so "+1" on
  // the next line also means frame 11.
  if (tap) {
    e.kind = InputEvent::KeyUp;
    ++e.frame;
    out.push_back(e);
  }
}

void PadLine(const std::vector<std::string_view>& w, InputEvent e, std::vector<InputEvent>& out) {
  if (w.size() < 4) throw LineError{"too few words: FRAME pad P down|up|tap|axis|plug|unplug ..."};
  long pad = 0;
  if (!WholeNumber(w[2], 1, Input::kMaxPads, pad)) throw LineError{"pad " + Quote(w[2]) + " is not a pad number 1-4"};
  e.pad = static_cast<int>(pad);
  std::string_view what = w[3];
  if (what == "plug") {
    e.kind = InputEvent::PadPlug;
    e.name = w.size() > 4 ? Rest(w, 4) : "Gamepad";
    if (e.name.size() > InputScript::kMaxPadName) throw LineError{"pad name longer than 40 characters"};
    out.push_back(e);
    return;
  }
  if (what == "unplug") {
    NeedCount(w, 4, "FRAME pad P unplug");
    e.kind = InputEvent::PadUnplug;
    out.push_back(e);
    return;
  }
  if (what == "axis") {
    NeedCount(w, 6, "FRAME pad P axis AXIS VALUE");
    long axis = 0;
    if (!WholeNumber(w[4], 0, Input::kMaxPadAxes - 1, axis)) throw LineError{"axis " + Quote(w[4]) + " is not 0-5"};
    if (!Number(w[5], -1, 1, e.value)) throw LineError{"axis value " + Quote(w[5]) + " is not a number from -1 to 1"};
    e.kind = InputEvent::PadAxis;
    e.index = static_cast<int>(axis);
    out.push_back(e);
    return;
  }
  bool tap = false;
  // The verb is checked before the word count, so a misspelt one is named in the message instead
  // of being reported as a missing word.
  PressWord(what, InputEvent::PadDown, InputEvent::PadUp, e.kind, tap, "pad");
  NeedCount(w, 5, "FRAME pad P down|up|tap BUTTON");
  long button = 0;
  if (!WholeNumber(w[4], 0, Input::kMaxPadButtons - 1, button))
    throw LineError{"button " + Quote(w[4]) + " is not 0-" + std::to_string(Input::kMaxPadButtons - 1)};
  e.index = static_cast<int>(button);
  out.push_back(e);
  if (tap) {
    e.kind = InputEvent::PadUp;
    ++e.frame;
    out.push_back(e);
  }
}

Vec2 ViewPoint(std::string_view x, std::string_view y) {
  Vec2 p;
  if (!Number(x, 0, kViewWidth, p.x)) throw LineError{"x " + Quote(x) + " is not a view position 0-1920"};
  if (!Number(y, 0, kViewHeight, p.y)) throw LineError{"y " + Quote(y) + " is not a view position 0-1080"};
  return p;
}

void PointerLine(const std::vector<std::string_view>& w, InputEvent e, std::vector<InputEvent>& out) {
  if (w.size() < 3) throw LineError{"too few words: FRAME pointer down|move|up X Y"};
  if (w[2] == "down")
    e.kind = InputEvent::PointerDown;
  else if (w[2] == "move")
    e.kind = InputEvent::PointerMove;
  else if (w[2] == "up")
    e.kind = InputEvent::PointerUp;
  else
    throw LineError{"pointer needs down, move or up, not " + Quote(w[2])};
  NeedCount(w, 5, "FRAME pointer down|move|up X Y");
  e.position = ViewPoint(w[3], w[4]);
  out.push_back(e);
}

void TapLine(const std::vector<std::string_view>& w, InputEvent e, std::vector<InputEvent>& out) {
  NeedCount(w, 4, "FRAME tap X Y");
  e.position = ViewPoint(w[2], w[3]);
  e.kind = InputEvent::PointerDown;
  out.push_back(e);
  e.kind = InputEvent::PointerUp;
  ++e.frame;
  out.push_back(e);
}

// After a line at frame 10, "+5" gives 15 and "+0" stays at 10. A lone "+" is not taken as
// relative and fails as a number. Absolute frames may go backwards; Parse sorts later.
long FrameWord(std::string_view w, long previous) {
  bool relative = w.size() > 1 && w[0] == '+';
  long n = 0;
  if (!WholeNumber(relative ? w.substr(1) : w, 0, InputScript::kMaxFrame, n))
    throw LineError{"frame " + Quote(w) + " is not a whole number 0-1000000000 (or +N)"};
  long frame = relative ? previous + n : n;
  // Both parts are at most 1000000000, so their sum still fits a 32-bit long and can be checked
  // after adding.
  if (frame > InputScript::kMaxFrame) throw LineError{"frame " + Quote(w) + " lands past frame 1000000000"};
  return frame;
}

// One line's events; `previous` is the frame of the line before (for "+N").
void ParseLine(std::string_view line, int number, long& previous, std::vector<InputEvent>& out) {
  for (char c : line)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') throw LineError{"control character in the line"};
  std::vector<std::string_view> w = Words(line);
  // Words never returns an empty word, so w[0][0] exists. A '#' further along the line is an
  // ordinary word.
  if (w.empty() || w[0][0] == '#') return;
  InputEvent e;
  e.line = number;
  e.frame = FrameWord(w[0], previous);
  // Skipped lines returned above, so blanks and comments between two events do not disturb "+N".
  previous = e.frame;
  if (w.size() < 2) throw LineError{"an event must follow the frame"};
  std::string_view what = w[1];
  if (what == "key") {
    KeyLine(w, e, out);
  } else if (what == "pad") {
    PadLine(w, e, out);
  } else if (what == "pointer") {
    PointerLine(w, e, out);
  } else if (what == "tap") {
    TapLine(w, e, out);
  } else if (what == "close") {
    NeedCount(w, 2, "FRAME close");
    e.kind = InputEvent::Close;
    out.push_back(e);
  } else {
    throw LineError{"unknown event " + Quote(what) + " (key, pad, pointer, tap or close)"};
  }
}

}  // namespace

bool InputScript::Parse(std::string_view text, const std::string& source, InputScript& out, std::string& error) {
  out.events_.clear();
  // Events gather in a local list and reach `out` only once every line has parsed.
  std::vector<InputEvent> events;
  long previous = 0;
  int number = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    // Steps over the newline; after a last line without one, `at` ends up past the size and the
    // loop stops.
    at = end + 1;
    ++number;
    // Drops the carriage return of a CRLF line end, which ParseLine would refuse as a control
    // character.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    try {
      if (line.size() > kMaxLineLength) throw LineError{"line longer than 512 characters"};
      ParseLine(line, number, previous, events);
    } catch (const LineError& e) {
      error = source + ":" + std::to_string(number) + ": " + e.problem;
      return false;
    }
  }
  // The player stops at the first event of a later frame, so order matters. A tap at 10 followed
  // by a key down at 10 is collected as 10, 11, 10 and becomes 10, 10, 11. The sort must be stable
  // to keep the script's order within a frame.
  std::stable_sort(events.begin(), events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  out.events_ = std::move(events);
  return true;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot read the input script";
    return false;
  }
  std::string text;
  char buffer[65536];
  // The last read usually comes up short and fails, yet still delivers bytes; gcount keeps them.
  // The next read gets none and ends the loop.
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(file.gcount()));
    // Checked after each chunk, so an oversized file is given up at most one buffer past the
    // limit.
    if (text.size() > kMaxFileSize) {
      error = path + ": input script larger than 8 MiB";
      return false;
    }
  }
  // A read error also ends the loop; without this test a truncated script could be parsed as if it
  // were complete.
  if (file.bad()) {
    error = path + ": cannot read the input script";
    return false;
  }
  return Parse(text, path, out, error);
}

}  // namespace engine
