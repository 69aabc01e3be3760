#pragma once
// The team rules battle settings and team select share.
#include <array>

namespace tumbleberry {
class Controller;
}

namespace tumbleberry::setup {

// Team sizes (purple, yellow) of a versus type.
std::array<int, 2> TeamSizes(int versusType);
// Fresh teams: `lead` (the first controller when none) on purple, computers
// in every other place.
void LeadAgainstBots(Controller* lead, const std::array<int, 2>& maxPlayers);
// Fills both team lists of the game data up to their sizes with computer players.
void FillWithBots(const std::array<int, 2>& maxPlayers);
// Gives the people on the two teams their player numbers: purple place 1,
// yellow place 1, purple place 2, yellow place 2; computers keep theirs.
void NumberHumans(const std::array<int, 2>& maxPlayers);

}  // namespace tumbleberry::setup
