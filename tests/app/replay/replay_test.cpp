// Replays: a match played by people (scripted) and computer players is
// recorded, played back to the same result and hashes, and a replay that
// the game no longer plays the same is stopped at the step where it parts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MatchTape.h"
#include "app/Replay.h"
#include "app/ReplayRun.h"
#include "app/ReplayShelf.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "tests/support/PlayReplay.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/TempDir.h"

using testing_support::Played;
using testing_support::PlayReplay;
using testing_support::ScriptedGame;
using testing_support::TempDir;
using namespace tumbleberry;

namespace {

constexpr long kMostFrames = 9000;

// Keyboard set 1 and a gamepad, each beside a computer player: the people
// walk, dash and smash on a pattern of their own from the 200th frame on.
std::string PeoplesInput() {
  std::ostringstream s;
  s << "0 pad 1 plug Gamepad\n";
  const char* dirs[] = {"d", "w", "a", "s"};
  for (int i = 0, f = 200; f < kMostFrames; ++i, f += 45) {
    s << f << " key down " << dirs[i % 4] << "\n" << f << " pad 1 axis 0 " << (i % 2 ? 1 : -1) << "\n";
    s << f + 10 << " key tap " << (i % 2 ? "j" : "k") << "\n";
    s << f + 20 << " pad 1 tap " << (i % 3 ? 2 : 0) << "\n";
    s << f + 30 << " key up " << dirs[i % 4] << "\n";
  }
  return s.str();
}

// The seed gives a first match that ends where the people's taps pick a
// rematch from the end menu and, after the rematch, stage select; a change
// to the fighters' play moves the ends and may want another seed.
const std::vector<std::string> kMatch = {"--seed", "2", "--scene", "Gameplay", "--versus", "2v2", "--rounds", "1",
                                         "--purple", "key1=3,6:4", "--yellow", "joy1=5,9:3"};

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The hashes of the first match a run plays, as far as its first `frames`
// frames go; a match the run plays after it (a rematch) is left out.
std::vector<uint32_t> HashesOf(const std::string& script, long frames) {
  ScriptedGame game;
  std::vector<uint32_t> hashes;
  bool firstOver = false;
  game.Run(script, frames, kMatch, [&](engine::Runtime& rt) {
    const auto* tape = rt.GetSystem<MatchTape>();
    if (!tape || firstOver) return;
    hashes = tape->recording().hashes;
    firstOver = tape->matchOver();
  });
  return hashes;
}

long FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return static_cast<long>(i) + 1;
  return 0;
}

class ReplayTest : public ::testing::Test {
 protected:
  // One recorded run for the whole suite: it is the slow part. The people's
  // taps after the first match choose a rematch from the end menu, so the
  // run records two matches: the first, which began with the run, and the
  // rematch, begun long after the managers started; the data folder's
  // last.replay is the rematch's.
  static void SetUpTestSuite() {
    game_ = new ScriptedGame;
    first_ = new Replay;
    bool firstOver = false;
    testing_support::ScriptedRun run = game_->Run(PeoplesInput(), kMostFrames, kMatch, [&](engine::Runtime& rt) {
      const auto* tape = rt.GetSystem<MatchTape>();
      if (firstOver || !tape || !tape->matchOver()) return;
      *first_ = tape->recording();
      firstOver = true;
    });
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(firstOver) << "the first match should end within the run";
    std::string problem;
    ASSERT_EQ(ReadReplay(LastPath(), "1.0.0", *(rematch_ = new Replay), problem), ReplayRead::Ok) << problem;
    ASSERT_EQ(run.Scenes(), (std::vector<std::string>{"Gameplay", "Gameplay", "StageSelect"}))
        << "the end menu should have been left for a rematch, the rematch played to its end";
  }
  static void TearDownTestSuite() {
    delete first_;
    delete rematch_;
    delete game_;
  }
  static std::string LastPath() { return (game_->dataDir() / ReplayShelf::kLastFile).string(); }

  static ScriptedGame* game_;
  static Replay* first_;
  static Replay* rematch_;
  TempDir scratch_;
};

ScriptedGame* ReplayTest::game_ = nullptr;
Replay* ReplayTest::first_ = nullptr;
Replay* ReplayTest::rematch_ = nullptr;

