#pragma once
// Picture names of the fighters as the arcade screens show them.
#include <string>

namespace tumbleberry::arcade_look {

// "orlan" ... "korvan"; "" for an id that is not a fighter.
std::string FighterKey(int charId);
// The ladder portrait of a fighter (purple or yellow trim) or of the bonus stage.
std::string PortraitSprite(int id, bool yellow);
// The large still picture of a fighter, facing right.
std::string MugShotSprite(int charId, bool yellow);

}  // namespace tumbleberry::arcade_look
