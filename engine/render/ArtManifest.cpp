/*
 * Turns JSON text into sprites and animation sets that can be looked up by name. LoadFile reads
 * the file and hands its text to Parse along with the manifest's folder, unless path and text both
 * match the last catalogue loaded, which it then copies instead. Parse reads sprites first, then
 * animations, and empties the catalogue on any error it reports, so a failed load never leaves
 * half a manifest behind. Clear and the reuse path both draw version numbers from one counter
 * shared by all manifests.
 */
#include "engine/render/ArtManifest.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/res/JsonRecord.h"

namespace engine {
namespace {

using nlohmann::json;

// Sprite files must stay inside the art folder: no absolute paths, no "..".
bool SafeRelativePath(const std::string& p) {
  if (p.empty() || p[0] == '/' || p[0] == '\\') return false;
  std::string part;
  std::istringstream in(p);
  while (std::getline(in, part, '/'))
    if (part == "..") return false;
  // The loop above splits on '/' alone, so a backslash anywhere is refused too; otherwise "a\..\b"
  // would pass as one harmless part.
  return p.find('\\') == std::string::npos;
}

// A number that fits a float; a double beyond its range would not convert.
bool ReadFloat(const json& v, float& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  // Written as a negated test so that NaN, which fails every comparison, is refused along with
  // values that are too large.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

// A missing key counts as success and leaves `out` at the caller's default. Both numbers are read
// into a temporary first, so a bad second one cannot leave `out` half changed.
bool ReadVec2(const json& j, const char* key, Vec2& out, std::string& error, const std::string& where) {
  if (!j.contains(key)) return true;
  const json& v = j[key];
  Vec2 read;
  if (!v.is_array() || v.size() != 2 || !ReadFloat(v[0], read.x) || !ReadFloat(v[1], read.y)) {
    error = where + "." + key + ": expected [x, y]";
    return false;
  }
  out = read;
  return true;
}

}  // namespace

const AnimationState* AnimationSet::FindState(std::string_view state) const {
  for (auto& s : states)
    if (s.name == state) return &s;
  return nullptr;
}

const AnimationState* AnimationSet::TriggerTarget(std::string_view trigger) const {
  auto it = triggers.find(trigger);
  // A mapped trigger wins over a state of the same name; an unmapped one is tried as a state name
  // itself.
  return FindState(it != triggers.end() ? std::string_view(it->second) : trigger);
}

namespace {
// Starts at 1, so version 0 belongs only to a manifest that has never been cleared or loaded.
uint64_t nextVersion = 1;

// The catalogue last loaded from a file, with the text it came from. Every
// start of the game in one process (a test program's scripted runs) finds the
// same text and takes the catalogue as it was, without parsing it again.
struct LoadedCatalogue {
  std::mutex lock;
  std::string path, text;
  ArtManifest art;
};
LoadedCatalogue& Loaded() {
  static LoadedCatalogue loaded;
  return loaded;
}
}  // namespace

void ArtManifest::Clear() {
  version_ = nextVersion++;
  sprites_.clear();
  spriteIndex_.clear();
  sets_.clear();
}

bool ArtManifest::LoadFile(const std::string& path, std::string& error) {
  Clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string text = std::move(ss).str();
  LoadedCatalogue& loaded = Loaded();
  std::lock_guard<std::mutex> hold(loaded.lock);
  // The path must match as well as the text, because each sprite's stored path includes the
  // manifest's folder.
  if (loaded.path == path && loaded.text == text) {
    *this = loaded.art;
    // The copy above also brought the cached version number, which another manifest may already
    // carry.
    version_ = nextVersion++;  // a load, as far as anyone keeping the version can tell
    return true;
  }
  auto slash = path.find_last_of('/');
  // "assets/art/manifest.json" gives "assets/art"; a bare file name gives ".".
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  if (!Parse(text, dir, error)) {
    error = path + ": " + error;
    return false;
  }
  // Reached only after a successful parse, so a broken file never replaces the remembered
  // catalogue.
  loaded.path = path;
  loaded.text = std::move(text);
  loaded.art = *this;
  return true;
}

bool ArtManifest::Parse(std::string_view text, const std::string& baseDir, std::string& error) {
  Clear();
  json root;
  if (!ParseJson(text, root, error)) return false;
  if (!root.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // Takes the message by value because some callers pass `error` itself. It returns false so that
  // a check can report and leave Parse in one statement.
  auto fail = [&](std::string msg) {
    Clear();
    error = std::move(msg);
    return false;
  };
  if (root.contains("sprites")) {
    if (!root["sprites"].is_object()) return fail("sprites: expected an object");
    for (auto& [name, s] : root["sprites"].items()) {
      std::string where = "sprites." + name;
      if (!s.is_object() || !s.contains("file") || !s["file"].is_string())
        return fail(where + ".file: expected a file name");
      std::string file = s["file"].get<std::string>();
      if (!SafeRelativePath(file)) return fail(where + ".file: must be a path inside the art folder");
      SpriteInfo info;
      info.name = name;
      info.path = baseDir + "/" + file;
      if (!ReadVec2(s, "size", info.size, error, where) || !ReadVec2(s, "pivot", info.pivot, error, where))
        return fail(error);
      // A value that is not a boolean reads as false rather than failing the load; `loop` below
      // works the same way.
      if (s.contains("ui")) info.ui = s["ui"].is_boolean() && s["ui"].get<bool>();
      if (s.contains("raster")) {
        if (!s["raster"].is_number() || !(s["raster"].get<float>() > 0.f) || s["raster"].get<float>() > 1.f)
          return fail(where + ".raster: expected a number above 0 and at most 1");
        info.raster = s["raster"].get<float>();
      }
      // The size before the push is the index the sprite is about to get: 0 for the first, 1 for
      // the second.
      spriteIndex_[name] = static_cast<int>(sprites_.size());
      sprites_.push_back(std::move(info));
    }
  }
  if (root.contains("animations")) {
    if (!root["animations"].is_object()) return fail("animations: expected an object");
    for (auto& [name, a] : root["animations"].items()) {
      std::string where = "animations." + name;
      if (!a.is_object() || !a.contains("states") || !a["states"].is_object())
        return fail(where + ".states: expected an object");
      AnimationSet set;
      set.name = name;
      for (auto& [sname, st] : a["states"].items()) {
        std::string swhere = where + ".states." + sname;
        if (!st.is_object() || !st.contains("frames") || !st["frames"].is_array())
          return fail(swhere + ".frames: expected a list of sprite names");
        AnimationState state;
        state.name = sname;
        // Frame names are kept as text and are not matched against the sprites here.
        for (auto& f : st["frames"]) {
          if (!f.is_string()) return fail(swhere + ".frames: expected sprite names");
          state.frames.push_back(f.get<std::string>());
        }
        if (st.contains("fps") && (!ReadFloat(st["fps"], state.fps) || state.fps <= 0))
          return fail(swhere + ".fps: expected > 0");
        if (st.contains("loop")) state.loop = st["loop"].is_boolean() && st["loop"].get<bool>();
        if (st.contains("next") && st["next"].is_string()) state.next = st["next"].get<std::string>();
        set.states.push_back(std::move(state));
      }
      if (a.contains("default") && a["default"].is_string()) set.defaultState = a["default"].get<std::string>();
      // nlohmann::json keeps object keys sorted, so the first state is the first by name, not by
      // place in the file: "walk" written before "idle" still makes "idle" the default.
      if (set.defaultState.empty() && !set.states.empty()) set.defaultState = set.states.front().name;
      // A set without states also stops here, since no name can be found in it.
      if (!set.FindState(set.defaultState)) return fail(where + ".default: no state " + set.defaultState);
      if (a.contains("triggers")) {
        if (!a["triggers"].is_object()) return fail(where + ".triggers: expected an object");
        for (auto& [trig, target] : a["triggers"].items()) {
          if (!target.is_string() || !set.FindState(target.get<std::string>()))
            return fail(where + ".triggers." + trig + ": expected a state name");
          set.triggers[trig] = target.get<std::string>();
        }
      }
      // Checked only once all the states are in, so `next` may name a state that is read later.
      for (auto& st : set.states)
        if (!st.next.empty() && !set.FindState(st.next))
          return fail(where + ".states." + st.name + ".next: no state " + st.next);
      sets_[name] = std::move(set);
    }
  }
  return true;
}

int ArtManifest::FindSprite(std::string_view name) const {
  auto it = spriteIndex_.find(name);
  return it == spriteIndex_.end() ? -1 : it->second;
}

// The pointer leads into this manifest's own map, so it must not be kept once the contents are
// replaced.
const AnimationSet* ArtManifest::FindSet(std::string_view name) const {
  auto it = sets_.find(name);
  return it == sets_.end() ? nullptr : &it->second;
}

}  // namespace engine
