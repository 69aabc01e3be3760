/*
 * Checks PreferenceStore from outside: tests write through one store, close it or leave it open,
 * then open the same path again to see what reached the file. Others put damaged, locked or
 * impossible paths in front of Open and judge it by its result, the values read, the backups
 * beside the file and the log. Two further tests cover which live store counts as current and how
 * the data folder follows from the environment. Where a test needs a store closed, an inner block
 * ends its life, so those braces matter.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "tests/engine/store/StoreFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using testing_support::PreferenceStoreTest;
using testing_support::ReadFile;
using testing_support::WriteFile;

struct Entry {
  std::string key;
  PreferenceStore::Value value;
};

// Keys and values that string-built SQL or C strings would mangle.
std::vector<Entry> TrickyEntries() {
  const float inf = std::numeric_limits<float>::infinity();
  return {
      {"zero", 0},
      {"min", std::numeric_limits<int>::min()},
      {"max", std::numeric_limits<int>::max()},
      {"half", 1.5f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"big", std::numeric_limits<float>::max()},
      {"inf", -inf},
      {"third", 1.0f / 3.0f},
      {"whole float", 3.0f},
      {"empty", std::string()},
      {"text", std::string("Grüße, 日本語, العربية ☃")},
      {"quotes", std::string("it's \"quoted\"'); DROP TABLE preferences;--")},
      {"nul", std::string("a\0b", 3)},
      {"long", std::string(100000, 'x')},
      {"", 17},
      {"it's", 1},
      {"Robert'); DROP TABLE preferences;--", 2},
      {"ключ_🎮", std::string("значение")},
      {std::string("k\0ey", 4), 3},
      {"%s %n ?1 :a", std::string("?")},
  };
}

// Picks the setter from the type held in the variant, so the value is stored as that type and not
// converted.
void Set(PreferenceStore& s, const Entry& e) {
  if (auto i = std::get_if<int>(&e.value)) s.SetInt(e.key, *i);
  else if (auto f = std::get_if<float>(&e.value)) s.SetFloat(e.key, *f);
  else s.SetString(e.key, std::get<std::string>(e.value));
}

// The fallbacks -5 and "default" match no value in TrickyEntries, so a getter that falls back
// cannot pass for a match. The ASSERT leaves only this helper, and the caller goes on to the next
// entry.
void ExpectHolds(const PreferenceStore& s, const Entry& e) {
  SCOPED_TRACE("key '" + e.key + "'");
  ASSERT_TRUE(s.HasKey(e.key));
  if (auto i = std::get_if<int>(&e.value)) {
    EXPECT_EQ(s.GetInt(e.key, -5), *i);
  } else if (auto f = std::get_if<float>(&e.value)) {
    EXPECT_EQ(s.GetFloat(e.key, -5), *f);
  } else {
    EXPECT_EQ(s.GetString(e.key, "default"), std::get<std::string>(e.value));
  }
}

TEST_F(PreferenceStoreTest, ValuesRoundTripThroughTheFile) {
  {
    PreferenceStore s;
    ASSERT_TRUE(s.Open(path_));
    for (const Entry& e : TrickyEntries()) Set(s, e);
    // NaN is unequal even to itself, so it cannot go through ExpectHolds and is checked with isnan
    // instead.
    s.SetFloat("nan", std::nanf(""));
    for (const Entry& e : TrickyEntries()) ExpectHolds(s, e);
  }
  // The first store is gone by now, so these values can only come from the file.
  PreferenceStore again;
  ASSERT_TRUE(again.Open(path_));
  for (const Entry& e : TrickyEntries()) ExpectHolds(again, e);
  EXPECT_TRUE(std::isnan(again.GetFloat("nan", 1)));
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Log(), "");
}

TEST_F(PreferenceStoreTest, GettersKeepToTheirOwnType) {
  PreferenceStore s;
  ASSERT_TRUE(s.Open(path_));
  EXPECT_EQ(s.GetInt("absent"), 0);
  EXPECT_EQ(s.GetInt("absent", 7), 7);
  EXPECT_EQ(s.GetFloat("absent"), 0.0f);
  EXPECT_EQ(s.GetFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(s.GetString("absent"), "");
  EXPECT_EQ(s.GetString("absent", "dflt"), "dflt");
  EXPECT_FALSE(s.HasKey("absent"));

  // The same number is stored as three types, so a getter that converted would return 2 and not
  // the fallback: GetInt("f", 9) must give 9.
  s.SetFloat("f", 2.0f);
  s.SetInt("i", 2);
  s.SetString("s", "2");
  EXPECT_EQ(s.GetInt("f", 9), 9);
  EXPECT_EQ(s.GetString("f", "d"), "d");
  EXPECT_EQ(s.GetFloat("i", 9), 9.0f);
  EXPECT_EQ(s.GetString("i", "d"), "d");
  EXPECT_EQ(s.GetInt("s", 9), 9);
  EXPECT_EQ(s.GetFloat("s", 9), 9.0f);

  // A new setter replaces the value and its type.
  s.SetString("i", "now text");
  EXPECT_EQ(s.GetInt("i", 9), 9);
  EXPECT_EQ(s.GetString("i"), "now text");
  // The first store is still open here, so its writes must be visible to a second one without a
  // close.
  PreferenceStore again;
  ASSERT_TRUE(again.Open(path_));
  EXPECT_EQ(again.GetInt("i", 9), 9);
  EXPECT_EQ(again.GetString("i"), "now text");
  EXPECT_EQ(again.GetFloat("f"), 2.0f);
  EXPECT_EQ(again.GetInt("f", 9), 9);
}

TEST_F(PreferenceStoreTest, DeletesReachTheFile) {
  {
    PreferenceStore s;
    ASSERT_TRUE(s.Open(path_));
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.SetString("c", "3");
    s.DeleteKey("a");
    // Deleting an absent key must do nothing, and must not disturb the deletes and writes around
    // it.
    s.DeleteKey("never there");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", -1), -1);
  }
  {
    PreferenceStore s;
    ASSERT_TRUE(s.Open(path_));
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_TRUE(s.HasKey("b"));
    EXPECT_TRUE(s.HasKey("c"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("b"));
    // Written after DeleteAll to show that the clearing covers only what came before it; the next
    // open must find this key alone of the three it looks for.
    s.SetInt("after", 4);
  }
  PreferenceStore s;
  ASSERT_TRUE(s.Open(path_));
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_FALSE(s.HasKey("c"));
  EXPECT_EQ(s.GetInt("after"), 4);
}

TEST_F(PreferenceStoreTest, ReopeningSwitchesFiles) {
  PreferenceStore s;
  ASSERT_TRUE(s.Open(path_));
  s.SetInt("coins", 5);
  const std::string other = (base_ / "other.sqlite3").string();
  // Opening another path on the same object must drop the values in memory, or "coins" would leak
  // into the second file. Going back to the first path then has to load 5 from disk.
  ASSERT_TRUE(s.Open(other));
  EXPECT_EQ(s.path(), other);
  EXPECT_FALSE(s.HasKey("coins"));
  ASSERT_TRUE(s.Open(path_));
  EXPECT_EQ(s.GetInt("coins"), 5);
}

TEST_F(PreferenceStoreTest, SavedWritesSurviveAKill) {
  {
    PreferenceStore s;
    ASSERT_TRUE(s.Open(path_));
    s.SetInt("old", 1);
    s.SetInt("coins", 10);
  }
  // The block runs in a child process that SIGKILL ends, so no destructor or exit handler can
  // flush anything. What the parent reads below must have been handed to the system before the
  // kill. A failed Open exits with code 3, which is no death by signal and so fails the test.
  EXPECT_EXIT(
      {
        PreferenceStore s;
        if (!s.Open(path_)) std::_Exit(3);
        s.SetInt("coins", 130);
        s.SetString("language", "jp");
        s.SetFloat("volBgm", 0.25f);
        s.DeleteKey("old");
        raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  PreferenceStore s;
  ASSERT_TRUE(s.Open(path_));
  EXPECT_EQ(s.GetInt("coins"), 130);
  EXPECT_EQ(s.GetString("language"), "jp");
  EXPECT_EQ(s.GetFloat("volBgm"), 0.25f);
  EXPECT_FALSE(s.HasKey("old"));
  EXPECT_TRUE(Backups().empty());
}

// Writes a real store of a dozen pages, so that cutting it loses whole pages.
std::string MakeDatabase(const std::string& path) {
  {
    PreferenceStore s;
    EXPECT_TRUE(s.Open(path));
    // Twelve values of 3000 bytes, from a run of 'a' to a run of 'l', make 36000 bytes, so the
    // file spans several pages of 4096.
    for (int i = 0; i < 12; ++i) s.SetString("key" + std::to_string(i), std::string(3000, 'a' + i));
  }
  // Read only after the block above has closed the store, so the bytes are those of a file at
  // rest.
  return ReadFile(path);
}

// Makes a sound SQLite file whose table has the expected name but other columns, so only a check
// of the layout can reject it. It returns void because ASSERT needs that.
void MakeForeignTable(const std::string& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE preferences (name TEXT, data BLOB)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

TEST_F(PreferenceStoreTest, DamagedFilesAreKeptAsideAndReplaced) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
  };
  const Case cases[] = {
      {"garbage bytes",
       [](const std::string& p) {
         std::string bytes;
         unsigned x = 12345;
         // A fixed seed gives the same bytes on each run. The unsigned product wraps by rule, and
         // the shift keeps the top eight bits of the 32.
         for (int i = 0; i < 6000; ++i) bytes += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
         WriteFile(p, bytes);
       }},
      {"text", [](const std::string& p) { WriteFile(p, "coins=100\nlanguage=en\n"); }},
      {"cut to half", [](const std::string& p) { fs::resize_file(p, MakeDatabase(p).size() / 2); }},
      {"cut to one page", [](const std::string& p) { MakeDatabase(p), fs::resize_file(p, 4096); }},
      {"cut inside the header", [](const std::string& p) { MakeDatabase(p), fs::resize_file(p, 60); }},
      {"pages overwritten",
       [](const std::string& p) {
         std::string bytes = MakeDatabase(p);
         // Starting at 4096 leaves the first page whole, so the file still looks like a database
         // from its header and the damage lies further in, at 4096, 4103, 4110 and so on.
         for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
         WriteFile(p, bytes);
       }},
      {"another table layout", MakeForeignTable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty folder and an empty log; otherwise the backup of the case
    // before would break the count of one.
    fs::remove_all(fs::path(path_).parent_path());
    fs::create_directories(fs::path(path_).parent_path());
    WriteFile(log_, "");
    c.damage(path_);
    // Taken before Open, which moves the file away, so the backup can be compared byte for byte.
    const std::string damaged = ReadFile(path_);

    PreferenceStore s;
    ASSERT_TRUE(s.Open(path_));
    std::vector<fs::path> backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadFile(backups[0]), damaged);
    // Nothing is salvaged from the damaged file: the replacement starts empty, even where some
    // pages were still whole.
    EXPECT_FALSE(s.HasKey("key1"));
    EXPECT_EQ(s.GetInt("coins", 42), 42);
    EXPECT_NE(Log().find("kept it as " + backups[0].string()), std::string::npos) << Log();

    s.SetInt("coins", 7);
    PreferenceStore again;
    ASSERT_TRUE(again.Open(path_));
    EXPECT_EQ(again.GetInt("coins"), 7);
    EXPECT_EQ(Backups().size(), 1u) << "the fresh store must pass its own check";
  }
}

TEST_F(PreferenceStoreTest, JournalOfADamagedFileGoesAsideWithIt) {
  // A write-ahead journal left by a killed run belongs to the damaged file; replayed into
  // the fresh store it would bring back pages of the old one.
  const fs::path wal = path_ + "-wal", keptWal = base_ / "kept-wal";
  std::string bytes = MakeDatabase(path_);
  {
    PreferenceStore s;
    ASSERT_TRUE(s.Open(path_));
    s.SetInt("coins", 5);
    // SQLite normally removes the journal when the last connection closes, so it has to be copied
    // while the store is open.
    ASSERT_TRUE(fs::exists(wal));
    fs::copy_file(wal, keptWal);
  }
  // The first two pages stay whole. These bytes were read before "coins" was set, so once they are
  // written back only the journal knows that key.
  for (size_t i = 2 * 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
  WriteFile(path_, bytes);
  // copy_file throws if the target exists, so this also relies on the close above having removed
  // the journal.
  fs::copy_file(keptWal, wal);

  PreferenceStore s;
  ASSERT_TRUE(s.Open(path_));
  std::vector<fs::path> backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both binary files.
  EXPECT_TRUE(ReadFile(backups[0]) == bytes) << "kept as it was found";
  EXPECT_TRUE(ReadFile(backups[0].string() + "-wal") == ReadFile(keptWal)) << "the journal stays with its file";
  EXPECT_FALSE(s.HasKey("coins"));
  s.SetInt("lives", 1);
  PreferenceStore again;
  ASSERT_TRUE(again.Open(path_));
  // Opened afresh to show that the old journal did not reach the new file either, not just that
  // the first store had no such key in memory.
  EXPECT_FALSE(again.HasKey("coins"));
  EXPECT_FALSE(again.HasKey("key1"));
  EXPECT_EQ(again.GetInt("lives"), 1);
  EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(PreferenceStoreTest, BackupsNeverReplaceOlderOnes) {
  fs::create_directories(fs::path(path_).parent_path());
  const std::string contents[] = {"first broken file", "second broken file", "third broken file"};
  // Each round overwrites the fresh store left by the round before with new garbage. The opens
  // follow one another closely, so a backup name that repeated would cost an older file.
  for (const std::string& bytes : contents) {
    WriteFile(path_, bytes);
    PreferenceStore s;
    ASSERT_TRUE(s.Open(path_));
  }
  std::vector<std::string> kept;
  for (const fs::path& b : Backups()) kept.push_back(ReadFile(b));
  // Backups come sorted by path, which need not be their age. Sorting by content gives a fixed
  // order, and "first", "second", "third" happen to be alphabetical.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{contents[0], contents[1], contents[2]}));
}

TEST_F(PreferenceStoreTest, BusyFileIsNotTakenForDamaged) {
  {
    PreferenceStore s;
    ASSERT_TRUE(s.Open(path_));
    s.SetInt("coins", 70);
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // A second connection holds the file in an exclusive transaction, as another program might while
  // the store is being opened.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    PreferenceStore s;
    // False here means that changes will not be kept. It must not lead to the file being set
    // aside, which the check of Backups below confirms.
    EXPECT_FALSE(s.Open(path_));
    EXPECT_EQ(s.GetInt("coins", -1), 70) << "what the file holds is still read";
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  // With exclusive locking mode SQLite holds its file lock beyond COMMIT, so the connection must
  // close before the last Open can succeed.
  sqlite3_close(other);
  EXPECT_TRUE(Backups().empty());
  PreferenceStore s;
  ASSERT_TRUE(s.Open(path_));
  EXPECT_EQ(s.GetInt("coins"), 70);
}

TEST_F(PreferenceStoreTest, UnusablePlaceGivesAStoreThatKeepsNothing) {
  WriteFile(base_ / "afile", "not a folder");
  fs::create_directories(base_ / "adir.sqlite3");
  // Three obstacles: a plain file higher up in the path, a plain file as the direct parent, and a
  // folder where the store file should be.
  const std::string cases[] = {(base_ / "afile" / "sub" / "prefs.sqlite3").string(),
                               (base_ / "afile" / "prefs.sqlite3").string(), (base_ / "adir.sqlite3").string()};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    WriteFile(log_, "");
    PreferenceStore s;
    EXPECT_FALSE(s.Open(path));
    EXPECT_EQ(s.path(), path);
    // These calls must be harmless on a store that failed to open. After DeleteAll the getters
    // give their fallbacks again: 9 for "coins" and "en" for "language".
    s.SetInt("coins", 3);
    s.SetString("language", "de");
    s.DeleteKey("coins");
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("coins"));
    EXPECT_EQ(s.GetInt("coins", 9), 9);
    EXPECT_EQ(s.GetString("language", "en"), "en");
    std::string log = Log();
    // One line for the failed Open and none for the four changes after it, so a game that saves
    // often does not fill the log.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  }
  EXPECT_TRUE(fs::is_directory(base_ / "adir.sqlite3")) << "a folder in the way is not moved";
}

TEST_F(PreferenceStoreTest, NewestLiveStoreIsCurrent) {
  // Holds only if no test before this one in the process has left a store alive.
  ASSERT_FALSE(PreferenceStore::HasCurrent());
  // With no store alive, Current() still answers, and keeps nothing.
  PreferenceStore::Current().SetInt("x", 1);
  EXPECT_EQ(PreferenceStore::Current().GetInt("x", 5), 5);
  {
    PreferenceStore a;
    EXPECT_TRUE(PreferenceStore::HasCurrent());
    // Construction alone makes a store current; Open is not needed.
    EXPECT_EQ(&PreferenceStore::Current(), &a);
    {
      PreferenceStore b;
      EXPECT_EQ(&PreferenceStore::Current(), &b);
    }
    // When the newest store dies, the one before it takes over again, rather than none.
    EXPECT_EQ(&PreferenceStore::Current(), &a);
  }
  EXPECT_FALSE(PreferenceStore::HasCurrent());
}

// An XDG_DATA_HOME that is unset, empty or relative falls back to HOME. A slash at the end of HOME
// is not doubled: "/home/p/" gives "/home/p/.local/share/tumbleberry", and "/" gives
// "/.local/share/tumbleberry".
TEST(DefaultDataDir, FollowsXdgRules) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    const char* dir;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/tumbleberry"},
      {"", "/home/p", "/home/p/.local/share/tumbleberry"},
      {"relative/dir", "/home/p", "/home/p/.local/share/tumbleberry"},
      {nullptr, "/home/p/", "/home/p/.local/share/tumbleberry"},
      {nullptr, "/", "/.local/share/tumbleberry"},
  };
  // Copies the text, because a later setenv may invalidate the pointer from getenv. The optional
  // keeps unset apart from empty, so the restore below can be exact.
  auto saved = [](const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const std::optional<std::string> xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
  for (const Case& c : cases) {
    if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
    else unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(engine::DefaultDataDir(), c.dir) << (c.xdg ? c.xdg : "(unset)") << " " << c.home;
  }
  // The environment belongs to the whole process, so later tests would otherwise see the values of
  // the last case.
  if (xdg) setenv("XDG_DATA_HOME", xdg->c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  if (home) setenv("HOME", home->c_str(), 1);
  else unsetenv("HOME");
}

}  // namespace
