#pragma once
// Every picture and animation set the match's presentation asks the art
// catalogue for. The builders take their names from here, and the data
// check lists the same names, so a picture the game shows cannot go missing
// from assets/art unnoticed.
#include <string>
#include <vector>

namespace tumbleberry::art {

// Side names as the art spells them: 0 purple, 1 yellow.
const char* Side(int sideIdx);

// Pooled effect `id` (0-38): its frames and its animation set.
std::string VfxFrame(int id, int frame);
std::string VfxSet(int id);
// Number of frames the art has for effect `id` (every effect has at least one).
int VfxFrameCount(int id);
// Effects drawn by an animation set (the others are still pictures).
bool VfxAnimated(int id);

// HUD pictures of the screen canvas.
std::string Panel(int sideIdx);
std::string HpPip(int sideIdx);
inline const char* kHpBreakSet = "hud_hp_break";
std::string IconWin(int sprite);  // 0 empty, 1 purple, 2 yellow
inline const char* kIconWinBurstSet = "hud_icon_win_burst";
std::string RageBar(int sprite);  // mode + 2 x idx
inline const char* kRageBarFrame = "hud_rage_bar_frame";
inline const char* kRageBarWord = "hud_rage_bar_word";
inline const char* kRageFullSet = "hud_rage_full";
std::string RageLabel(int sideIdx);
inline const char* kTimerBg = "hud_timer_bg";
std::string ScoreMini(int sprite);  // 0 open, 1 hit, 2 missed
inline const char* kIconBonus = "hud_icon_bonus";
inline const char* kAvatarBorder = "hud_avatar_border";
inline const char* kAvatarCover = "hud_avatar_cover_0";
// A fighter's portrait in the side's trim.
std::string Portrait(int charId, int sideIdx);
// Gamepad or keyboard glyph: platform 0-3, button 0 square, 1 cross, 2 circle.
std::string ButtonIcon(int platform, int button);
inline const char* kMenuArrow = "ui_arrow";
inline const char* kMenuPanel = "hud_menu_panel";
inline const char* kBlack = "ui_black";

// World pictures of the round caption, markers and announcer.
std::string RoundLabel(int sprite);   // 0 ROUND, 1 FINAL ROUND
std::string RoundNumber(int sprite);  // 0 blank, 1-9
inline constexpr int kRoundNumbers = 10;
std::string Pointer(int playerNumber);  // 0 computer, 1-4 players
inline constexpr int kPointers = 5;
std::string FancyText(int type);       // announcer texts 0-10
inline const char* kFancySmash = "fancy_smash";
std::string FancyStrike(int sideIdx);
inline const char* kFancyTime = "fancy_time";
inline const char* kFancyTie = "fancy_tie";
std::string UltraBand(int sideIdx);
std::string UltraLine(int sprite);  // type + 2 x side index - 1

// On-screen touch controls.
inline const char* kStickBase = "touch_stick_base";
inline const char* kStickKnob = "touch_stick_knob";
inline const char* kTouchDash = "touch_dash";
inline const char* kTouchSmash = "touch_smash";
inline const char* kTouchUltra = "touch_ultra";
inline const char* kTouchPause = "touch_pause";
// The pressed look of a touch button.
std::string Pressed(const std::string& button);
inline const char* kTouchUltraSet = "touch_ultra";

// Planet backdrops (0-5, 6 the random stage).
const char* PlanetName(int id);
std::string BgFar(int planet);
// The far sky with the arena's floor on it (the match's backdrop), and the
// field's marks over it: the wall rails, the centre line and circle.
std::string BgGround(int planet);
std::string BgRail(int planet, bool top);
inline const char* kArenaLine = "bg_arena_line";
inline const char* kArenaCircle = "bg_arena_circle";
// A streak of the steady wind: 0 white, 1 purple, 2 yellow (WindStreaks).
std::string WindStreak(int kind);
// A planet body as it shows on the arena floor (BodiesOnFloor).
std::string OnFloor(const std::string& body);
std::string BgPlanet(int planet);  // mars..neptune and random have a planet body
inline const char* kStarDot = "bg_star_dot";    // one star of the drifting layers
inline const char* kStarGlow = "bg_star_glow";  // a bright one of the nearest layer
inline constexpr int kStarLayers = 3;
inline const char* kEarthMoon = "bg_earth_moon";
std::string EarthCloud(int k);
inline constexpr int kEarthClouds = 3;
std::string MarsSatellite(int k);
inline constexpr int kMarsSatellites = 4;
std::string VenusDebris(int k);
inline constexpr int kVenusDebris = 4;
inline const char* kScanLines = "bg_scanlines";

// Every sprite and every animation set the presentation above uses.
void PresentationArt(std::vector<std::string>& sprites, std::vector<std::string>& sets);

}  // namespace tumbleberry::art
