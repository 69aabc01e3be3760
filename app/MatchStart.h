#pragma once
// The match a command line asks for with --scene Gameplay: team layout,
// arena variant, rounds to win, and who plays each fighter.
#include <string>
#include <vector>

namespace tumbleberry {

struct FighterChoice {
  // The first gamepad that is connected, else the first keyboard set.
  static constexpr int FIRST_CONNECTED = -1;

  bool human = false;
  // Controller id of a person: 0 key1, 1 key2, 2-5 joy1-joy4, or FIRST_CONNECTED.
  int device = 0;
  int charId = 0;   // 0-10
  int level = 3;    // computer players, 1-5
};

struct MatchStart {
  int versusType = 0;  // GameData::ONEVONE ...
  int mode = 0;        // arena variant, as the set-up screens leave it
  int rounds = 2;      // rounds to win
  std::vector<FighterChoice> purple;
  std::vector<FighterChoice> yellow;
};

// Reads "--versus", "--mode", "--rounds", "--purple", "--yellow" pairs.
// Without them: a person on the first connected controller as ORLAN against a
// level-3 computer PELKA in CLASSIC. Returns false with a one-line `error` on
// bad values.
bool ParseMatchStart(const std::vector<std::string>& args, MatchStart& out, std::string& error);

// Puts the choices into GameData (teams, controllers, bots, mode, rounds)
// and the planet that stage select gives the arena variant. GameData and its controllers must exist.
// Returns false with `error` when a person's device is not connected.
bool ApplyMatchStart(const MatchStart& match, std::string& error);

}  // namespace tumbleberry
