// A run of the game must start from the state of a fresh process: two runs
// with the same seed and the same input in one process are the same run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "match/Gameplay.h"
#include "tests/support/ScriptedGame.h"

using testing_support::ScriptedGame;
using testing_support::ScriptedRun;
using tumbleberry::Gameplay;

namespace {

// What a run did: its scene trace and, once a frame, the round and the scores.
struct Seen {
  ScriptedRun run;
  std::vector<std::string> frames;
};

// A computer match that is stopped as its first round ends, in the middle
// of the match, where a quit or a closed window leaves it.
Seen PlayFirstRound() {
  ScriptedGame game;  // its own save folder, as a fresh install
  Seen seen;
  const std::vector<std::string> args = {"--seed", "5", "--scene", "Gameplay", "--mode", "0", "--purple", "8:5",
                                         "--yellow", "2:1"};
  seen.run = game.Run("", 4000, args, [&](engine::Runtime& rt) {
    Gameplay* g = Gameplay::instance;
    if (!g) return;
    if (g->curRound == 2) rt.Quit();
    seen.frames.push_back(std::to_string(engine::Time::frameCount()) + ": round " + std::to_string(g->curRound) +
                          ", scores " + std::to_string(Gameplay::scores[0]) + "-" +
                          std::to_string(Gameplay::scores[1]));
  });
  return seen;
}

TEST(FreshRun, TheSameSeedAndInputGiveTheSameRunTwiceInOneProcess) {
  Seen first = PlayFirstRound();
  Seen second = PlayFirstRound();
  ASSERT_EQ(first.run.status, 0) << first.run.errors;
  ASSERT_EQ(second.run.status, 0) << second.run.errors;
  ASSERT_GT(first.run.QuitFrame(), 0) << "the first round should end within the run";
  EXPECT_EQ(first.run.trace, second.run.trace);
  ASSERT_EQ(first.frames.size(), second.frames.size());
  for (size_t i = 0; i < first.frames.size(); ++i) ASSERT_EQ(first.frames[i], second.frames[i]);
}

}  // namespace
