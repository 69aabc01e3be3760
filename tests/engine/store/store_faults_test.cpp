// A store that cannot be written is kept as it is and still read; two copies of the game
// on one file lose no update.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "tests/engine/store/StoreFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using testing_support::PreferenceStoreTest;
using testing_support::ReadFile;

// Permissions do not bind root, so a root run drops to this user for the faults.
constexpr uid_t kNobody = 65534;

// The child reports to its parent through its exit code, so failures are printed and passed back.
// Combined with &=, the later checks still run after one has failed.
bool Check(bool ok, const char* what) {
  if (!ok) std::fprintf(stderr, "failed: %s\n", what);
  return ok;
}

struct Fault {
  const char* name;
  std::function<void(const std::string& path)> apply;  // in the child, before it drops root
  // Whether the child should still read the stored 70 and "de", or get its fallbacks -1 and "en".
  bool valuesRead;
  bool permissions;  // the fault is one of permissions, which a root run must drop root to meet
};

class StoreFaultTest : public PreferenceStoreTest {
 protected:
  void MakeStore() {
    PreferenceStore s;
    ASSERT_TRUE(s.Open(path_));
    s.SetInt("coins", 70);
    s.SetString("language", "de");
  }
  // Runs the open in a child process, where limits and a dropped user stay contained.
  void ExpectKeptAndRead(const Fault& f) {
    SCOPED_TRACE(f.name);
    testing_support::WriteFile(log_, "");
    const std::string before = ReadFile(path_);
    // The order in the child matters: the fault is applied with full rights, then root is dropped,
    // then the store is opened. The group goes first, since after setuid the process may no longer
    // change it. Code 9 marks a failed drop and fails the test, as only 0 is accepted.
    EXPECT_EXIT(
        {
          f.apply(path_);
          if (f.permissions && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(9);
          PreferenceStore s;
          bool ok = Check(!s.Open(path_), "Open reports that nothing will be kept");
          ok &= Check(s.GetInt("coins", -1) == (f.valuesRead ? 70 : -1), "coins");
          ok &= Check(s.GetString("language", "en") == (f.valuesRead ? "de" : "en"), "language");
          s.SetInt("coins", 100);
          s.SetFloat("volBgm", 0.5f);
          ok &= Check(s.GetInt("coins") == 100 && s.AddInt("coins", 30) == 130, "changes live on in memory");
          std::string log = ReadFile(log_);
          ok &= Check(std::count(log.begin(), log.end(), '\n') == 1, "one log line");
          ok &= Check(log.find("settings will not be kept") != std::string::npos, "the line says why it matters");
          if (!ok) std::fprintf(stderr, "log: %s\n", log.c_str());
          std::_Exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(Backups().empty()) << "a sound file is never set aside";
    EXPECT_EQ(ReadFile(path_), before);
    // The fault's modes outlive the child, so they are undone here; the next MakeStore and the
    // clean-up in TearDown need write access.
    fs::permissions(fs::path(path_).parent_path(), fs::perms::owner_all);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  }
};

TEST_F(StoreFaultTest, UnwritableStoreIsKeptAndItsValuesRead) {
  const Fault faults[] = {
      {"full disk: no room for the shared-memory file",
       [](const std::string&) {
         // By default, growing a file past the limit kills the process. With the signal ignored
         // the write fails with an error instead, which the store can handle.
         signal(SIGXFSZ, SIG_IGN);
         // 16384 bytes is less than the 32 KB by which SQLite grows its shared-memory file. The
         // limit binds root too, so this fault needs no change of user.
         rlimit limit{16384, 16384};
         setrlimit(RLIMIT_FSIZE, &limit);
       },
       true, false},
      {"read-only save folder",
       [](const std::string& path) {
         chmod(path.c_str(), 0444);
         chmod(fs::path(path).parent_path().c_str(), 0555);
       },
       true, true},
      {"no access to the file", [](const std::string& path) { chmod(path.c_str(), 0); }, false, true},
  };
  for (const Fault& f : faults) {
    // Writes 70 and "de" afresh, so each fault meets the same values.
    MakeStore();
    ExpectKeptAndRead(f);
  }
}

TEST_F(StoreFaultTest, FolderAtTheStorePathIsNamedAndLeftAlone) {
  // The folder is not empty, so its content shows afterwards whether it was moved or removed.
  fs::create_directories(path_ + "/inside");
  PreferenceStore s;
  EXPECT_FALSE(s.Open(path_));
  EXPECT_NE(Log().find(path_ + ": is a folder, not a file"), std::string::npos) << Log();
  EXPECT_TRUE(fs::is_directory(path_ + "/inside"));
  EXPECT_TRUE(Backups().empty());
}

TEST_F(StoreFaultTest, TwoCopiesOnOneFileLoseNoUpdate) {
  PreferenceStore a, b;
  ASSERT_TRUE(a.Open(path_));
  ASSERT_TRUE(b.Open(path_));
  // Each AddInt must start from the value in the file, not from its own copy: 0 + 30 = 30, then 30
  // + 30 = 60 in b, then 60 - 100 = -40 in a.
  EXPECT_EQ(a.AddInt("tmp_coin", 30), 30);
  EXPECT_EQ(b.AddInt("tmp_coin", 30), 60) << "b's copy in memory is older than the file";
  EXPECT_EQ(a.AddInt("tmp_coin", -100), -40);
  // The key is absent, so the sum starts from the given default. One more than the largest int
  // stays at the largest int instead of wrapping.
  EXPECT_EQ(a.AddInt("big", 1, std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
  b.SetString("text", "x");
  EXPECT_EQ(b.AddInt("text", 5, 10), 15) << "a value of another type counts as absent";

  // Two processes paying into one wallet at once.
  constexpr int kEach = 60;
  pid_t children[2];
  for (pid_t& child : children) {
    child = fork();
    if (child == 0) {
      // Each child opens its own store after the fork, because an SQLite connection must not be
      // carried across one.
      PreferenceStore s;
      bool ok = s.Open(path_);
      for (int i = 0; ok && i < kEach; ++i) s.AddInt("wins", 1);
      // _Exit runs no destructors, so the child does not close the connections of a and b that it
      // inherited.
      std::_Exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  PreferenceStore again;
  ASSERT_TRUE(again.Open(path_));
  EXPECT_EQ(again.GetInt("tmp_coin"), -40);
  // 2 * 60 = 120; an update lost between reading and writing would leave fewer.
  EXPECT_EQ(again.GetInt("wins"), 2 * kEach);
  EXPECT_EQ(Log(), "");
}

}  // namespace
