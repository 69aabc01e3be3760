/*
 * Fills and numbers the two player lists of the shared GameData. LeadAgainstBots empties both
 * lists, seats the lead, fills up with bots and numbers the people last, since numbering reads the
 * finished lists.
 */
#include "screens/setup/TeamLayout.h"

#include "data/GameData.h"
#include "input/Controller.h"

namespace tumbleberry::setup {

std::array<int, 2> TeamSizes(int versusType) {
  switch (versusType) {
    case GameData::TWOVTWO: return {2, 2};
    case GameData::ONEVTWO: return {1, 2};
    case GameData::TWOVONE: return {2, 1};
    default: return {1, 1};
  }
}

void FillWithBots(const std::array<int, 2>& maxPlayers) {
  GameData* gd = GameData::instance;
  if (!gd) return;
  for (int t = 0; t < 2; ++t)
    while (static_cast<int>(gd->players[static_cast<size_t>(t)].size()) < maxPlayers[static_cast<size_t>(t)]) {
      Controller* bot = gd->CreateBotController();
      bot->teamId = t == 0 ? 1 : -1;
      gd->players[static_cast<size_t>(t)].emplace_back(bot);
    }
}

void NumberHumans(const std::array<int, 2>& maxPlayers) {
  GameData* gd = GameData::instance;
  if (!gd) return;
  // One counter runs across both teams. With sizes 2 and 1 and three people seated, purple 1 gets
  // 1, yellow 1 gets 2, yellow's missing second place is skipped and purple 2 gets 3.
  int next = 1;
  for (size_t place = 0; place < 2; ++place)
    for (size_t t = 0; t < 2; ++t) {
      if (static_cast<int>(place) >= maxPlayers[t] || place >= gd->players[t].size()) continue;
      Controller* c = gd->players[t][place].get();
      if (c && c->id != Controller::BOT) c->playerNumber = next++;
    }
}

void LeadAgainstBots(Controller* lead, const std::array<int, 2>& maxPlayers) {
  GameData* gd = GameData::instance;
  if (!gd) return;
  gd->players = {};
  // With no controller at all the lead stays null and bots take every place.
  if (!lead && !gd->controllers.empty()) lead = gd->controllers[0].get();
  if (lead) {
    lead->teamId = 1;
    gd->players[0].emplace_back(lead);
  }
  FillWithBots(maxPlayers);
  NumberHumans(maxPlayers);
}

}  // namespace tumbleberry::setup
