/*
 * Turns a recorded match into lines of text and back, and writes files in one step. Replay::Text
 * and ReadBody mirror each other line by line, so a change to one needs the same change in the
 * other and a new kFormat. Reading runs from ReadReplay, which loads the file, to ParseReplay,
 * which checks format, checksum and game version before ReadBody walks the lines. Helpers below
 * that level report trouble by throwing LineError, which ParseReplay turns into the problem text.
 */
#include "app/Replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tumbleberry {
namespace {

constexpr const char* kMagic = "tumbleberry-replay";
// Compared with the file's size before anything is loaded into memory; it comes to 268435456
// bytes.
constexpr size_t kMaxFileSize = 256u << 20;  // days of play
constexpr int kMaxFighters = 4;
// Layout for writing only: the reader takes any number of hashes per line.
constexpr int kHashesPerLine = 8;

uint64_t Fnv1a(std::string_view text) {
  uint64_t h = 0xcbf29ce484222325ull;
  // The unsigned loop variable matters: a signed char above 127 would be sign-extended and change
  // the upper bits of the hash.
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

// Pads with zeros to at least `digits` places: Hex(10, 8) gives "0000000a". The buffer has room
// for the 16 digits of a full 64-bit value.
std::string Hex(uint64_t v, int digits) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%0*llx", digits, static_cast<unsigned long long>(v));
  return buf;
}

// Writes the bit pattern instead of a decimal, so the float read back is exactly the one recorded;
// 1.0f becomes "3f800000".
std::string Bits(float f) { return Hex(std::bit_cast<uint32_t>(f), 8); }

// A blank line gives an empty list, so callers must test for that before they look at the first
// word.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The reading side: a cursor over the lines, every failure a LineError.
struct LineError {
  std::string what;
};

class Lines {
 public:
  explicit Lines(const std::string& text) {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines_.push_back(l);
  }
  bool done() const { return next_ >= lines_.size(); }
  int number() const { return static_cast<int>(next_); }  // of the line last read, from 1
  // The reference points into lines_, which does not change after construction, so it stays valid
  // while the cursor moves on.
  const std::string& Next() {
    if (done()) throw LineError{"the file ends too early"};
    return lines_[next_++];
  }
  // The next line, which must start with `key` and have `count` words after it.
  std::vector<std::string> Expect(const std::string& key, size_t count) {
    // The key stays at index 0, so values start at 1: "dt 3c888889 60" read with a count of 2
    // returns three words.
    std::vector<std::string> w = Words(Next());
    if (w.empty() || w[0] != key) Fail("expected \"" + key + "\"");
    if (w.size() != count + 1) Fail("\"" + key + "\" wants " + std::to_string(count) + " values");
    return w;
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw LineError{"line " + std::to_string(number()) + ": " + what};
  }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

// Accepts a word only if all of it is a number between lo and hi, both included: "6" with a range
// of 0 to 5 throws. Fail does not return, so the value handed back is in range.
template <class T>
T Number(const Lines& lines, const std::string& w, T lo, T hi, int base = 10) {
  T v{};
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v, base);
  if (ec != std::errc() || p != w.data() + w.size() || v < lo || v > hi) lines.Fail("bad number \"" + w + "\"");
  return v;
}

// The reverse of Bits, with exactly eight hex digits. Infinities and NaNs are refused, so
// "7f800000" fails.
float Float(const Lines& lines, const std::string& w) {
  if (w.size() != 8) lines.Fail("bad number \"" + w + "\"");
  float f = std::bit_cast<float>(Number<uint32_t>(lines, w, 0, UINT32_MAX, 16));
  if (!std::isfinite(f)) lines.Fail("bad number \"" + w + "\"");
  return f;
}

bool Word(const std::string& w) {
  if (w.empty() || w.size() > 32) return false;
  for (char c : w)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// Reads the lines in the order Text writes them and throws at the first that does not fit, leaving
// r partly filled. The ranges here guard later uses: MatchTape::ApplySetUp, for one, indexes the
// two player lists with the fighter's side.
void ReadBody(Lines& in, Replay& r) {
  r.seed = Number<uint64_t>(in, in.Expect("seed", 1)[1], 0, UINT64_MAX);
  r.firstScene = Number<int>(in, in.Expect("first", 1)[1], 0, 1) == 1;
  auto c = in.Expect("clocks", 8);
  engine::TimeState& t = r.clocks;
  t.frameCount = Number<long>(in, c[1], 0, 1L << 40);
  t.time = Float(in, c[2]);
  t.unscaledTime = Float(in, c[3]);
  t.fixedTime = Float(in, c[4]);
  t.fixedAccumulator = Float(in, c[5]);
  t.timeScale = Float(in, c[6]);
  t.deltaTime = Float(in, c[7]);
  t.unscaledDeltaTime = Float(in, c[8]);
  auto m = in.Expect("match", 9);
  r.mode = Number<int>(in, m[1], -2, 99);
  r.planet = Number<int>(in, m[2], 0, 5);
  r.versusType = Number<int>(in, m[3], 0, 3);
  r.rounds = Number<int>(in, m[4], 1, 5);
  r.transition = Number<int>(in, m[5], 0, 1);
  r.arcade = Number<int>(in, m[6], 0, 1) == 1;
  r.arcadeStage = Number<int>(in, m[7], -1, 99);
  r.arcadeRage = Number<int>(in, m[8], 0, 1000);
  r.attract = Number<int>(in, m[9], 0, 1) == 1;
  int fighters = Number<int>(in, in.Expect("fighters", 1)[1], 0, kMaxFighters);
  for (int i = 0; i < fighters; ++i) {
    auto f = in.Expect("fighter", 6);
    ReplayFighter rf;
    rf.side = Number<int>(in, f[1], 0, 1);
    rf.device = Number<int>(in, f[2], -1, 9);
    rf.charId = Number<int>(in, f[3], 0, 10);
    rf.level = Number<int>(in, f[4], 1, 5);
    rf.playerNumber = Number<int>(in, f[5], 0, 4);
    if (!Word(f[6])) in.Fail("bad music style \"" + f[6] + "\"");
    rf.music = f[6];
    r.fighters.push_back(rf);
  }
  // Taken as a raw line, not as words, because the record is JSON and its spaces must survive.
  const std::string& result = in.Next();
  if (result.rfind("result ", 0) != 0) in.Fail("expected \"result\"");
  r.result = result.substr(7);
  long frames = Number<long>(in, in.Expect("frames", 1)[1], 0, 1L << 32);
  // The count is only a claim until the lines are read, so at most 16777216 entries are reserved
  // up front; a longer list grows as it is filled.
  r.frameTimes.reserve(static_cast<size_t>(std::min(frames, 1L << 24)));
  while (static_cast<long>(r.frameTimes.size()) < frames) {
    auto d = in.Expect("dt", 2);
    float dt = Float(in, d[1]);
    // A run has at least one frame and no more than are still missing, so the loop moves on and
    // ends exactly at the total. With 100 frames announced and 60 read, the next run may hold up
    // to 40.
    long count = Number<long>(in, d[2], 1, frames - static_cast<long>(r.frameTimes.size()));
    if (dt < 0 || dt > 1) in.Fail("a frame time out of range");
    r.frameTimes.insert(r.frameTimes.end(), static_cast<size_t>(count), dt);
  }
  long inputLines = Number<long>(in, in.Expect("input", 1)[1], 0, 1L << 32);
  for (long i = 0; i < inputLines; ++i) r.input += in.Next() + "\n";
  long hashes = Number<long>(in, in.Expect("hashes", 1)[1], 0, 1L << 32);
  while (static_cast<long>(r.hashes.size()) < hashes) {
    std::vector<std::string> w = Words(in.Next());
    // An empty line would add nothing, and a line with too many words would overshoot the total.
    // For 10 hashes, lines of 8 and 2 fit.
    if (w.empty() || static_cast<long>(r.hashes.size() + w.size()) > hashes) in.Fail("the hashes do not add up");
    for (const std::string& h : w) {
      if (h.size() != 8) in.Fail("bad hash \"" + h + "\"");
      r.hashes.push_back(Number<uint32_t>(in, h, 0, UINT32_MAX, 16));
    }
  }
}

}  // namespace

// The version, the result and each music name must not contain a line break, as the reader finds
// its place by lines.
std::string Replay::Text() const {
  std::string s = std::string(kMagic) + " " + std::to_string(kFormat) + "\n";
  s += "game " + gameVersion + "\n";
  s += "seed " + std::to_string(seed) + "\n";
  s += std::string("first ") + (firstScene ? "1" : "0") + "\n";
  const engine::TimeState& t = clocks;
  s += "clocks " + std::to_string(t.frameCount) + " " + Bits(t.time) + " " + Bits(t.unscaledTime) + " " +
       Bits(t.fixedTime) + " " + Bits(t.fixedAccumulator) + " " + Bits(t.timeScale) + " " + Bits(t.deltaTime) + " " +
       Bits(t.unscaledDeltaTime) + "\n";
  s += "match";
  for (int v : {mode, planet, versusType, rounds, transition, arcade ? 1 : 0, arcadeStage, arcadeRage, attract ? 1 : 0})
    s += " " + std::to_string(v);
  s += "\nfighters " + std::to_string(fighters.size()) + "\n";
  for (const ReplayFighter& f : fighters)
    s += "fighter " + std::to_string(f.side) + " " + std::to_string(f.device) + " " + std::to_string(f.charId) + " " +
         std::to_string(f.level) + " " + std::to_string(f.playerNumber) + " " + f.music + "\n";
  s += "result " + result + "\n";
  s += "frames " + std::to_string(frameTimes.size()) + "\n";
  // Equal neighbouring frame times are folded into one line: three frames of 1/60 s become "dt
  // 3c888889 3". Comparing bits keeps 0 and -0 apart and lets a NaN match itself; with a plain ==
  // it would not, and i would never advance.
  for (size_t i = 0; i < frameTimes.size();) {
    size_t j = i;
    while (j < frameTimes.size() && std::bit_cast<uint32_t>(frameTimes[j]) == std::bit_cast<uint32_t>(frameTimes[i])) ++j;
    s += "dt " + Bits(frameTimes[i]) + " " + std::to_string(j - i) + "\n";
    i = j;
  }
  size_t inputLines = 0;
  // The count is of line breaks, so the input must be empty or end with one; otherwise its last
  // line would run into "hashes".
  for (char ch : input) inputLines += ch == '\n';
  s += "input " + std::to_string(inputLines) + "\n" + input;
  s += "hashes " + std::to_string(hashes.size()) + "\n";
  for (size_t i = 0; i < hashes.size(); ++i)
    s += Hex(hashes[i], 8) + ((i + 1) % kHashesPerLine == 0 || i + 1 == hashes.size() ? "\n" : " ");
  return s + "check " + Hex(Fnv1a(s), 16) + "\n";
}

// The output is complete only when Ok is returned. The format is checked before the checksum, so a
// file of another format is reported as such and not as damaged.
ReplayRead ParseReplay(const std::string& text, const std::string& thisVersion, Replay& out, std::string& problem) {
  out = Replay();
  size_t firstEnd = text.find('\n');
  std::vector<std::string> head = Words(text.substr(0, firstEnd));
  if (head.size() != 2 || head[0] != kMagic) {
    problem = "not a replay file";
    return ReplayRead::Damaged;
  }
  if (head[1] != std::to_string(Replay::kFormat)) {
    problem = "a replay of format " + head[1] + "; this game plays format " + std::to_string(Replay::kFormat);
    return ReplayRead::OtherVersion;
  }
  // The checksum line closes the file: without it the file was cut short.
  size_t last = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string::npos;
  // Searching from the second last character skips the closing line break and finds the one before
  // the last line. In "a\ncheck x\n" that is index 1, so the words come from "check x".
  std::vector<std::string> check = last == std::string::npos ? std::vector<std::string>{} : Words(text.substr(last + 1));
  if (text.empty() || text.back() != '\n' || check.size() != 2 || check[0] != "check") {
    problem = "the file is cut short (no checksum at its end)";
    return ReplayRead::Damaged;
  }
  // Covers everything up to and including the line break before the checksum line, which is the
  // same text that Replay::Text hashed.
  if (check[1] != Hex(Fnv1a(std::string_view(text).substr(0, last + 1)), 16)) {
    problem = "the file is damaged (its checksum does not match)";
    return ReplayRead::Damaged;
  }
  Lines in(text.substr(0, last + 1));
  try {
    // The first line was checked above; it is read again only so that line numbers in messages
    // count from the top of the file.
    in.Next();
    std::string version = in.Next();
    if (version.rfind("game ", 0) != 0) in.Fail("expected \"game\"");
    out.gameVersion = version.substr(5);
    // Settled before the body is read, so a recording of another version is not called damaged for
    // values outside this version's ranges.
    if (out.gameVersion != thisVersion) {
      problem = "recorded by Tumbleberry " + out.gameVersion + "; this is Tumbleberry " + thisVersion +
                ", which would not play it the same";
      return ReplayRead::OtherVersion;
    }
    ReadBody(in, out);
    if (!in.done()) in.Fail("unexpected line after the hashes");
  } catch (const LineError& e) {
    problem = e.what;
    return ReplayRead::Damaged;
  }
  return ReplayRead::Ok;
}

ReplayRead ReadReplay(const std::string& path, const std::string& thisVersion, Replay& out, std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    problem = ec || !std::filesystem::exists(path, ec) ? "no such file" : "not a file";
    return ReplayRead::Damaged;
  }
  auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileSize) {
    problem = ec ? "cannot be read" : "too large for a replay";
    return ReplayRead::Damaged;
  }
  // Binary mode hands over the bytes unchanged, as the checksum needs them.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    problem = "cannot be read";
    return ReplayRead::Damaged;
  }
  return ParseReplay(text.str(), thisVersion, out, problem);
}

// Writes to a temporary file and renames it over the target, so a reader finds either the old
// content or the whole new one. The temporary file lies in the target's folder because a rename
// cannot cross file systems.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  namespace fs = std::filesystem;
  fs::path target(path);
  fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  // Replaces the six X's inside temp, which from here on holds the real name for the rename or the
  // removal.
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = path + ": cannot be written";
    return false;
  }
  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    // A write may take fewer bytes than offered, so the loop continues from where the last one
    // stopped.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  // mkstemp creates a file only its owner can read, hence the new mode. The sync comes before the
  // rename, so that the target's name does not reach the disk ahead of its content.
  ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  // The close stands first in the condition so that it also runs after an earlier failure.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    error = path + ": cannot be written";
    return false;
  }
  // The rename itself reaches the disk with the folder.
  if (int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY); d >= 0) {
    ::fsync(d);
    ::close(d);
  }
  // The new file is already in place here, so the outcome of syncing the folder does not affect
  // the result.
  return true;
}

}  // namespace tumbleberry
