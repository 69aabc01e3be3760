// The screen sizes against a headless display, whose window can be given a
// size of its own that the display does not list.
#include "persist/ResolutionManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/GameData.h"
#include "engine/headless/HeadlessDisplay.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Screen.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

// Nothing is built in the constructor: each test calls Open first, because the window it starts
// with is part of the case.
class ResolutionManagerTest : public testing_support::GameTest {
 protected:
  // The display lists 1920, 1600, 1366 and 1280 wide; the window opens at `window`.
  void Open(engine::Resolution window, bool fullScreen) {
    display_ = std::make_shared<engine::HeadlessDisplay>(window.width, window.height, fullScreen, false, 60);
    // The display is attached before the managers exist, so they find a window to read. One frame
    // then runs before Load, which compares the record with that window.
    rt_.AddSystem(std::make_unique<engine::DrawSystem>()).SetDisplay(display_);
    rt_.CreateObject("GameData")->AddComponent<GameData>();
    rt_.CreateObject("TextData")->AddComponent<TextData>();
    save_ = &rt_.CreateObject("SaveData")->AddComponent<SaveData>();
    sizes_ = &rt_.CreateObject("ResolutionManager")->AddComponent<ResolutionManager>();
    Frames(1);
    save_->Load();
  }
  SaveObject& rec() { return save_->data; }
  std::shared_ptr<engine::HeadlessDisplay> display_;
  SaveData* save_ = nullptr;
  ResolutionManager* sizes_ = nullptr;
};

TEST_F(ResolutionManagerTest, TheWindowsSizeIsFoundInTheList) {
  Open({1366, 768}, false);
  ASSERT_EQ(sizes_->resolution.size(), 4u);
  // Counting from 0 in 1920, 1600, 1366, 1280, the open window is entry 2.
  EXPECT_EQ(rec().currentResolutionIndex, 2);
  EXPECT_EQ(sizes_->GetResolutionText(), "1366 x 768");
  rec().currentResolutionIndex = 0;
  // Save also applies the record: index 0 resizes the window to the first size listed.
  save_->Save();
  EXPECT_EQ(engine::Screen::windowSize(), (engine::Resolution{1920, 1080}));
  EXPECT_FALSE(engine::Screen::fullScreen()) << "saving keeps the window a window";
}

TEST_F(ResolutionManagerTest, AWindowSizeTheDisplayDoesNotListIsKeptWhileFullScreenChanges) {
  Open({1000, 600}, false);
  // -1 means that the window's size is not in the list. Saving with it must leave the size alone
  // and apply only the full-screen choice.
  EXPECT_EQ(rec().currentResolutionIndex, -1);
  EXPECT_FALSE(rec().isFullScreen) << "the record follows the display it was loaded on";
  rec().isFullScreen = true;
  save_->Save();
  EXPECT_TRUE(engine::Screen::fullScreen());
  EXPECT_EQ(engine::Screen::windowSize(), (engine::Resolution{1000, 600}));
}

TEST_F(ResolutionManagerTest, ClearingTheSaveLeavesTheDisplayAsItIs) {
  Open({1280, 720}, false);
  // The reset values must not be pushed to the display, neither as another size nor as full
  // screen.
  save_->ResetData();
  EXPECT_FALSE(engine::Screen::fullScreen());
  EXPECT_EQ(engine::Screen::windowSize(), (engine::Resolution{1280, 720}));
}

TEST(ResolutionWrap, IndicesWrapAtBothEndsAndAnEmptyListGivesZero) {
  // Only the length of the list matters to the wrapping, so the entries keep their default values.
  std::vector<ScreenSize> three(3), none;
  EXPECT_EQ(ResolutionManager::GetNextWrappedIndex(three, 2), 0);
  EXPECT_EQ(ResolutionManager::GetPreviousWrappedIndex(three, 0), 2);
  // With no entries there is nothing to wrap around, and the answer is 0 even for an index of 5.
  EXPECT_EQ(ResolutionManager::GetNextWrappedIndex(none, 5), 0);
  EXPECT_EQ(ResolutionManager::GetPreviousWrappedIndex(none, 5), 0);
}

}  // namespace
