/*
 * Moves a picture cursor over numbered pages by index arithmetic. A page turn changes currentPage
 * first; the landing rules then read the new page together with the old galleryIndex, so that
 * order has to stay.
 */
#include "extras/GalleryGrid.h"

#include <algorithm>

namespace tumbleberry {

void GalleryGrid::SetTotal(int count) {
  total = std::max(count, 0);
  // The page that holds the last picture; a gallery that fills its last page
  // exactly has no empty page after it.
  maxPage = total > 0 ? (total - 1) / PERPAGE : 0;
  // The inner max keeps the upper bound at 0 for an empty gallery, since clamp needs low <= high.
  galleryIndex = std::clamp(galleryIndex, 0, std::max(total - 1, 0));
  currentPage = std::clamp(currentPage, 0, maxPage);
}

void GalleryGrid::turnPage(bool next) {
  if (next)
    currentPage = currentPage >= maxPage ? 0 : currentPage + 1;
  else
    currentPage = currentPage <= 0 ? maxPage : currentPage - 1;
}

int GalleryGrid::checkTurnPage(bool nextpage) const {
  int g = galleryIndex;
  if (currentPage != maxPage) {
    if (!nextpage) return g - PERPAGE;
    // Next from the last page wraps to the first, where only the slot counts: of 30 pictures, 26
    // lands on 2.
    return Exists(g + PERPAGE) ? g + PERPAGE : SlotOf(g);
  }
  int same = PERPAGE * maxPage + SlotOf(g);
  return Exists(same) ? same : total - 1;
}

void GalleryGrid::TurnAndLand(bool next) {
  turnPage(next);
  galleryIndex = checkTurnPage(next);
}

void GalleryGrid::Right(bool* turned) {
  int g = galleryIndex;
  // The first column of g's row on the first page.
  int rowStart = COLUMNS * RowOf(g);
  bool turn = true;
  if (ColumnOf(g) != COLUMNS - 1) {
    if (Exists(g + 1)) {
      galleryIndex = g + 1;
      turn = false;
    } else {
      galleryIndex = rowStart;
      turnPage(true);
    }
  } else {
    turnPage(true);
    // Nine on from a last column is the first column of the same row a page later: 3 gives 12.
    if (Exists(g + 9)) {
      galleryIndex = g + 9;
    } else if (currentPage == maxPage) {
      // A short last page may lack this row, so climb row by row: with 14 pictures, 7 gives 16,
      // then 12.
      int k = g + 9;
      while (k >= total) k -= COLUMNS;
      galleryIndex = k;
    } else {
      galleryIndex = rowStart;
    }
  }
  if (turned) *turned = turn;
}

void GalleryGrid::Left(bool* turned) {
  int g = galleryIndex;
  bool turn = ColumnOf(g) == 0;
  if (!turn) {
    galleryIndex = g - 1;
  } else {
    turnPage(false);
    // A negative result means the cursor left the first page backwards, so it lands on the last
    // page instead.
    galleryIndex = g - 9 >= 0 ? g - 9 : CheckToLastPage(RowOf(g));
  }
  if (turned) *turned = turn;
}

int GalleryGrid::CheckToLastPage(int row) const {
  return std::min(PERPAGE * maxPage + COLUMNS * row + COLUMNS - 1, total - 1);
}

void GalleryGrid::Up() {
  int g = galleryIndex;
  if (RowOf(g) != 0) {
    galleryIndex = g - COLUMNS;
  } else if (Exists(g + 2 * COLUMNS)) {
    galleryIndex = g + 2 * COLUMNS;
  } else if (Exists(g + COLUMNS)) {
    galleryIndex = g + COLUMNS;
  }
}

void GalleryGrid::Down() {
  int g = galleryIndex;
  int row = RowOf(g);
  if (row == 2) {
    galleryIndex = g - 2 * COLUMNS;
  } else if (Exists(g + COLUMNS)) {
    galleryIndex = g + COLUMNS;
  } else if (row == 1) {
    galleryIndex = g - COLUMNS;
  }
}

}  // namespace tumbleberry
