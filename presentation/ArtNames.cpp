/*
 * Turns small indices (side, effect, planet, sprite number) into the names under which the art is
 * stored, and lists the names in use. The builders keep no changing state and do not look at the
 * art, so a wrong index mostly just gives a name that no picture has. PresentationArt runs the
 * same builders over their index ranges, so a changed prefix reaches the drawing code and the data
 * check together. A new builder or a wider range has to be added there too, or the check will not
 * ask for its pictures.
 */
#include "presentation/ArtNames.h"

#include <array>

#include "match/AssetManager.h"

namespace tumbleberry::art {
namespace {

std::string Numbered(const std::string& stem, int n) { return stem + "_" + std::to_string(n); }

// The length of the table below and the limit of the id checks. If it is raised without a new
// table entry, the language fills in 0 frames, and PresentationArt then lists no pictures for that
// effect.
constexpr int kVfxCount = 39;
// Frames per effect picture, as the art draws them.
constexpr std::array<int, kVfxCount> kVfxFrames = {5, 5, 4, 5, 5, 4, 5, 5, 6, 88, 3, 3, 4, 4, 3, 3, 5, 5, 5, 5,
                                                   5, 5, 3, 1, 1, 4, 4, 4, 4, 4, 3, 3, 2, 2, 2, 1, 1, 3, 3};
// Effects shown as one still picture (or a set of pictures picked by index).
bool IsStill(int id) { return id == 0 || id == 9 || id == 22 || id == 23 || id == 24 || id == 35 || id == 36; }

// The position is the planet index. PlanetName's range check and the planet loops in
// PresentationArt use a literal 7, so they must change along with this list.
constexpr std::array<const char*, 7> kPlanets = {"earth", "mars", "venus", "jupiter", "saturn", "neptune", "random"};

}  // namespace

const char* Side(int sideIdx) { return sideIdx == 1 ? "yellow" : "purple"; }

std::string VfxFrame(int id, int frame) { return "vfx_" + std::to_string(id) + "_" + std::to_string(frame); }
std::string VfxSet(int id) { return Numbered("vfx", id); }
// An id outside the table has 0 frames, so a loop over its frames does nothing.
int VfxFrameCount(int id) { return id >= 0 && id < kVfxCount ? kVfxFrames[static_cast<size_t>(id)] : 0; }
bool VfxAnimated(int id) { return id >= 0 && id < kVfxCount && !IsStill(id); }

std::string Panel(int sideIdx) { return std::string("hud_panel_") + Side(sideIdx); }
std::string HpPip(int sideIdx) { return std::string("hud_hp_pip_") + Side(sideIdx); }
std::string IconWin(int sprite) { return Numbered("hud_icon_win", sprite); }
std::string RageBar(int sprite) { return Numbered("hud_rage_bar", sprite); }
std::string RageLabel(int sideIdx) { return std::string("hud_rage_label_") + Side(sideIdx); }
std::string ScoreMini(int sprite) { return Numbered("hud_score_mini", sprite); }
// Purple is the unmarked portrait and only side 1 adds a suffix, unlike Panel or HpPip, which
// spell out both sides.
std::string Portrait(int charId, int sideIdx) {
  return "portrait_" + AssetManager::ArtName(charId) + (sideIdx == 1 ? "_yellow" : "");
}
// Four platforms in a row for each button: platform 2 with button 1 gives 2 + 4 x 1 = 6. Platforms
// 0-3 and buttons 0-2 fill 0-11 without a clash, while a platform of 4 would run into the next
// button's glyphs.
std::string ButtonIcon(int platform, int button) { return Numbered("ui_icon_button", platform + 4 * button); }

std::string RoundLabel(int sprite) { return Numbered("hud_label_round", sprite); }
std::string RoundNumber(int sprite) { return Numbered("hud_round_number", sprite); }
std::string Pointer(int playerNumber) { return Numbered("hud_pointer", playerNumber); }
std::string FancyText(int type) { return Numbered("fancy_text", type); }
// These pictures count from 1: side 0 is fancy_strike_1 and side 1 is fancy_strike_2.
std::string FancyStrike(int sideIdx) { return Numbered("fancy_strike", sideIdx + 1); }
std::string UltraBand(int sideIdx) { return Numbered("ultra_bg", sideIdx); }
std::string UltraLine(int sprite) { return Numbered("ultra_line", sprite); }

std::string Pressed(const std::string& button) { return button + "_down"; }

// An id outside 0-6 falls back to earth, so the table is not read out of bounds.
const char* PlanetName(int id) { return kPlanets[static_cast<size_t>(id >= 0 && id < 7 ? id : 0)]; }
std::string BgFar(int planet) { return std::string("bg_") + PlanetName(planet) + "_far"; }
std::string BgGround(int planet) { return std::string("bg_") + PlanetName(planet) + "_ground"; }
std::string OnFloor(const std::string& body) { return body + "_onfloor"; }
std::string WindStreak(int kind) {
  static const char* kinds[] = {"white", "purple", "yellow"};
  return std::string("wind_streak_") + kinds[kind >= 0 && kind < 3 ? kind : 0];
}
std::string BgRail(int planet, bool top) {
  return std::string("bg_") + PlanetName(planet) + (top ? "_rail_top" : "_rail_bottom");
}
std::string BgPlanet(int planet) { return std::string("bg_") + PlanetName(planet) + "_planet"; }
std::string EarthCloud(int k) { return Numbered("bg_earth_cloud", k); }
std::string MarsSatellite(int k) { return Numbered("bg_mars_satellite", k); }
std::string VenusDebris(int k) { return Numbered("bg_venus_debris", k); }

// Appends to both lists and leaves what they already hold, since RequestedArt adds the match
// objects to the same two.
void PresentationArt(std::vector<std::string>& sprites, std::vector<std::string>& sets) {
  auto add = [&](const std::string& s) { sprites.push_back(s); };
  // Effect 1 adds vfx_1_0 to vfx_1_4 and the set vfx_1. Effect 9 is a still, so it adds its 88
  // pictures, up to vfx_9_87, and no set.
  for (int id = 0; id < kVfxCount; ++id) {
    for (int f = 0; f < VfxFrameCount(id); ++f) add(VfxFrame(id, f));
    if (VfxAnimated(id)) sets.push_back(VfxSet(id));
  }
  for (int s = 0; s < 2; ++s) {
    add(Panel(s));
    add(HpPip(s));
    add(RageLabel(s));
    add(FancyStrike(s));
    add(UltraBand(s));
  }
  for (int i = 0; i < 3; ++i) {
    add(IconWin(i));
    add(ScoreMini(i));
  }
  for (int i = 0; i < 4; ++i) {
    add(RageBar(i));
    add(UltraLine(i));
  }
  for (const char* s : {kRageBarFrame, kRageBarWord, kTimerBg, kIconBonus, kAvatarBorder, kAvatarCover, kMenuArrow,
                        kMenuPanel, kBlack, kFancySmash, kFancyTime, kFancyTie, kStickBase, kStickKnob, kScanLines})
    add(s);
  // A touch button needs two pictures, the idle one and the one with Pressed's suffix.
  for (const char* b : {kTouchDash, kTouchSmash, kTouchUltra, kTouchPause}) {
    add(b);
    add(Pressed(b));
  }
  for (int id = 0; id < AssetManager::CHARCOUNT; ++id)
    for (int s = 0; s < 2; ++s) add(Portrait(id, s));
  for (int p = 0; p < 4; ++p)
    for (int b = 0; b < 3; ++b) add(ButtonIcon(p, b));
  for (int i = 0; i < 2; ++i) add(RoundLabel(i));
  for (int i = 0; i < kRoundNumbers; ++i) add(RoundNumber(i));
  for (int i = 0; i < kPointers; ++i) add(Pointer(i));
  for (int t = 0; t <= 10; ++t) add(FancyText(t));
  for (int p = 0; p < 7; ++p) {
    add(BgFar(p));
    add(BgGround(p));
    add(BgRail(p, true));
    add(BgRail(p, false));
  }
  add(kArenaLine);
  add(kArenaCircle);
  for (int k = 0; k < 3; ++k) add(WindStreak(k));
  add(kStarDot);
  add(kStarGlow);
  // Bodies are gathered first because each needs two pictures, its own and the one for the floor.
  // Planets start at 1 because earth, index 0, shows the moon instead of a planet body.
  std::vector<std::string> bodies = {kEarthMoon};
  for (int p = 1; p < 7; ++p) bodies.push_back(BgPlanet(p));
  for (int k = 0; k < kEarthClouds; ++k) bodies.push_back(EarthCloud(k));
  for (int k = 0; k < kMarsSatellites; ++k) bodies.push_back(MarsSatellite(k));
  for (int k = 0; k < kVenusDebris; ++k) bodies.push_back(VenusDebris(k));
  for (const std::string& b : bodies) {
    add(b);
    add(OnFloor(b));
  }
  for (const char* s : {kHpBreakSet, kIconWinBurstSet, kRageFullSet, kTouchUltraSet}) sets.push_back(s);
}

}  // namespace tumbleberry::art
