// The kept full-screen and size choice as the next start reads it.
#include "persist/ScreenChoice.h"

#include <gtest/gtest.h>

#include "engine/core/Platform.h"
#include "engine/store/PreferenceStore.h"
#include "tests/support/TempDir.h"

using tumbleberry::ScreenChoice;

namespace {

struct StoredChoice : ::testing::Test {
  StoredChoice() { store.Open(dir.str() + "/prefs.db"); }
  // The directory is declared before the store, so it is destroyed after it and the file is closed
  // before its folder goes.
  testing_support::TempDir dir;
  engine::PreferenceStore store;
};

TEST_F(StoredChoice, AStoreWithoutTheKeysOpensAsTheCommandLineSays) {
  // An unrelated key makes this a store that has been used, but never for a screen choice.
  store.SetInt("volBgm", 1);
  engine::PlatformOptions popt;
  popt.fullScreen = true;
  ScreenChoice::Read(store).ApplyTo(popt);
  EXPECT_TRUE(popt.fullScreen);
  // With nothing read, ApplyTo leaves the options as they were, including their default size.
  EXPECT_EQ(popt.width, 1280);
  EXPECT_EQ(popt.height, 720);
}

TEST_F(StoredChoice, WhatIsWrittenIsReadBackAndAnUnchosenPartKeepsTheStoredOne) {
  ScreenChoice{false, 1600, 900}.Write(store);
  // The empty width and height write nothing, so 1600 x 900 from the first write stays while the
  // full-screen flag is replaced.
  ScreenChoice{true, std::nullopt, std::nullopt}.Write(store);
  ScreenChoice read = ScreenChoice::Read(store);
  EXPECT_EQ(read.fullScreen, true);
  EXPECT_EQ(read.width, 1600);
  EXPECT_EQ(read.height, 900);
  engine::PlatformOptions popt;
  read.ApplyTo(popt);
  EXPECT_TRUE(popt.fullScreen);
  EXPECT_EQ(popt.width, 1600);
  EXPECT_EQ(popt.height, 900);
}

TEST_F(StoredChoice, UnusableValuesAreLeftUnchosen) {
  // The flag is accepted only as 0 or 1. Width and height stand or fall together: 319 x 900 loses
  // both because of its width, 1600 x 0 because of its height, while 320 x 180 is still accepted.
  // A bad size does not discard a good flag, nor the other way round.
  struct Case {
    int full, width, height;
    bool fullRead, sizeRead;
  } cases[] = {
      {2, 1600, 900, false, true},    {-1, 319, 900, false, false}, {0, 1600, 0, true, false},
      {1, 100000, 900, true, false},  {1, 1600, -5, true, false},   {0, 320, 180, true, true},
  };
  for (const Case& c : cases) {
    store.SetInt(ScreenChoice::kFullScreenKey, c.full);
    store.SetInt(ScreenChoice::kWidthKey, c.width);
    store.SetInt(ScreenChoice::kHeightKey, c.height);
    ScreenChoice read = ScreenChoice::Read(store);
    EXPECT_EQ(read.fullScreen.has_value(), c.fullRead) << c.full;
    EXPECT_EQ(read.width.has_value(), c.sizeRead) << c.width << "x" << c.height;
    EXPECT_EQ(read.height.has_value(), c.sizeRead) << c.width << "x" << c.height;
  }
  // Another type under the key (a hand-edited file) reads as nothing chosen.
  store.SetString(ScreenChoice::kWidthKey, "wide");
  EXPECT_FALSE(ScreenChoice::Read(store).width);
}

}  // namespace
