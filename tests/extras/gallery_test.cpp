// The gallery screen built as the game builds it, driven by keyboard set 1
// (W A S D move, K confirms, L goes back), a pad's shoulder buttons and taps.
#include "extras/Gallery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "persist/GalleryData.h"
#include "persist/SaveData.h"
#include "screens/front/BootScene.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

// Short names so that a gallery reads as a row of states, such as {N, L, S}. This L is the locked
// state; the key is engine::Key::L.
constexpr int L = GalleryData::LOCKED;
constexpr int N = GalleryData::NEW;
constexpr int S = GalleryData::SEEN;

// Open prepares the save and picture data and loads the real gallery scene; Tap and TapAt then
// drive it through the input. The main menu is replaced by a counter, so a test can tell closing
// the viewer from leaving the gallery.
class GalleryTest : public testing_support::GameTest {
 protected:
  GalleryTest() {
    rt_.scenes().Register("Gallery", [](engine::Runtime& r) {
      CreatePersistentManagers(r);
      BuildGalleryScene(r);
    });
    rt_.scenes().Register("MainMenu", [this](engine::Runtime& r) {
      CreatePersistentManagers(r);
      ++menuLoads_;
    });
  }

  // Opens the gallery on a list of `states.size()` pictures in those states
  // (no arcade wins, so the opening check unlocks nothing more).
  void Open(const std::vector<int>& states) {
    // The managers must exist before their data can be set, and the count, list and states must be
    // in place before LoadNow builds the screen from them.
    CreatePersistentManagers(rt_);
    SaveData::instance->Load();
    int total = static_cast<int>(states.size());
    GameData::instance->data.totalGallery = total;
    auto& list = GalleryData::instance->data.gallery;
    GalleryData::instance->loadGalleryData();
    // Makes the list exactly as long as the states: a short one repeats its entries from the
    // start, a long one is cut by the resize below.
    for (int i = static_cast<int>(list.size()); i < total; ++i) list.push_back(list[static_cast<size_t>(i % 24)]);
    list.resize(static_cast<size_t>(total));
    SaveData::instance->data.galleryStats = states;
    rt_.scenes().LoadNow("Gallery");
    Seconds(1);
  }
  // The cast cuts off fractions, so the added half rounds to the nearest frame; 0.4 s gives 24.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  // The key is down for one frame and then up for 24, so the next Tap is a fresh press and not a
  // held key.
  void Tap(engine::Key key) {
    input_->SetKey(key, true);
    Frames(1);
    input_->SetKey(key, false);
    Seconds(0.4f);
  }
  // Canvas points count from the centre with y upwards, touches from the top left of a 1920 x 1080
  // screen with y downwards: {330, -498} becomes (1290, 1038).
  void TapAt(engine::Vec2 canvas) {
    input_->SetTouches({{0, {960 + canvas.x, 540 - canvas.y}, engine::Touch::Began}});
    Frames(1);
    input_->SetTouches({{0, {960 + canvas.x, 540 - canvas.y}, engine::Touch::Ended}});
    Seconds(0.4f);
  }
  // Valid while the gallery scene is loaded; once the menu has replaced it there is no Gallery to
  // refer to.
  Gallery& screen() { return *rt_.FindObjectOfType<Gallery>(); }
  std::string pageText() { return screen().page.get()->text; }
  int shownSlots() {
    int n = 0;
    for (auto& f : screen().frames) n += f.get()->activeSelf() ? 1 : 0;
    return n;
  }
  std::string lastSfx() {
    const auto& played = SoundManager::instance->playedSfx();
    return played.empty() ? "" : played.back();
  }
  std::vector<int>& stats() { return SaveData::instance->data.galleryStats; }

  int menuLoads_ = 0;
};

