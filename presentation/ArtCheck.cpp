/*
 * Compares the art names the game asks for with the names the manifest holds, and reports the
 * differences as lines of text. RequestedArt gathers the names in two lists, one for single
 * sprites and one for animation sets, from PresentationArt and from MatchObjectArt. CheckArtFiles
 * loads and parses the manifest first, then looks up each list with its own finder, because a
 * sprite and a set may share a name. For the sets it finds, it also follows the frames back to
 * sprites. Nothing is drawn and no state outlives a call.
 */
#include "presentation/ArtCheck.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/render/ArtManifest.h"
#include "engine/res/Resources.h"
#include "match/AssetManager.h"
#include "presentation/ArtNames.h"

namespace tumbleberry {
namespace {

// For the messages only: LoadText below is given the same path without its extension.
constexpr const char* kManifest = "art/manifest.json";

std::string N(const std::string& stem, int i) { return stem + "_" + std::to_string(i); }

// The match objects the fighter and arena code draw, by the names they build.
void MatchObjectArt(std::vector<std::string>& sprites, std::vector<std::string>& sets) {
  // The purple idle frame 0 is asked for as a sprite of its own, besides the sets. Minion sets
  // come in three forms for each fighter: one per side and one without a side.
  for (int id = 0; id < AssetManager::CHARCOUNT; ++id) {
    std::string name = AssetManager::ArtName(id);
    sprites.push_back("fighter_" + name + "_purple_idle_0");
    for (int s = 0; s < 2; ++s) {
      sets.push_back("fighter_" + name + "_" + art::Side(s));
      sets.push_back("minion_" + name + "_" + art::Side(s));
    }
    sets.push_back("minion_" + name);
  }
  for (int s = 0; s < 2; ++s) {
    sets.push_back(std::string("fighter_tavik_") + art::Side(s) + "_mirror");
    sprites.push_back(std::string("goal_shards_") + art::Side(s));
    sprites.push_back(N("gem", s));
    sets.push_back(N("tooltip_ultra", s));
    // Slash sets count from 1, so sides 0 and 1 give vfx_slash_1 and vfx_slash_2, unlike the gem
    // and tooltip names, which use the side index itself.
    sets.push_back(N("vfx_slash", s + 1));
    for (int d = 0; d < 3; ++d) sprites.push_back(N(std::string("ultra_bookwall_") + art::Side(s), d));
  }
  // Each goal shape has three crack sprites, but "ring" has no plain set: its sets are the
  // numbered goal_ring_0 to goal_ring_4 added below.
  for (const char* goal : {"classic", "circle", "bumper", "corner", "ring"}) {
    if (std::string(goal) != "ring") sets.push_back(std::string("goal_") + goal);
    for (int k = 0; k < 3; ++k) sprites.push_back(N(std::string("goal_") + goal + "_crack", k));
  }
  for (int k = 0; k < 5; ++k) sets.push_back(N("goal_ring", k));
  for (int i = 0; i < 12; ++i) sprites.push_back(N("ball", i));
  for (int i = 0; i < 7; ++i) {
    sprites.push_back(N("ball_glow", i));
    sprites.push_back(N("asteroid", i));
  }
  sprites.push_back("ball_particle");
  sprites.push_back("minion_orlan_purple_idle_0");
  sprites.push_back("bumper_idle_0");
  sets.push_back("bumper");
}

}  // namespace

// Both lists are appended to, not cleared, and may hold the same name twice.
void RequestedArt(std::vector<std::string>& sprites, std::vector<std::string>& sets) {
  art::PresentationArt(sprites, sets);
  MatchObjectArt(sprites, sets);
}

void CheckArtFiles(std::vector<std::string>& out) {
  engine::ArtManifest manifest;
  std::string error;
  std::optional<std::string> text = engine::Resources::LoadText("art/manifest");
  if (!text) {
    out.push_back(std::string(kManifest) + ": cannot be read");
    return;
  }
  if (!manifest.Parse(*text, engine::Resources::Root() + "/art", error)) {
    out.push_back(std::string(kManifest) + ": " + error);
    return;
  }
  std::vector<std::string> sprites, sets;
  RequestedArt(sprites, sets);
  // One line per name, in a stable order, however often it is asked for.
  std::set<std::string> missing, badFrames;
  for (const std::string& s : sprites)
    if (manifest.FindSprite(s) < 0) missing.insert(s);
  for (const std::string& s : sets) {
    const engine::AnimationSet* set = manifest.FindSet(s);
    if (!set) {
      missing.insert(s);
      continue;
    }
    // A frame names a sprite of the manifest itself, so the fault is in the manifest.
    for (const engine::AnimationState& st : set->states)
      for (const std::string& f : st.frames)
        if (manifest.FindSprite(f) < 0)
          badFrames.insert(std::string(kManifest) + ": animations." + s + ".states." + st.name +
                           ".frames: no sprite named \"" + f + "\"");
  }
  // Both groups come out sorted, missing names first. A name absent as sprite and as set, such as
  // touch_ultra, which is requested as both, still gives one line.
  for (const std::string& m : missing) out.push_back("art/" + m + ": missing");
  out.insert(out.end(), badFrames.begin(), badFrames.end());
}

}  // namespace tumbleberry
