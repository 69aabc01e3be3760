#pragma once
// Where the gallery's cursor goes: pages of twelve pictures in three rows of
// four, and the wrap rules of every direction and page turn. Kept apart from
// the screen so that the rules can be walked through without drawing anything.
namespace tumbleberry {

class GalleryGrid {
 public:
  static constexpr int PERPAGE = 12;
  static constexpr int COLUMNS = 4;

  // The number of pictures; the last page is the one that holds the last picture.
  explicit GalleryGrid(int total = 0) { SetTotal(total); }
  void SetTotal(int total);

  int total = 0;
  int galleryIndex = 0;
  int currentPage = 0;
  int maxPage = 0;

  // The page moves by one, wrapping at both ends.
  void turnPage(bool next);
  // After a page turn: the picture of the new page the cursor lands on.
  int checkTurnPage(bool nextpage) const;
  // The shoulder buttons: turn the page and land the cursor on it.
  void TurnAndLand(bool next);
  // Right and left along a row, going over to the next or previous page.
  // `turned` tells whether the page changed.
  void Right(bool* turned = nullptr);
  void Left(bool* turned = nullptr);
  // Up and down a column, wrapping within the page.
  void Up();
  void Down();
  // From the first page onto the last page: the last column of `row`, or the last picture.
  int CheckToLastPage(int row) const;

  bool Exists(int picture) const { return picture >= 0 && picture < total; }
  static int SlotOf(int picture) { return picture % PERPAGE; }
  static int RowOf(int picture) { return SlotOf(picture) / COLUMNS; }
  static int ColumnOf(int picture) { return picture % COLUMNS; }
  static int PageOf(int picture) { return picture / PERPAGE; }
};

}  // namespace tumbleberry