TEST_F(GalleryTest, FifteenPicturesMakeTwoPagesAndTheSecondShowsThree) {
  Open(std::vector<int>(15, N));
  EXPECT_EQ(pageText(), "1/2");
  EXPECT_EQ(shownSlots(), 12);
  // Three moves reach picture 3 in the last column, and the fourth crosses to picture 12, the
  // first of page two.
  for (int i = 0; i < 4; ++i) Tap(engine::Key::D);  // across the top row and over
  EXPECT_EQ(screen().galleryIndex(), 12);
  EXPECT_EQ(pageText(), "2/2");
  EXPECT_EQ(shownSlots(), 3);
  // thumbnails is indexed by the slot on the page, not by the picture: slot 0 now shows picture
  // 12.
  EXPECT_EQ(screen().thumbnails[0].get()->sprite, "gallery_thumb_12");
  Tap(engine::Key::A);  // and back to the last column of the first page
  EXPECT_EQ(screen().galleryIndex(), 3);
  EXPECT_EQ(pageText(), "1/2");
}

TEST_F(GalleryTest, LockedPicturesShowTheLockAndNewOnesTheirBadge) {
  Open({N, L, S});
  Gallery& g = screen();
  EXPECT_EQ(g.thumbnails[0].get()->color.a, 1) << "unlocked";
  EXPECT_EQ(g.thumbnails[1].get()->color.a, 0) << "locked: the lock under it shows";
  EXPECT_TRUE(g.newImageNotif[0].get()->activeSelf());
  EXPECT_FALSE(g.newImageNotif[1].get()->activeSelf());
  EXPECT_FALSE(g.newImageNotif[2].get()->activeSelf());
}

TEST_F(GalleryTest, ConfirmOnALockedPictureOnlyPlaysTheBackSound) {
  Open({N, L, N});
  Tap(engine::Key::D);
  ASSERT_EQ(screen().galleryIndex(), 1);
  Tap(engine::Key::K);
  EXPECT_FALSE(screen().isViewMode);
  EXPECT_EQ(lastSfx(), SoundManager::instance->sfxBack);
  EXPECT_EQ(stats(), (std::vector<int>{N, L, N}));
}

TEST_F(GalleryTest, TheConfirmHintIsOfferedOnlyWhereConfirmOpensAPicture) {
  Open({N, L, S});
  auto hintShown = [this] { return screen().confirmHint.get()->activeSelf(); };
  EXPECT_TRUE(hintShown()) << "new picture";
  Tap(engine::Key::D);
  EXPECT_FALSE(hintShown()) << "locked picture";
  Tap(engine::Key::D);
  EXPECT_TRUE(hintShown()) << "seen picture";
  // The frames' local positions serve as canvas points, so the tap follows the layout instead of
  // fixed numbers.
  TapAt({screen().frames[1].get()->transform().localPosition.x,
         screen().frames[1].get()->transform().localPosition.y});  // a tap chooses the locked one again
  ASSERT_EQ(screen().galleryIndex(), 1);
  EXPECT_FALSE(hintShown());
  // Back to picture 0, which can be opened; the viewer is then left from there, and one step right
  // returns to the locked picture.
  Tap(engine::Key::A);
  Tap(engine::Key::K);
  ASSERT_TRUE(screen().isViewMode);
  EXPECT_TRUE(hintShown()) << "the viewer shows and hides its overlay";
  Tap(engine::Key::L);
  Tap(engine::Key::D);
  EXPECT_FALSE(hintShown()) << "back in the grid, on the locked picture";
}

TEST_F(GalleryTest, TheViewerStepsOverLockedPicturesAndWraps) {
  std::vector<int> states(15, L);
  // Just the two ends can be viewed, so a step right from 0 has to pass 1 to 13, and a step from
  // either end has to find the other.
  states[0] = N;
  states[14] = S;
  Open(states);
  Tap(engine::Key::K);
  Gallery& g = screen();
  ASSERT_TRUE(g.isViewMode);
  EXPECT_EQ(g.artwork.get()->sprite, "gallery_0");
  EXPECT_EQ(g.title.get()->text, GalleryData::instance->data.gallery[0].title);
  EXPECT_EQ(g.author.get()->text, GalleryData::instance->data.gallery[0].author);
  EXPECT_EQ(stats()[0], S) << "viewed";
  Tap(engine::Key::D);
  EXPECT_EQ(g.galleryIndex(), 14) << "past thirteen locked pictures";
  Tap(engine::Key::D);
  EXPECT_EQ(g.galleryIndex(), 0) << "over the end to the first";
  Tap(engine::Key::A);
  EXPECT_EQ(g.galleryIndex(), 14);
  Tap(engine::Key::L);
  EXPECT_FALSE(g.isViewMode);
  EXPECT_EQ(pageText(), "2/2") << "back on the page of the last picture viewed";
  // In the viewer, back closes the picture and does not leave the gallery.
  EXPECT_EQ(menuLoads_, 0);
}

