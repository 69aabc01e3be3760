// Character select driven by the keyboard sets, pads and taps as a player
// drives it: turn order, marks, random picks, coins, levels, music and the
// ways out.
#include <gtest/gtest.h>

#include <set>

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/render/Text.h"
#include "engine/store/PreferenceStore.h"
#include "input/Controller.h"
#include "persist/CharLock.h"
#include "persist/SaveData.h"
#include "persist/Splash.h"
#include "screens/setup/CharSelect.h"
#include "services/AdManager.h"
#include "tests/screens/setup/SetupFixture.h"
#include "ui/CharPointer.h"
#include "ui/MugShot.h"
#include "ui/MyAvatar.h"
#include "ui/Picture.h"

namespace setup_test {
namespace {

using tumbleberry::CharPointer;
using tumbleberry::CharSelect;
using tumbleberry::Controller;
using tumbleberry::GameData;
using tumbleberry::MyAvatar;
using engine::Key;

// Portraits of the grid by fighter: 0 LIRRA, 1 TAVIK, 2 VORDAK, 3 random,
// 4 MIPSY, 5 BRASKO, 6 PELKA, 7 SENNO, 8 ORLAN, 9 random, 10 GRUMOLD, 11 FELISE, 12 KORVAN.
constexpr int VORDAK = 2, MIPSY = 3, TAVIK = 4, BRASKO = 8;

// Two numberings meet in these tests: charId is a fighter's id, while avaIdx and Ava(k) count
// places in the grid. TAVIK is portrait 1 with id 4, SENNO portrait 7 with id 6, and only VORDAK
// is 2 in both among the named constants.
class CharSelectTest : public SetupTest {
 protected:
  CharSelectTest() {
    RegisterScreen("CharSelect", tumbleberry::BuildCharSelect);
    RegisterStandIns({"ArcadeEnemy", "StageSelect", "TeamSelect"});
  }

