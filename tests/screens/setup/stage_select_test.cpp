// Stage select: the row with its locked and hidden NEPTUNE, the random
// stage and the backdrop that follows the highlight.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "persist/SaveData.h"
#include "screens/setup/PlanetPic.h"
#include "tests/screens/setup/SetupFixture.h"

namespace setup_test {
namespace {

using namespace tumbleberry;
using engine::Key;

// Card positions and mode ids differ: the random card takes position 3, so cards 0 to 2 match
// modes 0 to 2, while cards 4 and 5 carry modes 3 and 4. The tests therefore check planetPicIdx
// and gameMode separately.
class StageSelectTest : public SetupTest {
 protected:
  StageSelect& screen() { return ScreenOf<StageSelect>(); }
  PlanetPic& pic(int i) { return *screen().planetPics[static_cast<size_t>(i)].get(); }
  int bg() const { return Background::instance->id; }
  // One fighter's win is enough to open NEPTUNE. The managers must exist before the save is
  // touched, and an empty win list needs a first entry before it can be set. Call it before Enter,
  // as the tests read the unlock right after the screen starts.
  void WinArcade() {
    CreatePersistentManagers(rt_);
    auto& wins = SaveData::instance->data.charWin;
    if (wins.empty()) wins.resize(1);
    wins[0] = true;
  }
};

TEST_F(StageSelectTest, StartsOnTheBackdropsCardAndNeptuneIsHiddenAndSkipped) {
  Enter("StageSelect");
  EXPECT_EQ(screen().planetPicIdx, 0);
  EXPECT_EQ(gd().gameMode, 0);
  EXPECT_FALSE(screen().neptuneUnlocked);
  EXPECT_FALSE(pic(6).gameObject().activeSelf());
  EXPECT_EQ(pic(0).state, PlanetPic::ON);
  EXPECT_EQ(pic(0).picture(), "stage_planet_3");
  // Left from card 0 wraps round the end of the row; with card 6 closed it lands on 5.
  Tap(Key::A);
  EXPECT_EQ(screen().planetPicIdx, 5);  // SATURN
  EXPECT_EQ(gd().gameMode, 4);
  EXPECT_EQ(bg(), Background::SATURN);
  EXPECT_EQ(pic(0).state, PlanetPic::OFF);
  Tap(Key::D);
  EXPECT_EQ(screen().planetPicIdx, 0);
  // Rightwards the random card sits between VENUS and JUPITER.
  for (int i = 0; i < 4; ++i) Tap(Key::D);
  EXPECT_EQ(screen().planetPicIdx, 4);
  EXPECT_EQ(gd().gameMode, 3);
}

TEST_F(StageSelectTest, AnArcadeWinOpensNeptuneWhichShowsOnlyWhileLit) {
  WinArcade();
  Enter("StageSelect");
  EXPECT_TRUE(screen().neptuneUnlocked);
  EXPECT_FALSE(pic(6).gameObject().activeSelf());
  Tap(Key::A);
  EXPECT_EQ(screen().planetPicIdx, 6);
  EXPECT_TRUE(pic(6).gameObject().activeSelf());
  EXPECT_EQ(gd().gameMode, StageSelect::CHAOSMODE);
  EXPECT_EQ(bg(), Background::NEPTUNE);
  Tap(Key::D);
  EXPECT_EQ(screen().planetPicIdx, 0);
  EXPECT_FALSE(pic(6).gameObject().activeSelf());
}

TEST_F(StageSelectTest, ExpoBuildsKeepNeptuneClosedWhateverTheSave) {
  WinArcade();
  Constant::EXPOMODE = true;
  Enter("StageSelect");
  EXPECT_FALSE(screen().neptuneUnlocked);
}

TEST_F(StageSelectTest, ALockedStageShowsLockedAndCannotBeConfirmed) {
  CreatePersistentManagers(rt_);
  auto& ids = gd().unlockedModeIds;
  // This edits the game's own list through a reference, before Enter, so the screen starts with
  // the card already locked. The id is put back at the end of the test.
  ids.erase(std::remove(ids.begin(), ids.end(), 1), ids.end());  // MARS
  Enter("StageSelect");
  EXPECT_EQ(pic(1).state, PlanetPic::LOCKED);
  EXPECT_EQ(pic(1).picture(), "stage_planet_locked");
  Tap(Key::D);
  EXPECT_EQ(pic(1).state, PlanetPic::LOCKEDHOVER);
  EXPECT_EQ(pic(1).frame(), "stage_planet_border_1");
  // Lighting a locked card moves the backdrop but leaves the mode on the last open stage, here
  // EARTH's 0.
  EXPECT_EQ(gd().gameMode, 0);  // unchanged
  EXPECT_EQ(bg(), Background::MARS);
  EXPECT_EQ(screen().planetName->GetComponent<engine::Text>()->text, "LOCKED");
  // Two seconds outlast the 0.6 s delay plus the 1.2 s cover, so a wrongly accepted confirm would
  // have loaded character select by now.
  Tap(Key::K, 2);
  EXPECT_TRUE(screen().isActive);
  EXPECT_EQ(loads_["CharSelect"], 0);
  ids.push_back(1);
}

TEST_F(StageSelectTest, RandomResolvesToAnOpenPlanetBeforeTheScreenCloses) {
  CreatePersistentManagers(rt_);
  auto& ids = gd().unlockedModeIds;
  ids.erase(std::remove(ids.begin(), ids.end(), 2), ids.end());  // VENUS locked
  std::set<int> seen;
  for (int seed = 1; seed <= 24; ++seed) {
    engine::Random::SetSeed(static_cast<uint64_t>(seed));
    // The previous round leaves its drawn planet as the backdrop, and the starting card follows
    // the backdrop. Without this reset, three steps right would not end on the random card.
    Background::instance->SetId(Background::EARTH);
    Enter("StageSelect");
    for (int i = 0; i < 3; ++i) Tap(Key::D);
    ASSERT_EQ(screen().planetPicIdx, 3);
    EXPECT_EQ(gd().gameMode, PlanetPic::RANDOMID);
    EXPECT_EQ(bg(), Background::RANDOM);
    // No waiting after the press, so the checks below see the draw made by the confirm itself.
    Tap(Key::K, 0);
    EXPECT_FALSE(screen().isActive);
    int mode = gd().gameMode;
    EXPECT_TRUE(mode == 0 || mode == 1 || mode == 3 || mode == 4) << mode;
    EXPECT_EQ(bg(), mode);
    // The highlight moves with the draw: a drawn mode 3 must leave card 4 lit, not the random
    // card.
    EXPECT_EQ(pic(screen().planetPicIdx).id, mode);
    seen.insert(mode);
  }
  EXPECT_EQ(seen.size(), 4u);  // every open planet comes up
  ids.push_back(2);
}

TEST_F(StageSelectTest, ConfirmFlashesAndGoesToCharacterSelectAfterItsDelay) {
  Enter("StageSelect");
  Tap(Key::K, 0);
  EXPECT_FALSE(screen().isActive);
  Seconds(0.1f);
  EXPECT_GT(screen().coverWhite->GetComponent<engine::Image>()->color.a, 0.9f);
  Seconds(0.3f);
  EXPECT_LT(screen().coverWhite->GetComponent<engine::Image>()->color.a, 0.1f);
  // About 1.7 s after the press, just short of the 1.8 s total; the next 0.3 s passes it.
  Seconds(1.3f);  // 0.6 s, then the 1.2 s cover
  EXPECT_EQ(loads_["CharSelect"], 0);
  Seconds(0.3f);
  EXPECT_EQ(loads_["CharSelect"], 1);
}

TEST_F(StageSelectTest, BackFromRandomPutsEarthBehindAndLeavesForBattleSettings) {
  struct Case {
    bool expo;
    const char* to;
  };
  for (Case c : {Case{false, "BattleSettings"}, Case{true, "Title"}}) {
    Constant::EXPOMODE = c.expo;
    Enter("StageSelect");
    // Both rounds can count three steps from EARTH, because backing out of random in the first
    // leaves EARTH behind for the second.
    for (int i = 0; i < 3; ++i) Tap(Key::D);
    Tap(Key::L, 0);
    EXPECT_EQ(bg(), Background::EARTH);
    Seconds(1.6f);
    EXPECT_EQ(active(), c.to);
  }
}

TEST_F(StageSelectTest, ComingBackWithNeptuneBehindStartsOnEarth) {
  CreatePersistentManagers(rt_);
  Background::instance->SetId(Background::NEPTUNE);
  Enter("StageSelect");
  EXPECT_EQ(screen().planetPicIdx, 0);
  EXPECT_EQ(bg(), Background::EARTH);
  // SATURN's id 4 belongs to card 5, so this start also checks that the backdrop is matched by id
  // and not by position.
  Background::instance->SetId(Background::SATURN);
  Enter("StageSelect");
  EXPECT_EQ(screen().planetPicIdx, 5);
}

TEST_F(StageSelectTest, TappingACardLightsItAndTappingItAgainConfirms) {
  Enter("StageSelect");
  // The argument is a card position, not a mode: 4 lights the card with mode 3. The same call on
  // the card already lit confirms it.
  screen().ChangePlanet(4);
  EXPECT_EQ(screen().planetPicIdx, 4);
  EXPECT_EQ(gd().gameMode, 3);
  Seconds(0.3f);
  screen().ChangePlanet(6);  // NEPTUNE is out of reach while closed
  EXPECT_EQ(screen().planetPicIdx, 4);
  screen().ChangePlanet(4);
  EXPECT_FALSE(screen().isActive);
  screen().ChangePlanet(1);  // ignored while closing
  EXPECT_EQ(gd().gameMode, 3);
}

TEST_F(StageSelectTest, TheFirstPersonOnTheTeamsBecomesTheMainKey) {
  CreatePersistentManagers(rt_);
  gd().mainKey = {};
  gd().players = {};
  // The computer sits on purple, which comes first, so the main key must pass over it to the
  // person on yellow.
  gd().players[0].emplace_back(gd().CreateBotController());
  gd().players[1].emplace_back(gd().controllers[1]);
  Enter("StageSelect");
  EXPECT_EQ(gd().mainKey.get(), gd().controllers[1].get());
}

}  // namespace
}  // namespace setup_test