TEST_F(GalleryTest, ConfirmInTheViewerHidesAndShowsTheOverlay) {
  Open({N, N});
  Tap(engine::Key::K);
  Gallery& g = screen();
  // The loops below would pass without checking anything if the list were empty.
  ASSERT_FALSE(g.UI.empty());
  Tap(engine::Key::K);
  for (auto& o : g.UI) EXPECT_FALSE(o.get()->activeSelf());
  Tap(engine::Key::K);
  for (auto& o : g.UI) EXPECT_TRUE(o.get()->activeSelf());
  // Hides the overlay again, so that leaving the viewer has something to restore.
  Tap(engine::Key::K);
  Tap(engine::Key::L);  // leaving the viewer brings the overlay back for next time
  for (auto& o : g.UI) EXPECT_TRUE(o.get()->activeSelf());
  EXPECT_FALSE(g.newImageNotif[0].get()->activeSelf()) << "seen now";
}

TEST_F(GalleryTest, ShoulderButtonsTurnThePages) {
  input_->ConnectJoystick(1, "Gamepad");
  Open(std::vector<int>(30, N));
  // GameData::instance is needed here, so this follows Open, which creates the managers.
  GameData::instance->InitControllers();
  auto press = [&](int button) {
    input_->SetJoystickButton(1, button, true);
    Frames(1);
    input_->SetJoystickButton(1, button, false);
    Seconds(0.4f);
  };
  // The cursor goes to 1, then button 5 turns forward to 13. Button 4 turns back to 1 and then
  // wraps to the last page, where slot 1 is picture 24 + 1 = 25.
  Tap(engine::Key::D);
  press(5);
  EXPECT_EQ(screen().galleryIndex(), 13);
  EXPECT_EQ(pageText(), "2/3");
  press(4);
  press(4);
  EXPECT_EQ(screen().galleryIndex(), 25) << "onto the last page, the same slot";
  EXPECT_EQ(pageText(), "3/3");
}

TEST_F(GalleryTest, ATapChoosesAThumbnailAndASecondOpensIt) {
  Open({N, N, N, N, N});
  engine::Vec2 slot2{screen().frames[2].get()->transform().localPosition.x,
                     screen().frames[2].get()->transform().localPosition.y};
  TapAt(slot2);
  EXPECT_EQ(screen().galleryIndex(), 2);
  EXPECT_FALSE(screen().isViewMode);
  // The same point now holds the chosen picture, so this tap opens it instead of moving the
  // cursor.
  TapAt(slot2);
  EXPECT_TRUE(screen().isViewMode);
  TapAt({700, 0});  // the right side of the picture: the next one
  EXPECT_EQ(screen().galleryIndex(), 3);
}

TEST_F(GalleryTest, TheRibbonsHintsAnswerTapsWhereTheyStand) {
  Open({N, N});
  TapAt({330, -498});  // confirm: the picture opens
  EXPECT_TRUE(screen().isViewMode);
  // 940 is 20 units from the right edge of the canvas, whose half width is 960.
  TapAt({940, -498});  // back, moved right, clear of the viewer's long confirm hint
  EXPECT_FALSE(screen().isViewMode);
  EXPECT_EQ(menuLoads_, 0);
}

TEST_F(GalleryTest, BackFromTheGridLeavesForTheMainMenuAtOnce) {
  Open({N, S});
  Tap(engine::Key::L);
  // Tap has run 25 frames by now and the cover takes 72, so the gallery is still there to be
  // asked.
  EXPECT_FALSE(screen().isActive);
  EXPECT_EQ(lastSfx(), SoundManager::instance->sfxBack);
  Seconds(1.4f);
  // Exactly one load: the press must not start the change of scene twice.
  EXPECT_EQ(menuLoads_, 1);
  EXPECT_EQ(rt_.scenes().activeName(), "MainMenu");
}

}  // namespace
