#pragma once
// Fixtures for the game's suites: a runtime with input, the shipped assets
// (or an editable copy of them) and a preference store in a temp folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// A shipped JSON file as it stands, read apart from the loaders under test.
inline nlohmann::json ShippedJson(const std::string& rel) {
  std::ifstream in(std::string(TB_SOURCE_ASSETS) + "/" + rel, std::ios::binary);
  return nlohmann::json::parse(in);
}

// An editable copy of the shipped assets' data files, made current.
class AssetCopy {
 public:
  AssetCopy() {
    for (const char* folder : {"GameData", "input"})
      std::filesystem::copy(std::string(TB_SOURCE_ASSETS) + "/" + folder, dir_ / folder,
                            std::filesystem::copy_options::recursive);
    engine::Resources::SetRoot(dir_.str());
  }
  ~AssetCopy() { engine::Resources::SetRoot(TB_SOURCE_ASSETS); }

  nlohmann::json ReadJson(const std::string& rel) const { return nlohmann::json::parse(dir_.Read(rel)); }
  void WriteJson(const std::string& rel, const nlohmann::json& j) const { dir_.Write(rel, j.dump(2)); }
  // Reads, edits and writes back a JSON file of the copy.
  template <class F>
  void Edit(const std::string& rel, F&& edit) const {
    nlohmann::json j = ReadJson(rel);
    edit(j);
    WriteJson(rel, j);
  }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
};

// A runtime with an Input system, the shipped assets and a temp store.
class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    engine::Resources::SetRoot(TB_SOURCE_ASSETS);
    engine::Random::SetSeed(1);
    engine::SetLogQuiet(true);
    input_ = &rt_.AddSystem(std::make_unique<engine::Input>());
    std::string error;
    input_->LoadBindingsFile(std::string(TB_SOURCE_ASSETS) + "/input/bindings.json", error);
    OpenStore();
  }
  ~GameTest() override { engine::SetLogQuiet(false); }

  void OpenStore() {
    store_ = std::make_unique<engine::PreferenceStore>();
    store_->Open((storeDir_ / "preferences.sqlite3").string());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt_.Frame(1.f / 60);
  }

  engine::Runtime rt_;
  engine::Input* input_ = nullptr;
  TempDir storeDir_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace testing_support