TEST_F(ReplayTest, RecordedMatchesOfPeopleAndComputersPlayBackToTheSameResultAndHashes) {
  std::string firstFile = (scratch_ / "first.replay").string();
  WriteFile(firstFile, first_->Text());
  struct Case {
    const char* name;
    const Replay& replay;
    std::string file;
    bool firstScene;
  } cases[] = {{"the run's first match", *first_, firstFile, true},
               {"the rematch, from the data folder's last.replay", *rematch_, LastPath(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Replay& r = c.replay;
    EXPECT_EQ(r.firstScene, c.firstScene);
    ASSERT_EQ(r.fighters.size(), 4u);
    EXPECT_EQ(r.fighters[0].device, 0);   // key1
    EXPECT_EQ(r.fighters[2].device, 2);   // joy1
    EXPECT_EQ(r.fighters[1].device, -1);  // a computer player
    EXPECT_NE(r.input.find(" key down d\n"), std::string::npos);
    // 50 steps to 60 frames, fewer in hit-stops and slow motion.
    EXPECT_GT(r.hashes.size(), r.frameTimes.size() / 2);
    EXPECT_LE(r.hashes.size(), r.frameTimes.size() * 5 / 6 + 1);
    EXPECT_NE(r.result.find("\"winner\":"), std::string::npos);
    EXPECT_EQ(r.result.find("stalled"), std::string::npos);

    Played p = PlayReplay(c.file);
    EXPECT_EQ(p.status, kReplaySame) << p.err;
    EXPECT_EQ(p.out, r.result + "\n");
    EXPECT_EQ(p.err, "");
  }
  // The pad was plugged before the run's first frame, and is there from the rematch's first.
  EXPECT_NE(first_->input.find("0 pad 1 plug Gamepad\n"), std::string::npos);
  EXPECT_NE(rematch_->input.find("0 pad 1 plug Gamepad\n"), std::string::npos);
  EXPECT_NE(first_->seed, rematch_->seed) << "a rematch draws a seed of its own";
}

TEST_F(ReplayTest, HowLongARunWillLastChangesNothingInItsMatch) {
  std::vector<uint32_t> shortRun = HashesOf(PeoplesInput(), 700);
  ASSERT_GT(shortRun.size(), 500u);
  ASSERT_LT(shortRun.size(), first_->hashes.size());
  EXPECT_EQ(FirstDifference(first_->hashes, shortRun), 0);
}

TEST_F(ReplayTest, AChangedInputOrTuningStopsAtTheFirstStepThatDiffers) {
  // Where the changed game parts from the recorded one, as the game itself
  // records it; playback must stop exactly there.
  // Left pressed while the fighter walks right: it stops.
  const long frame = 400;
  std::string script = PeoplesInput() + std::to_string(frame) + " key down a\n";
  struct Case {
    const char* name;
    std::string input;
    bool slowerFighters;
  } cases[] = {{"a key that was not pressed", script, false}, {"slower fighters", PeoplesInput(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto previous = GameData::loader;
    if (c.slowerFighters)
      GameData::loader = [](const std::string& path, GameDataJson& out, std::string& error) {
        if (!LoadGameDataFile(path, out, error)) return false;
        for (CharacterJson& ch : out.characters) ch.moveSpeed *= 0.9f;
        return true;
      };
    long expected = FirstDifference(first_->hashes, HashesOf(c.input, 700));
    ASSERT_GT(expected, 0);
    Replay changed = *first_;
    if (!c.slowerFighters) {
      // The replay's own input, changed as the script was: the first match
      // began with the run, so frame 1 of the match is frame 1 of the run.
      ASSERT_TRUE(first_->firstScene);
      changed.input += std::to_string(frame) + " key down a\n";
    }
    std::string file = (scratch_ / "changed.replay").string();
    WriteFile(file, changed.Text());
    Played p = PlayReplay(file);
    GameData::loader = previous;
    EXPECT_EQ(p.status, kReplayDiffers) << p.err;
    EXPECT_NE(p.err.find(file + ": the match differs from its recording at step " + std::to_string(expected) + " "),
              std::string::npos)
        << p.err;
    EXPECT_EQ(p.out, "");
  }
}

TEST_F(ReplayTest, AnotherVersionSaysSoAndADamagedFileNamesItsProblem) {
  const std::string good = ReadFile(LastPath());
  Replay older = *rematch_;
  older.gameVersion = "0.9.0";
  struct Case {
    const char* name;
    std::string text;
    int status;
    std::string message;
  } cases[] = {
      {"another format", "tumbleberry-replay 2\n" + good.substr(good.find('\n') + 1), kReplayOtherVersion,
       "a replay of format 2; this game plays format 1"},
      {"another game version", older.Text(), kReplayOtherVersion, "recorded by Tumbleberry 0.9.0; this is Tumbleberry 1.0.0"},
      {"cut in half", good.substr(0, good.size() / 2), kReplayUnreadable, "the file is cut short"},
      {"one byte changed", good.substr(0, 400) + (good[400] == '0' ? '1' : '0') + good.substr(401), kReplayUnreadable,
       "the file is damaged (its checksum does not match)"},
      {"empty", "", kReplayUnreadable, "not a replay file"},
      {"a picture", "\x89PNG\r\n\x1a\n", kReplayUnreadable, "not a replay file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = (scratch_ / "bad.replay").string();
    WriteFile(file, c.text);
    Played p = PlayReplay(file);
    EXPECT_EQ(p.status, c.status);
    EXPECT_EQ(p.err.rfind(file + ": " + c.message, 0), 0u) << p.err;
    EXPECT_EQ(p.out, "");
  }
  Played missing = PlayReplay((scratch_ / "none.replay").string());
  EXPECT_EQ(missing.status, kReplayUnreadable);
  EXPECT_EQ(missing.err, (scratch_ / "none.replay").string() + ": no such file\n");
}

TEST(ReplayFile, AFieldOutOfRangeIsDamageWithItsLine) {
  Replay r;
  r.gameVersion = "1.0.0";
  std::string text = r.Text();
  text = text.substr(0, text.rfind("check "));
  text.replace(text.find("match 0 0"), 9, "match 0 7");
  // Sealed with a fresh checksum, as a hand-edited file would be by a tool.
  Replay sealedProbe;
  std::string problem;
  std::string sealed = text + "check " + [&] {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char ch : text) h = (h ^ ch) * 0x100000001b3ull;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return std::string(buf);
  }() + "\n";
  EXPECT_EQ(ParseReplay(sealed, "1.0.0", sealedProbe, problem), ReplayRead::Damaged);
  EXPECT_EQ(problem, "line 6: bad number \"7\"");
  EXPECT_EQ(ParseReplay(r.Text(), "1.0.0", sealedProbe, problem), ReplayRead::Ok) << problem;
}

TEST(ReplayShelf, ANameNeverLeavesTheReplaysFolder) {
  struct Case {
    std::string name, file;
  } cases[] = {
      {"Final of the night", "Final-of-the-night"},
      {"../../.bashrc", "bashrc"},
      {"/etc/passwd", "etc-passwd"},
      {"a\\b\\..\\c", "a-b-c"},
      {"..", "replay"},
      {"", "replay"},
      {"   ", "replay"},
      {std::string("nul\0byte", 8), "nul-byte"},
      {"Ünïcode 名前", "n-code"},
      {std::string(100, 'x'), std::string(ReplayShelf::kMaxNameLength, 'x')},
      {"snake_case-and.dots", "snake_case-and-dots"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplayShelf::SafeName(c.name), c.file) << c.name;

  TempDir dir;
  ReplayShelf shelf(dir.str());
  std::string error;
  EXPECT_EQ(shelf.Keep("x", error), "");
  EXPECT_EQ(error, "there is no replay to keep");
  Replay r;
  r.gameVersion = "1.0.0";
  ASSERT_TRUE(shelf.WriteLast(r, error)) << error;
  std::filesystem::path folder = dir / ReplayShelf::kFolder;
  std::string first = shelf.Keep("../../../tmp/x", error);
  std::string second = shelf.Keep("tmp/x", error);
  EXPECT_EQ(first, (folder / "tmp-x.replay").string());
  EXPECT_EQ(second, (folder / "tmp-x-2.replay").string()) << "a taken name loses nothing";
  EXPECT_EQ(ReadFile(second), r.Text());
  // Written through a temporary file that never stays behind.
  size_t files = 0;
  for (auto& e : std::filesystem::directory_iterator(folder)) files += e.is_regular_file();
  EXPECT_EQ(files, 2u);
}

}  // namespace
