/*
 * Gives each store test its own temp folder, a store path inside it, and a log that goes to a file
 * there. The path and log may be used only after SetUp has run, and TearDown turns the log away
 * from the folder before deleting it. Tests read the log and the list of backups to judge what
 * opening a file did.
 */
#pragma once
// A store path in a fresh temp folder per test, with the log caught in a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class PreferenceStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() /
            ("tb-store-" + std::to_string(getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by a killed run may bear the same name.
    fs::remove_all(base_);
    fs::create_directories(base_);
    // The "save" folder is not made here; Open has to create it.
    path_ = (base_ / "save" / "prefs.sqlite3").string();
    log_ = base_ / "log.txt";
    engine::SetLogQuiet(true);
    engine::SetLogFile(log_.string());
  }
  void TearDown() override {
    engine::SetLogFile("");
    engine::SetLogQuiet(false);
    fs::remove_all(base_);
  }
  // Throws if the store's folder does not exist. Journal files are passed over, so one damaged
  // store counts once.
  std::vector<fs::path> Backups() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(fs::path(path_).parent_path())) {
      std::string name = e.path().filename().string();
      if (name.rfind("prefs.sqlite3.broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos)
        out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string Log() const { return ReadFile(log_); }

  fs::path base_, log_;
  std::string path_;
};

}  // namespace testing_support
