// The gallery cursor's wrap rules, walked on galleries of several sizes.
#include "extras/GalleryGrid.h"

#include <gtest/gtest.h>

#include <string>

using tumbleberry::GalleryGrid;

namespace {

enum Move { RIGHT, LEFT, UP, DOWN, PAGEBACK, PAGENEXT };
const char* kMoveNames[] = {"right", "left", "up", "down", "page back", "page next"};

struct Case {
  int total;
  int from;  // on its own page
  Move move;
  int to;
  int page;
};

void Apply(GalleryGrid& g, Move m) {
  switch (m) {
    case RIGHT: g.Right(); break;
    case LEFT: g.Left(); break;
    case UP: g.Up(); break;
    case DOWN: g.Down(); break;
    case PAGEBACK: g.TurnAndLand(false); break;
    case PAGENEXT: g.TurnAndLand(true); break;
  }
}

TEST(GalleryGrid, EveryMoveLandsOnAPictureThatExists) {
  const Case cases[] = {
      // 15 pictures: two pages, three on the second.
      {15, 0, RIGHT, 1, 0},
      {15, 3, RIGHT, 12, 1},    // last column: the first column of the same row on the next page
      {15, 7, RIGHT, 12, 1},    // ... or of the nearest row above that exists
      {15, 11, RIGHT, 12, 1},
      {15, 14, RIGHT, 0, 0},    // the last picture: the same row on the first page
      {15, 12, LEFT, 3, 0},
      {15, 0, LEFT, 14, 1},     // from the first page onto the last: its last column, or the last picture
      {15, 4, LEFT, 14, 1},
      {15, 0, UP, 8, 0},        // the top row wraps to the bottom row
      {15, 12, UP, 12, 1},      // ... and stays when no row below exists
      {15, 8, DOWN, 0, 0},
      {15, 0, DOWN, 4, 0},
      {15, 12, DOWN, 12, 1},
      {15, 5, PAGENEXT, 14, 1}, // the slot is empty on the last page: the last picture
      {15, 13, PAGENEXT, 1, 0}, // over the end: the same slot on the first page
      {15, 2, PAGEBACK, 14, 1},
      {15, 13, PAGEBACK, 1, 0},
      // 13 pictures: one on the second page.
      {13, 0, LEFT, 12, 1},
      {13, 8, LEFT, 12, 1},
      {13, 12, RIGHT, 0, 0},
      {13, 12, UP, 12, 1},
      {13, 11, RIGHT, 12, 1},
      // 30 pictures: three pages, six on the last.
      {30, 0, LEFT, 27, 2},
      {30, 4, LEFT, 29, 2},
      {30, 8, LEFT, 29, 2},
      {30, 15, RIGHT, 24, 2},
      {30, 23, RIGHT, 28, 2},
      {30, 27, RIGHT, 0, 0},    // last column of the last page: the pages wrap to the first
      {30, 29, RIGHT, 4, 0},
      {30, 24, UP, 28, 2},      // no bottom row: the middle row
      {30, 26, UP, 26, 2},
      {30, 25, DOWN, 29, 2},
      {30, 29, DOWN, 25, 2},    // middle row with nothing below: back to the top row
      {30, 26, DOWN, 26, 2},
      {30, 5, PAGEBACK, 29, 2},
      {30, 7, PAGEBACK, 29, 2},
      {30, 27, PAGEBACK, 15, 1},
      {30, 17, PAGENEXT, 29, 2},
      {30, 27, PAGENEXT, 3, 0},
      // 24 pictures fill two pages exactly, and there is no third.
      {24, 23, RIGHT, 8, 0},
      {24, 0, LEFT, 15, 1},
      {24, 14, PAGENEXT, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " pictures, " + kMoveNames[c.move] + " from " + std::to_string(c.from));
    GalleryGrid g(c.total);
    g.galleryIndex = c.from;
    g.currentPage = GalleryGrid::PageOf(c.from);
    Apply(g, c.move);
    EXPECT_EQ(g.galleryIndex, c.to);
    EXPECT_EQ(g.currentPage, c.page);
    EXPECT_EQ(GalleryGrid::PageOf(g.galleryIndex), g.currentPage) << "the cursor is on the page shown";
  }
}

TEST(GalleryGrid, TheLastPageIsTheOneThatHoldsTheLastPicture) {
  const std::pair<int, int> pages[] = {{1, 0}, {12, 0}, {13, 1}, {15, 1}, {24, 1}, {25, 2}, {30, 2}, {0, 0}};
  for (auto [total, maxPage] : pages) EXPECT_EQ(GalleryGrid(total).maxPage, maxPage) << total << " pictures";
}

// Every move from every picture of every size stays inside the gallery.
TEST(GalleryGrid, NoMoveLeavesTheGallery) {
  for (int total = 1; total <= 40; ++total)
    for (int from = 0; from < total; ++from)
      for (Move m : {RIGHT, LEFT, UP, DOWN, PAGEBACK, PAGENEXT}) {
        GalleryGrid g(total);
        g.galleryIndex = from;
        g.currentPage = GalleryGrid::PageOf(from);
        Apply(g, m);
        ASSERT_TRUE(g.Exists(g.galleryIndex)) << total << " pictures, " << kMoveNames[m] << " from " << from;
        ASSERT_EQ(GalleryGrid::PageOf(g.galleryIndex), g.currentPage)
            << total << " pictures, " << kMoveNames[m] << " from " << from;
      }
}

}  // namespace
