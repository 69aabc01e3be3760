// The bot level in a running match: a full rage bar turns into an ultra only
// as fast as the level's reflex and ultra chance allow.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"
#include "tests/match/GameplayFixture.h"

namespace gameplay_test {
namespace {

class BotLevelTest : public GameplayTest {
 protected:
  ~BotLevelTest() override { Gameplay::onMoment = nullptr; }
};

// A bot at full rage starts its ultra when a reflex draw and an ultra-chance
// draw both pass: about one frame in 57 at level 1, one in 5 at level 5.
TEST_F(BotLevelTest, ALevelOneBotWaitsLongerAtFullRageForItsUltra) {
  constexpr int kRounds = 4;
  std::array<int, 6> waited{};  // by level: frames at full rage before the ultra, over all rounds
  for (int round = 0; round < kRounds; ++round) {
    engine::Random::SetSeed(round + 1);
    engine::Time::SetTimeScale(1);  // the last round ended inside an ultra's slow motion
    Bots({0}, {0});
    const std::array<int, 2> level = round % 2 ? std::array{5, 1} : std::array{1, 5};  // both sides play both levels
    for (int side = 0; side < 2; ++side) gd_->players[side][0]->botLevel = level[side];
    Gameplay& g = Active(Gameplay::CLASSIC);
    std::array<int, 2> startedAt{-1, -1};
    int frame = 0;
    Gameplay::onMoment = [&](Gameplay::Moment m, int team, int) {
      if (m == Gameplay::Moment::ULTRA && startedAt[team] < 0) startedAt[team] = frame;
    };
    for (Team& t : g.teams) g.SetRage(t.chars[0].get(), Character::MAXRAGE, false);
    for (; frame < 900 && (startedAt[0] < 0 || startedAt[1] < 0); ++frame) Frames(1);
    Gameplay::onMoment = nullptr;
    for (int side = 0; side < 2; ++side) {
      ASSERT_GE(startedAt[side], 0) << "level " << level[side] << " never started its ultra";
      waited[level[side]] += startedAt[side];
    }
  }
  EXPECT_GT(waited[1], 20 * kRounds);
  EXPECT_LT(waited[5], 15 * kRounds);
}

}  // namespace
}  // namespace gameplay_test
