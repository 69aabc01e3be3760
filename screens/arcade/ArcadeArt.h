#pragma once
// The pictures of the arcade screens, named in one place: the ladder, the
// continue countdown and the endings. Names are those of the art manifest;
// the portraits and mug shots take theirs from their widgets.
#include <string>

namespace tumbleberry::arcade_art {

inline constexpr const char* kHeadingPlate = "arcade_heading_plate";
inline constexpr const char* kLadderRail = "arcade_ladder_rail";
inline constexpr const char* kPortraitBorder = "hud_avatar_border";
// Animation sets (state play) of the reveal of a portrait, and of KORVAN's.
inline constexpr const char* kReveal = "vfx_arcade_reveal";
inline constexpr const char* kRevealKorvan = "vfx_arcade_reveal_korvan";
inline constexpr const char* kVersus = "charselect_vs";
inline constexpr const char* kNet = "ui_net";
inline constexpr const char* kBlackLine = "ui_black_line";

inline constexpr const char* kContinueBg = "continue_bg";
inline constexpr const char* kContinuePlate = "continue_label_plate";
inline constexpr const char* kGameOverPlate = "continue_gameover_plate";
inline constexpr const char* kWhite = "ui_white";
inline std::string ContinueDigit(int d) { return "continue_digit_" + std::to_string(d); }

inline std::string StoryBg(int charId) { return "story_bg_" + std::to_string(charId); }
inline std::string StoryFront(int charId) { return "story_front_" + std::to_string(charId); }
inline constexpr const char* kStoryTextPanel = "story_text_panel";
inline constexpr const char* kStoryArrow = "ui_arrow";

}  // namespace tumbleberry::arcade_art
