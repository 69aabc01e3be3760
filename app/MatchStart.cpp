/*
 * Works in two stages: ParseMatchStart turns option pairs into a plain MatchStart without touching
 * the game, and ApplyMatchStart writes that into GameData. The split lets bad text be refused
 * before any managers exist, while questions about connected devices wait until there are
 * controllers to ask. Both report failure through a false return and one line in error.
 */
#include "app/MatchStart.h"

#include <charconv>
#include <sstream>

#include "data/GameData.h"
#include "engine/core/Random.h"
#include "input/Controller.h"
#include "presentation/background/Background.h"

namespace tumbleberry {
namespace {

bool ParseInt(const std::string& s, int& out) {
  // from_chars stops at the first character it cannot use, so the end test is what refuses "12a".
  // Empty text, a leading plus or space, and a number too big for int fail as well.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
  // getline yields nothing after a final separator. Adding the empty part turns "key1," into two
  // parts, and the second is then refused as a fighter instead of being ignored.
  if (!s.empty() && s.back() == sep) parts.emplace_back();
  return parts;
}

// The index in Controller::names doubles as the controller id; -1 means no such name.
int DeviceId(const std::string& name) {
  for (size_t i = 0; i < Controller::names.size(); ++i)
    if (name == Controller::names[i]) return static_cast<int>(i);
  return -1;
}

// "key1", "key2=4", "joy1" ... for a person; "ID:LEVEL" for a computer player.
bool ParseFighter(const std::string& text, FighterChoice& choice, std::string& error) {
  // Filled in up front for the plain false returns below. It is still set after a success, so
  // callers must go by the return value and not by the text.
  error = "bad fighter \"" + text + "\": use key1, key2, joy1-joy4 (optionally =ID) or ID:LEVEL";
  auto colon = text.find(':');
  if (colon != std::string::npos) {
    // "3:5" is computer fighter 3 at level 5. The colon is looked for first, so such text never
    // reaches the device names.
    if (!ParseInt(text.substr(0, colon), choice.charId) || !ParseInt(text.substr(colon + 1), choice.level)) return false;
    if (choice.charId < 0 || choice.charId > 10 || choice.level < 1 || choice.level > 5) {
      error = "bad fighter \"" + text + "\": fighter ids are 0-10 and levels 1-5";
      return false;
    }
    choice.human = false;
    return true;
  }
  auto eq = text.find('=');
  // Without "=" the position is npos and substr takes the whole text. "key2=4" gives device 1 with
  // fighter 4, plain "key2" the same device with fighter 0.
  choice.device = DeviceId(text.substr(0, eq));
  if (choice.device < 0) return false;
  choice.human = true;
  choice.charId = 0;
  if (eq != std::string::npos && (!ParseInt(text.substr(eq + 1), choice.charId) || choice.charId < 0 || choice.charId > 10)) {
    error = "bad fighter \"" + text + "\": fighter ids are 0-10";
    return false;
  }
  return true;
}

bool ParseTeam(const std::string& value, std::vector<FighterChoice>& out, std::string& error) {
  out.clear();
  for (const std::string& part : Split(value, ',')) {
    FighterChoice choice;
    if (!ParseFighter(part, choice, error)) return false;
    out.push_back(choice);
  }
  // An empty value splits into no parts and is caught here.
  if (out.empty() || out.size() > 2) {
    error = "a team has one or two fighters";
    return false;
  }
  return true;
}

// Team sizes of a layout: purple, yellow.
std::pair<size_t, size_t> Sizes(int versusType) {
  // Layouts without a case of their own, 1v1 among them, get one fighter a side.
  switch (versusType) {
    case GameData::TWOVTWO: return {2, 2};
    case GameData::ONEVTWO: return {1, 2};
    case GameData::TWOVONE: return {2, 1};
    default: return {1, 1};
  }
}

// Fills a team up to `size` with computer players, in a fixed order.
void FillTeam(std::vector<FighterChoice>& team, size_t size, int firstChar) {
  while (team.size() < size) team.push_back({false, 0, (firstChar + static_cast<int>(team.size())) % 10, 3});
}

// The device a person without a named one plays on: whoever plugged in a pad
// means to use it, and with four pads there is no keyboard set at all.
Controller* FirstConnected(GameData& gd) {
  // Remembers the first controller that is not a pad but keeps looking, so a pad later in the list
  // still wins. Null when the list has no live controller.
  Controller* first = nullptr;
  for (auto& ref : gd.controllers) {
    Controller* c = ref.get();
    if (!c) continue;
    if (c->id >= Controller::JOY1 && c->id <= Controller::JOY4) return c;
    if (!first) first = c;
  }
  return first;
}

// The planet stage select gives an arena variant, so that CHAOS gets
// NEPTUNE with its asteroids. The attract match picks its own planet.
int PlanetFor(int mode) {
  // From 0 to NEPTUNE the mode number serves directly as the planet id; others, such as the bonus
  // stage's -2, fall back to EARTH.
  if (mode >= 0 && mode <= Background::NEPTUNE) return mode;
  return Background::EARTH;
}

}  // namespace

bool ParseMatchStart(const std::vector<std::string>& args, MatchStart& out, std::string& error) {
  out = MatchStart();
  bool purpleSet = false, yellowSet = false;
  // Walks key and value together. A last key without a value is not read, and an unknown key is
  // skipped without an error.
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    const std::string& key = args[i];
    const std::string& value = args[i + 1];
    if (key == "--versus") {
      // The position found here is stored as versusType, so the order must match the GameData
      // layout constants that Sizes switches on.
      const std::vector<std::string> names = {"1v1", "2v2", "1v2", "2v1"};
      out.versusType = -1;
      for (size_t k = 0; k < names.size(); ++k)
        if (value == names[k]) out.versusType = static_cast<int>(k);
      if (out.versusType < 0) {
        error = "--versus takes 1v1, 2v2, 1v2 or 2v1";
        return false;
      }
    } else if (key == "--mode") {
      if (!ParseInt(value, out.mode) || ((out.mode < -2 || out.mode > 5) && out.mode != 99)) {
        error = "--mode takes -2 to 5 or 99";
        return false;
      }
    } else if (key == "--rounds") {
      if (!ParseInt(value, out.rounds) || out.rounds < 1 || out.rounds > 5) {
        error = "--rounds takes 1 to 5";
        return false;
      }
    } else if (key == "--purple" || key == "--yellow") {
      bool purple = key == "--purple";
      if (!ParseTeam(value, purple ? out.purple : out.yellow, error)) return false;
      (purple ? purpleSet : yellowSet) = true;
    }
  }
  // Sizes are checked after the loop so that --versus may come before or after the teams.
  auto [purpleSize, yellowSize] = Sizes(out.versusType);
  // The device stays symbolic here; ApplyMatchStart looks it up once controllers exist.
  if (!purpleSet) out.purple = {{true, FighterChoice::FIRST_CONNECTED, 0, 3}};
  if (!yellowSet) out.yellow = {{false, 0, 1, 3}};
  if ((purpleSet && out.purple.size() != purpleSize) || (yellowSet && out.yellow.size() != yellowSize)) {
    error = "the fighters given do not fit the team layout of --versus";
    return false;
  }
  // Only a side left to its default can be short here. In 2v2 the default purple holds one person,
  // so the newcomer is fighter (2 + 1) % 10 = 3 at level 3; yellow gets (4 + 1) % 10 = 5.
  FillTeam(out.purple, purpleSize, 2);
  FillTeam(out.yellow, yellowSize, 4);
  if (out.mode == -2) out.yellow.clear();  // the bonus stage has no yellow players
  return true;
}

