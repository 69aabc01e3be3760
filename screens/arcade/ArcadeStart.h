#pragma once
// An arcade run for one player, set up as character select leaves it when
// the player has picked a fighter: one arcade controller (listening to every
// device) on purple, an empty yellow team and the ladder not built yet, so
// that "ArcadeEnemy" starts a new run.
#include <string>

namespace tumbleberry {

// The fighter id of a name ("lirra", any case) or of an id "0" to "9"; -1 for anything else.
int ArcadeFighterId(const std::string& fighter);

// Returns false when the game-data object does not exist yet or `charId` is
// not one of the ten ladder fighters (0-9).
bool StartArcadeRun(int charId);

}  // namespace tumbleberry
