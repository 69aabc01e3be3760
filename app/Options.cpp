/*
 * Reads the argument list from left to right into a CommandLine and stops at the first error. A
 * leading "sim" or "replay" switches to a loop of its own that uses up the remaining arguments and
 * returns from there. Numbers go through strict helpers that accept a word only as a whole, while
 * the match options are just collected for a later check. Rules that involve two options wait
 * until the loop is done, since options may come in either order.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace tumbleberry {
namespace {

// The whole word must be the number: "12x" stops at the x and is refused, as are "", "+5" and a
// value too large for long. A refused word may still have changed out, as "12x" leaves 12 there.
bool ParseLong(const std::string& s, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Unlike a conversion that wraps around, this refuses "-1", and also 18446744073709551616, which
// is one more than 64 bits hold.
bool ParseU64(const std::string& s, uint64_t& out) {
  if (s.empty() || s[0] == '-') return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// std::stof throws on text without a number and on values out of range, and the catch turns both
// into false. It also stops quietly at trailing text, so "1.5s" is caught by used being 3 of 4
// characters. It reads "inf" and "nan" as well, hence the finite test.
bool ParseFloat(const std::string& s, float& out) {
  try {
    size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// Options of a directly started match; their values are checked by the match set-up.
bool IsMatchOption(const std::string& a) {
  return a == "--versus" || a == "--mode" || a == "--rounds" || a == "--purple" || a == "--yellow";
}

// What an option that the game and sim share needs as its value; nullptr for any other.
const char* CommonValueOption(const std::string& a) {
  if (a == "--data-dir" || a == "--assets") return "a folder";
  if (a == "--log-file") return "a file name";
  return nullptr;
}

// Call it only for names that CommonValueOption accepts, as any name it does not test for ends up
// as the assets folder. A new shared option has to be added to both functions.
std::string& CommonValue(const std::string& a, CommandLine& o) {
  return a == "--data-dir" ? o.dataDir : a == "--log-file" ? o.logFile : o.assetsDir;
}

}  // namespace

// On a failure the options read so far are returned next to the error, so a caller has to look at
// the error first.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  CommandLine& o = r.options;
  auto fail = [&r](std::string msg) {
    r.error = std::move(msg);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so the loop does not read it again as an
    // option. An empty argument counts as missing. A word that starts with a dash is taken as it
    // is: "--scene --demo" asks for a scene named "--demo".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Only the first argument can choose this mode; a later "sim" ends as an unknown option.
    if (a == "sim" && i == 0) {
      o.sim = true;
      o.headless = true;
      // The simulation's own options; the folders, the log file and --help read as the game's.
      for (++i; i < args.size(); ++i) {
        const std::string& s = args[i];
        auto simValue = [&](std::string& out) {
          if (i + 1 >= args.size() || args[i + 1].empty()) return false;
          out = args[++i];
          return true;
        };
        if (s == "--help" || s == "-h") {
          o.help = true;
        } else if (const char* need = CommonValueOption(s)) {
          if (!simValue(CommonValue(s, o))) return fail(s + " needs " + need);
        } else {
          // Nothing is refused here. Even "--seed 5" goes on as two words in simArgs and leaves
          // the seed option unset.
          o.simArgs.push_back(s);
        }
      }
      return r;
    } else if (a == "replay" && i == 0) {
      o.replay = true;
      o.headless = true;
      for (++i; i < args.size(); ++i) {
        const std::string& s = args[i];
        if (s == "--help" || s == "-h") {
          o.help = true;
        } else if (s == "--window") {
          // Only this option opens a window; "--windowed" alone leaves the replay headless.
          o.replayWindow = true;
          o.headless = false;
        } else if (s == "--windowed") {
          o.windowed = true;
        } else if (const char* need = CommonValueOption(s)) {
          if (i + 1 >= args.size() || args[i + 1].empty()) return fail(s + " needs " + need);
          CommonValue(s, o) = args[++i];
        } else if (!s.empty() && s[0] != '-' && o.replayFile.empty()) {
          o.replayFile = s;
        } else {
          return fail("replay: unknown option: " + s + " (try --help)");
        }
      }
      if (o.replayFile.empty() && !o.help) return fail("replay needs a replay file");
      return r;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--check-data") {
      o.checkData = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--windowed") {
      o.windowed = true;
    } else if (a == "--expo") {
      o.expo = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--touch") {
      o.touch = true;
    } else if (a == "--frame-stats") {
      o.frameStats = true;
    } else if (a == "--frames") {
      // Negative counts are refused because the default of -1 stands for running until quit; 0 is
      // a valid count.
      if (!value(v) || !ParseLong(v, o.frames) || o.frames < 0) return fail("--frames needs a whole number of frames, 0 or more");
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!value(v) || !ParseU64(v, s)) return fail("--seed needs a whole number, 0 or more");
      // Stored only after it parsed, so an unset seed stays distinct from a seed of 0.
      o.seed = s;
    } else if (const char* need = CommonValueOption(a)) {
      if (!value(CommonValue(a, o))) return fail(a + " needs " + need);
    } else if (a == "--scene") {
      if (!value(o.scene)) return fail("--scene needs a scene name");
    } else if (a == "--arcade") {
      if (!value(o.arcade)) return fail("--arcade needs a fighter (a name or an id 0-9)");
    } else if (a == "--input-script") {
      if (!value(o.inputScript)) return fail("--input-script needs a file name");
    } else if (a == "--trace-scenes") {
      o.traceScenes = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return fail("--screenshot needs a file name");
    } else if (a == "--screenshot-after") {
      if (!value(v) || !ParseFloat(v, o.screenshotAfter) || o.screenshotAfter < 0)
        return fail("--screenshot-after needs a number of seconds, 0 or more");
    } else if (IsMatchOption(a)) {
      if (!value(v)) return fail("missing value for " + a);
      // Name and value are pushed together, so matchArgs holds pairs: "--rounds 3" adds "--rounds"
      // and then "3".
      o.matchArgs.push_back(a);
      o.matchArgs.push_back(v);
    } else {
      return fail("unknown option: " + a + " (try --help)");
    }
  }
  // Has to follow the loop, because --scene may stand after --arcade. Without a scene the run
  // starts at the ladder.
  if (!o.arcade.empty()) {
    if (o.scene.empty()) o.scene = "ArcadeEnemy";
    if (o.scene != "ArcadeEnemy" && o.scene != "Continue" && o.scene != "Story")
      return fail("--arcade goes with --scene ArcadeEnemy, Continue or Story only");
  }
  return r;
}

// Kept by hand: an option added to ParseOptions shows up here only when its line is added too.
std::string UsageText() {
  return "usage: tumbleberry [options]\n"
         "       tumbleberry sim [--matches N] [--seed S] [--mode M] [--versus 1v1|2v2|1v2|2v1]\n"
         "                       [--rounds R] [--purple ID:LEVEL[,ID:LEVEL]] [--yellow ...] [--json]\n"
         "                       [--jobs N]   (N worker processes, the same lines in the same order)\n"
         "       tumbleberry replay FILE [--window [--windowed]]\n"
         "options:\n"
         "  --help                 print this text and exit\n"
         "  --version              print the version and exit\n"
         "  --check-data           validate every data and text file and exit (0 clean, 1 problems)\n"
         "  --assets DIR           use another assets folder\n"
         "  --headless             no window, no sound; 1/60 s per frame, as fast as possible\n"
         "  --frames N             stop after N frames\n"
         "  --seed S               seed the random source\n"
         "  --data-dir DIR         keep save data in DIR\n"
         "  --log-file FILE        also write the log to FILE\n"
         "  --windowed             start in a window instead of full screen\n"
         "  --scene NAME           start in scene NAME (for example Title or Gameplay)\n"
         "  --input-script FILE    play the timed input events of FILE (format in the README)\n"
         "  --trace-scenes         print \"scene NAME at FRAME\" per scene start and \"quit at FRAME\"\n"
         "  --versus, --mode, --rounds, --purple, --yellow   choices of a match started with --scene Gameplay\n"
         "  --arcade FIGHTER       an arcade run with FIGHTER (orlan ... felise, or 0-9), from the ladder\n"
         "                         (or from --scene Continue or Story)\n"
         "  --expo                 the trade-show build: the title is the booth lobby\n"
         "  --demo                 the demo build\n"
         "  --touch                show the on-screen touch controls\n"
         "  --screenshot FILE.png  save one frame after --screenshot-after SECONDS and exit\n"
         "  --frame-stats          print frame-time statistics at exit\n";
}

}  // namespace tumbleberry
