// A match that is not its run's first one starts on a run that has played
// before: managers started long ago, clocks far from zero, a physics world
// that earlier bodies used. Its replay must still play back, step for step.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/MatchTape.h"
#include "app/Replay.h"
#include "app/ReplayRun.h"
#include "app/ReplayShelf.h"
#include "engine/core/Runtime.h"
#include "tests/support/PlayReplay.h"
#include "tests/support/ScriptedGame.h"

using testing_support::ScriptedGame;
using namespace tumbleberry;

namespace {

TEST(RematchReplay, ARematchPlaysBackThoughItsRunHadPlayedBefore) {
  // A person who wanders, smashes and dashes; the dash also confirms the end
  // menu's first item, the rematch.
  std::ostringstream script;
  for (long f = 400; f < 20000; f += 37)
    script << f << " key tap " << (f % 2 ? "j" : "k") << "\n"
           << f << " key down " << "adws"[f % 4] << "\n"
           << f + 20 << " key up " << "adws"[f % 4] << "\n";
  ScriptedGame game;
  int over = 0;
  bool wasOver = false;
  auto run = game.Run(script.str(), 20000,
                      {"--seed", "3", "--scene", "Gameplay", "--rounds", "1", "--purple", "key1=8", "--yellow", "2:5"},
                      [&](engine::Runtime& rt) {
                        const MatchTape* tape = rt.GetSystem<MatchTape>();
                        bool isOver = tape && tape->matchOver();
                        if (isOver && !wasOver && ++over == 2) rt.Quit();
                        wasOver = isOver;
                      });
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(over, 2) << "the rematch should end within the run: " << run.trace;

  std::string file = (game.dataDir() / ReplayShelf::kLastFile).string();
  Replay rematch;
  std::string problem;
  ASSERT_EQ(ReadReplay(file, "1.0.0", rematch, problem), ReplayRead::Ok) << problem;
  EXPECT_FALSE(rematch.firstScene);
  EXPECT_GT(rematch.clocks.frameCount, 1000);

  testing_support::Played p = testing_support::PlayReplay(file);
  EXPECT_EQ(p.status, kReplaySame) << p.err;
  EXPECT_EQ(p.out, rematch.result + "\n");
}

}  // namespace