// Writes the settings first, then the rosters side by side. A false return does not undo what was
// already written, so the caller must not start the match; RunGame ends the run.
bool ApplyMatchStart(const MatchStart& match, std::string& error) {
  GameData* gd = GameData::instance;
  if (!gd) {
    error = "no game data";
    return false;
  }
  gd->versusType = match.versusType;
  gd->maxScore = match.rounds;
  gd->curRound = 1;
  gd->isArcade = match.mode == -2;
  // 99 is replaced by a draw from engine::Random, which RunGame has seeded by then. The planet
  // below follows the drawn mode, not the 99.
  gd->gameMode = match.mode == 99 ? engine::Random::Range(0, 4) : match.mode;
  if (Background::instance) Background::instance->SetId(PlanetFor(gd->gameMode));
  // Must stay ahead of the loop, which creates this match's own bots.
  gd->ClearBots();
  for (int side = 0; side < 2; ++side) {
    const auto& choices = side == 0 ? match.purple : match.yellow;
    auto& list = gd->players[side];
    list.clear();
    for (const FighterChoice& choice : choices) {
      Controller* c = nullptr;
      if (choice.human && choice.device == FighterChoice::FIRST_CONNECTED) {
        c = FirstConnected(*gd);
        if (!c) {
          error = "no controller is connected";
          return false;
        }
      } else if (choice.human) {
        for (auto& ref : gd->controllers)
          if (ref && ref->id == choice.device) c = ref.get();
        if (!c) {
          // The index is in range because a named device came out of DeviceId as a position in
          // this same array.
          error = std::string(Controller::names[choice.device]) + " is not connected";
          return false;
        }
      } else {
        c = gd->CreateBotController();
        c->botLevel = choice.level;
      }
      // Sides are 0 and 1 in the players array but 1 and -1 as team ids.
      c->teamId = side == 0 ? 1 : -1;
      c->charId = choice.charId;
      c->playerNumber = 0;  // computer players show "COM"
      c->selectedBGMType = c->BgmType[0];
      list.emplace_back(c);
    }
  }
  // People are numbered as team select numbers them: purple's first, yellow's
  // first, purple's second, yellow's second.
  int playerNumber = 0;
  for (size_t slot = 0; slot < 2; ++slot)
    for (int side = 0; side < 2; ++side) {
      const auto& choices = side == 0 ? match.purple : match.yellow;
      // Slot and choice line up because each choice added exactly one entry to a cleared list.
      // Computer players use up no number: with key1 and a bot against key2 and joy1, key1 gets 1,
      // key2 gets 2 and joy1 gets 3.
      if (slot < choices.size() && choices[slot].human) gd->players[side][slot]->playerNumber = ++playerNumber;
    }
  return true;
}

}  // namespace tumbleberry