  // Teams as team select leaves them: `purple` and `yellow` list "k1", "k2"
  // (the keyboard sets) or "com"; people are numbered as team select numbers them.
  void Teams(int versusType, std::vector<std::string> purple, std::vector<std::string> yellow) {
    // The managers have to exist before gd() can be filled. Enter calls the same function again
    // later, and the teams set here stay in place.
    tumbleberry::CreatePersistentManagers(rt_);
    gd().versusType = versusType;
    gd().isArcade = false;
    gd().players = {};
    // The count runs on across both sides and skips computers: {"k1", "com"} against {"k2"} gives
    // 1, 0 and 2.
    int number = 0;
    for (int side = 0; side < 2; ++side)
      for (const std::string& who : side == 0 ? purple : yellow) {
        Controller* c = who == "com" ? gd().CreateBotController() : gd().controllers[who == "k1" ? 0 : 1].get();
        c->teamId = side == 0 ? 1 : -1;
        c->playerNumber = who == "com" ? 0 : ++number;
        gd().players[static_cast<size_t>(side)].emplace_back(c);
      }
  }
  // Starts the screen and waits until it reads input.
  CharSelect& Open() {
    // 2.5 s is 150 frames, longer than the 126 that Enter waits by default.
    Enter("CharSelect", 2.5f);
    return ScreenOf<CharSelect>();
  }
  Controller* P(int side, int place) { return gd().players[static_cast<size_t>(side)][static_cast<size_t>(place)].get(); }
  // The saved arcade wins, one per fighter 0-9.
  std::vector<bool>& Wins() {
    // SaveData::instance must exist before its record is touched. The result refers to the live
    // record, so a test can change wins before or after the screen opens without saving.
    tumbleberry::CreatePersistentManagers(rt_);
    auto& wins = tumbleberry::SaveData::instance->data.charWin;
    wins.resize(10);
    return wins;
  }
  int State(Controller* c) { return c->pointer->state; }
  int Portrait(Controller* c) { return c->pointer->avaIdx; }
  MyAvatar& Ava(int k) { return *ScreenOf<CharSelect>().avatars[static_cast<size_t>(k)]; }
  // Moves a keyboard set's pointer with its own keys.
  void Keys(std::initializer_list<Key> keys) {
    // Each key is down for one frame and then up for 15, so the next one in the list finds the
    // pacing over and counts as a new press.
    for (Key k : keys) Tap(k, 0.25f);
  }
};

// The person chooses first, then its own team's computer, then yellow's two. The same keys serve
// each turn, so the checks between them show whose pointer the keys are moving. A fighter can be
// held once per team, yet by both teams at the same time.
TEST_F(CharSelectTest, OnePersonAndThreeComputersChooseInTurn) {
  Teams(GameData::TWOVTWO, {"k1", "com"}, {"com", "com"});
  CharSelect& cs = Open();
  Controller* human = P(0, 0);
  Controller* mate = P(0, 1);
  ASSERT_EQ(human->ownedBots.size(), 3u);
  EXPECT_EQ(human->ownedBots[0].get(), mate) << "its own team's computer first";
  EXPECT_EQ(human->ownedBots[1].get(), P(1, 0));
  EXPECT_EQ(human->ownedBots[2].get(), P(1, 1));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(State(human->ownedBots[static_cast<size_t>(i)].get()), CharPointer::CANTSELECT);

  Keys({Key::K});  // VORDAK for the person
  EXPECT_EQ(human->charId, VORDAK);
  EXPECT_EQ(State(human), CharPointer::ALLSELECTED);
  EXPECT_EQ(State(mate), CharPointer::SELECTCHARACTER);
  // Purple's pointers start on portrait 2, so the mate begins on the very fighter the person has
  // just taken.
  EXPECT_EQ(Portrait(mate), 2);
  Keys({Key::K});
  EXPECT_EQ(State(mate), CharPointer::SELECTCHARACTER) << "purple holds VORDAK already";
  Keys({Key::A, Key::K});  // TAVIK, then its level
  EXPECT_EQ(mate->charId, TAVIK);
  EXPECT_EQ(State(mate), CharPointer::ADJUSTBOTLEVEL);
  // The level starts at 1, so two steps right give 3; the last key confirms it.
  Keys({Key::D, Key::D, Key::K});
  EXPECT_EQ(mate->botLevel, 3);
  EXPECT_EQ(State(mate), CharPointer::ALLSELECTED) << "no music choice: the turn passes on by itself";

  Controller* y0 = P(1, 0);
  Controller* y1 = P(1, 1);
  EXPECT_EQ(State(y0), CharPointer::SELECTCHARACTER);
  // Yellow's pointers start on portrait 5, BRASKO. The first confirm takes the fighter, the second
  // accepts level 1 unchanged.
  Keys({Key::K, Key::K});  // BRASKO at level 1
  EXPECT_EQ(y0->charId, BRASKO);
  EXPECT_EQ(y0->botLevel, 1);
  EXPECT_EQ(State(y1), CharPointer::SELECTCHARACTER);
  Keys({Key::K});
  EXPECT_EQ(State(y1), CharPointer::SELECTCHARACTER) << "yellow holds BRASKO already";
  EXPECT_EQ(loads_["Gameplay"], 0);
  // From portrait 5 three steps left reach 2, VORDAK. After the confirm, one step left from level
  // 1 wraps to 5, and the last confirm ends the choosing.
  Keys({Key::A, Key::A, Key::A, Key::K, Key::A, Key::K});  // VORDAK, which purple holds too, at level 5
  EXPECT_EQ(y1->charId, VORDAK);
  EXPECT_EQ(y1->botLevel, 5);
  EXPECT_EQ(Ava(2).state, MyAvatar::ONPURPLEYELLOW) << "both teams on one portrait";
  EXPECT_FALSE(cs.isActive);
  EXPECT_TRUE(cs.vfxVs->activeSelf()) << "the VS burst";
  const auto& played = tumbleberry::SoundManager::instance->playedSfx();
  EXPECT_NE(std::find(played.begin(), played.end(), tumbleberry::SoundManager::instance->sfxVersus), played.end());
  // Long enough for the burst and the scene change to finish; a count of exactly 1 also shows that
  // the match was not started twice.
  Seconds(3);
  EXPECT_EQ(loads_["Gameplay"], 1);
}

TEST_F(CharSelectTest, BackWalksTheTurnsBackAndThenLeaves) {
  Teams(GameData::ONEVTWO, {"k1"}, {"com", "com"});
  Open();
  Controller* human = P(0, 0);
  Controller* bot = P(1, 0);
  Keys({Key::K});
  ASSERT_EQ(State(bot), CharPointer::SELECTCHARACTER);
  EXPECT_EQ(Ava(2).state, MyAvatar::ONPURPLE);
  // Back acts on the turn before: the computer returns to waiting, the person's fighter is
  // released, and curBotIdx drops to -1 because no computer has the turn.
  Keys({Key::L});  // back on the first computer's turn
  EXPECT_EQ(State(bot), CharPointer::CANTSELECT);
  EXPECT_EQ(State(human), CharPointer::SELECTCHARACTER);
  EXPECT_EQ(human->curBotIdx, -1);
  EXPECT_EQ(Ava(2).state, MyAvatar::OFF) << "the person's choice is taken back";
  EXPECT_TRUE(Ava(2).isHovered()) << "its pointer is still on it";
  EXPECT_EQ(loads_["StageSelect"], 0);
  // Now the person has the turn with nothing chosen, so the same key leaves for stage select.
  Keys({Key::L});
  Seconds(1.5f);
  EXPECT_EQ(loads_["StageSelect"], 1);
}

TEST_F(CharSelectTest, ComputerTeamsAreChosenByAnyController) {
  Teams(GameData::ONEVONE, {"com"}, {"com"});
  CharSelect& cs = Open();
  // With no person in either team the computers belong to botsOwner, the first controller. The
  // keys below come from both keyboard sets, to show that owning them does not limit who may
  // choose.
  ASSERT_TRUE(cs.botsOwner);
  EXPECT_EQ(cs.botsOwner.get(), gd().controllers[0].get());
  Controller* first = P(0, 0);
  EXPECT_EQ(State(first), CharPointer::SELECTCHARACTER);
  Keys({Key::Period, Key::Period});  // keyboard set 2 chooses VORDAK at level 1
  EXPECT_EQ(first->charId, VORDAK);
  EXPECT_EQ(State(P(1, 0)), CharPointer::SELECTCHARACTER);
  Keys({Key::L});  // back on the second computer: to the first one's level
  // The first computer lands on the grid again and not on its level, which is why one more back
  // leaves the screen.
  EXPECT_EQ(State(first), CharPointer::SELECTCHARACTER);
  Keys({Key::Slash});  // back on the first computer's turn leaves the screen
  Seconds(1.5f);
  EXPECT_EQ(loads_["StageSelect"], 1);
}

TEST_F(CharSelectTest, RandomNeverTakesAHeldOrLockedFighter) {
  std::set<int> seen;
  for (int seed = 1; seed <= 16; ++seed) {
    // Seeding before the screen is built makes each round's draw repeatable, so a failure can be
    // replayed from the seed in its message.
    engine::Random::SetSeed(static_cast<uint32_t>(seed));
    Teams(GameData::TWOVONE, {"k1", "com"}, {"com"});
    CharSelect& cs = Open();
    // Purple's person takes ORLAN; BRASKO is missing from the unlock list this time.
    cs.unlockedCharIds.erase(std::remove(cs.unlockedCharIds.begin(), cs.unlockedCharIds.end(), 8),
                             cs.unlockedCharIds.end());
    Controller* human = P(0, 0);
    // The second argument is a portrait, not an id: portrait 8 is ORLAN, id 0, whereas the 8
    // erased above is the id of BRASKO.
    cs.HoverCharacter(human, 8, 0);
    cs.SelectCharacter(human);
    ASSERT_EQ(human->charId, 0);
    Controller* mate = P(0, 1);
    // Portrait 3 is one of the two random places; taking it must leave a real fighter's id in
    // charId, not RANDOMID.
    cs.HoverCharacter(mate, 3, 0);
    cs.SelectCharacter(mate);
    int got = mate->charId;
    EXPECT_NE(got, 0) << "seed " << seed << ": purple holds ORLAN";
    EXPECT_NE(got, 8) << "seed " << seed << ": not in the unlock list";
    EXPECT_NE(got, CharSelect::RANDOMID);
    EXPECT_NE(got, CharSelect::KORVANID);
    EXPECT_FALSE(tumbleberry::CharLock::checkAvatarLock(got)) << "seed " << seed << ": not bought";
    EXPECT_EQ(State(mate), CharPointer::ADJUSTBOTLEVEL);
    seen.insert(got);
  }
  // The other checks would also pass if the draw gave the same fighter each time, so at least
  // three different ones are asked for over 16 seeds.
  EXPECT_GE(seen.size(), 3u) << "random spreads over the open fighters";
}

TEST_F(CharSelectTest, BuyingNeedsAHundredCoinsAndLastsTryingLastsTheVisit) {
  for (int coins : {99, 100}) {
    // In the store 0 means locked and 1 means bought, whatever the key's name suggests. Writing 0
    // locks MIPSY afresh for each pass.
    store_->SetInt(tumbleberry::CharLock::Key(MIPSY), 0);
    tumbleberry::Splash::SetCoin(coins);
    Teams(GameData::ONEVONE, {"k1"}, {"com"});
    CharSelect& cs = Open();
    // Right twice from portrait 2, over the random place at 3, to portrait 4.
    Keys({Key::D, Key::D});  // MIPSY, coin-locked
    ASSERT_EQ(P(0, 0)->charId, MIPSY);
    EXPECT_TRUE(cs.btTry->activeSelf());
    EXPECT_TRUE(cs.btUnlock->activeSelf());
    EXPECT_EQ(tumbleberry::PictureOf(cs.btUnlock.get()), cs.btSpr[coins >= 100 ? 0 : 1]);
    EXPECT_EQ(P(0, 0)->pointer->mugShot->shownSprite(), "mugshot_mipsy_purple_locked");
    Keys({Key::K});
    EXPECT_EQ(State(P(0, 0)), CharPointer::SELECTCHARACTER) << "not bought, not taken";
    cs.OnUnlockClick();
    bool bought = coins >= 100;
    // The price is taken whole or not at all: 100 coins become 0, while 99 stay 99.
    EXPECT_EQ(tumbleberry::Splash::GetCoin(), bought ? 0 : 99);
    EXPECT_EQ(store_->GetInt("islock_3"), bought ? 1 : 0);
    EXPECT_EQ(Ava(4)._isLock, !bought);
    EXPECT_EQ(cs.btUnlock->activeSelf(), !bought);
    EXPECT_EQ(cs.textCoin->GetComponent<engine::Text>()->text, bought ? "0" : "99");
    Keys({Key::K});
    EXPECT_EQ(State(P(0, 0)) == CharPointer::ALLSELECTED, bought);
  }
  // Bought for good: the next visit finds it open.
  Teams(GameData::ONEVONE, {"k1"}, {"com"});
  // This relies on the loop's last pass being the one with 100 coins, which left MIPSY bought in
  // the store.
  Open();
  EXPECT_FALSE(Ava(4)._isLock);
  // Tried: open for this visit only.
  CharSelect* cs = &ScreenOf<CharSelect>();
  Keys({Key::A, Key::S});  // TAVIK, then down to SENNO
  ASSERT_EQ(P(0, 0)->charId, 6);
  ASSERT_TRUE(Ava(7)._isLock);
  // Emptied first, so that the position checked below can only come from the try itself.
  tumbleberry::AdManager::rewardAdsPosition.clear();
  cs->OnTryClick();
  EXPECT_EQ(tumbleberry::AdManager::rewardAdsPosition, "CharSelect") << "asked of the ads as a rewarded video";
  EXPECT_FALSE(Ava(7)._isLock);
  EXPECT_FALSE(cs->btTry->activeSelf());
  // The store still says locked, so the trial lives in the open screen alone and ends when the
  // screen is built again.
  EXPECT_EQ(store_->GetInt("islock_6"), 0);
  Teams(GameData::ONEVONE, {"k1"}, {"com"});
  Open();
  EXPECT_TRUE(Ava(7)._isLock);
}

TEST_F(CharSelectTest, LevelsWrapAndMusicIsAskedOnlyWhenOpen) {
  // The person sits on yellow and the computer on purple, so the turn has to cross to the other
  // team, unlike in the tests above.
  Teams(GameData::ONEVONE, {"com"}, {"k1"});
  CharSelect& cs = Open();
  Controller* bot = P(0, 0);
  Controller* human = P(1, 0);
  EXPECT_EQ(human->ownedBots.size(), 1u) << "a lone person owns the other team's computer";
  struct Case {
    int from, dir, to;
  };
  for (Case c : {Case{5, CharSelect::RIGHT, 1}, {1, CharSelect::LEFT, 5}, {3, CharSelect::RIGHT, 4}}) {
    bot->botLevel = c.from;
    cs.ChangeBotLevel(bot, c.dir);
    EXPECT_EQ(bot->botLevel, c.to);
    // No frames pass between these direct calls, so the pacing is ended by hand before the next
    // change.
    cs.StopSliding(bot);
  }
  // VORDAK has an arcade win: the person is asked for a music style.
  Wins()[VORDAK] = true;
  Keys({Key::A, Key::A, Key::A});  // yellow starts on BRASKO (5): 4, 3, 2
  ASSERT_EQ(human->charId, VORDAK);
  Keys({Key::K});
  EXPECT_EQ(State(human), CharPointer::SELECTMUSIC);
  Keys({Key::D});
  EXPECT_EQ(human->selectedBGMType, human->BgmType[1]);
  Keys({Key::L});  // back out of the music: first style again, back on the grid
  EXPECT_EQ(human->selectedBGMType, human->BgmType[0]);
  EXPECT_EQ(State(human), CharPointer::SELECTCHARACTER);
  Keys({Key::K, Key::D, Key::K});
  EXPECT_EQ(human->selectedBGMType, human->BgmType[1]);
  EXPECT_EQ(State(bot), CharPointer::SELECTCHARACTER);
  // Purple's pointer starts on portrait 2, so no move is needed. The next confirm accepts level 4,
  // left by the last case of the loop, and only then is the music asked.
  Keys({Key::K});  // VORDAK for purple's computer too
  EXPECT_EQ(State(bot), CharPointer::ADJUSTBOTLEVEL);
  Keys({Key::K});
  EXPECT_EQ(State(bot), CharPointer::SELECTMUSIC) << "VORDAK's music is open for the computer as well";
  Keys({Key::D, Key::K});
  EXPECT_EQ(State(bot), CharPointer::ALLSELECTED);
  EXPECT_EQ(bot->selectedBGMType, bot->BgmType[1]);
}

TEST_F(CharSelectTest, KorvanOpensInVersusOnlyWithEveryArcadeWin) {
  auto& wins = Wins();
  // The wins have to be in place before Open, as the test reads korvanUnlocked straight after it.
  // The second half clears them and opens the screen anew for the same reason.
  std::fill(wins.begin(), wins.end(), true);
  Teams(GameData::ONEVONE, {"k1"}, {"com"});
  CharSelect& cs = Open();
  EXPECT_TRUE(cs.korvanUnlocked);
  Keys({Key::A, Key::A, Key::S});  // 2, 1, 0, then down to KORVAN
  EXPECT_EQ(P(0, 0)->charId, CharSelect::KORVANID);
  EXPECT_TRUE(Ava(12).gameObject().activeSelf());
  Keys({Key::D});  // off to SENNO: KORVAN's place hides again
  EXPECT_EQ(Portrait(P(0, 0)), 7);
  EXPECT_FALSE(Ava(12).gameObject().activeSelf());

  std::fill(wins.begin(), wins.end(), false);
  Teams(GameData::ONEVONE, {"k1"}, {"com"});
  CharSelect& closed = Open();
  EXPECT_FALSE(closed.korvanUnlocked);
  // The same three keys as above, so the different landing place comes from the wins alone:
  // portrait 7 in place of 12.
  Keys({Key::A, Key::A, Key::S});
  EXPECT_EQ(Portrait(P(0, 0)), 7) << "without KORVAN the bottom row wraps past his place";
}

TEST_F(CharSelectTest, StatisticsShowOnlyInOneAgainstOne) {
  struct Case {
    int versus;
    std::vector<std::string> purple, yellow;
    bool shown;
  };
  const Case cases[] = {{GameData::ONEVONE, {"k1"}, {"com"}, true},
                        {GameData::TWOVTWO, {"k1", "com"}, {"com", "com"}, false},
                        {GameData::ONEVTWO, {"k1"}, {"com", "com"}, false},
                        {GameData::TWOVONE, {"k1", "k2"}, {"com"}, false}};
  for (const Case& c : cases) {
    Teams(c.versus, c.purple, c.yellow);
    CharSelect& cs = Open();
    EXPECT_EQ(cs.textStats[CharSelect::POWER]->activeSelf(), c.shown) << c.versus;
    EXPECT_EQ(cs.barStats[CharSelect::POWER]->activeSelf(), c.shown) << c.versus;
    if (c.shown) {
      // The bars grow from their start, so the scale is read only after half a second.
      Seconds(0.5f);
      EXPECT_GT(cs.barStats[CharSelect::POWER]->transform().localScale.x, 0);
    }
  }
}

TEST_F(CharSelectTest, ArcadeChoosesOneFighterForTheLadder) {
  tumbleberry::CreatePersistentManagers(rt_);
  gd().isArcade = true;
  // Set to two against two on purpose: the screen must replace it with one against one by itself.
  // Teams is not called either, since the arcade entry fills the purple side and leaves yellow
  // empty.
  gd().versusType = GameData::TWOVTWO;
  CharSelect& cs = Open();
  ASSERT_TRUE(gd().arcadePlayer);
  EXPECT_EQ(gd().versusType, GameData::ONEVONE);
  EXPECT_EQ(gd().maxScore, 2);
  ASSERT_EQ(gd().players[0].size(), 1u);
  EXPECT_TRUE(gd().players[1].empty());
  // One step left from portrait 2 is TAVIK, whose id is 4.
  Keys({Key::A});
  EXPECT_EQ(gd().arcadePlayer->charId, 4);
  Keys({Key::K});
  EXPECT_FALSE(cs.isActive);
  Seconds(3);
  EXPECT_EQ(loads_["ArcadeEnemy"], 1);
  EXPECT_EQ(gd().arcadeCurStage, -1);
  EXPECT_EQ(gd().players[0][0].get(), gd().arcadePlayer.get());
}

TEST_F(CharSelectTest, APadPluggedOrUnpluggedSendsVersusBackToTeamSelect) {
  for (bool arcade : {false, true}) {
    input_->ConnectJoystick(1, "Gamepad");
    tumbleberry::CreatePersistentManagers(rt_);
    // These frames come before Teams because Teams takes its people from gd().controllers, which
    // the rebuild replaces.
    Frames(3);  // the game data finds the pad and rebuilds its controllers
    if (arcade) {
      gd().isArcade = true;
    } else {
      Teams(GameData::ONEVONE, {"k1"}, {"com"});
    }
    Open();
    // Loads add up over both passes of the loop, so only the difference from here on is compared.
    int before = loads_["TeamSelect"];
    input_->DisconnectJoystick(1);
    Seconds(2);
    EXPECT_EQ(loads_["TeamSelect"] - before, arcade ? 0 : 1) << "arcade " << arcade;
    EXPECT_EQ(active(), arcade ? "CharSelect" : "TeamSelect");
  }
}

TEST_F(CharSelectTest, TouchPicksOnThePortraitsAndTheRibbon) {
  Teams(GameData::ONEVONE, {"k1"}, {"com"});
  CharSelect& cs = Open();
  Controller* human = P(0, 0);
  // The first tap on a portrait only moves the pointer there, which shows as charId 4 for portrait
  // 1.
  cs.OnAvatarClick(1);
  EXPECT_EQ(human->charId, 4);
  cs.OnAvatarClick(1);  // a second tap takes it
  EXPECT_EQ(State(human), CharPointer::ALLSELECTED);
  Controller* bot = P(1, 0);
  EXPECT_EQ(cs.GetPlayerController(), bot) << "the touch player chooses for its computer";
  cs.OnAvatarClick(6);
  // The ribbon's confirm does the work of a second tap on the same portrait.
  cs.ConfirmClick();
  EXPECT_EQ(State(bot), CharPointer::ADJUSTBOTLEVEL);
  // One step down from level 1 wraps to 5, as with the keys.
  cs.OnLevelClick(-1);
  EXPECT_EQ(bot->botLevel, 5);
  cs.OnBackClick();
  EXPECT_EQ(State(bot), CharPointer::SELECTCHARACTER);
  // Back had returned the computer to the grid, so two confirms are needed: one for the fighter,
  // one for the level, which ends the choosing.
  cs.ConfirmClick();
  cs.ConfirmClick();
  Seconds(0.1f);
  EXPECT_FALSE(cs.isActive);
  Seconds(3);
  EXPECT_EQ(loads_["Gameplay"], 1);
}

}  // namespace
}  // namespace setup_test
