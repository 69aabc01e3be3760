#pragma once
// The gallery screen: pages of twelve thumbnails and a full-screen viewer of
// the pictures the arcade wins have unlocked. The grid's cursor rules live in
// GalleryGrid; this screen moves the pictures, plays the sounds and reads input.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "extras/GalleryGrid.h"
#include "screens/setup/TapTargets.h"
#include "ui/Screen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tumbleberry {

class Gallery : public Screen {
 public:
  static constexpr int SLOTS = GalleryGrid::PERPAGE;
  // Canvas pixels per unit of the viewer's layout, which is drawn on a
  // 480 x 270 plan so that a picture at its own size fills the screen.
  static constexpr float VIEWPX = 4;
  static constexpr float originalAuthorPos = -139.5f;
  static constexpr float hidePosAuthor = -350;
  static constexpr float originalImagePos = 0;
  static constexpr float hidePosImage = 0;
  static constexpr float slidePos = 120;
  static constexpr float maxWidth = 480;
  static constexpr float maxHeight = 270;
  // How far the artwork slides away, and where the next one comes in from.
  static constexpr float LEAVEX = 30;
  static constexpr float ENTERX = 40;
  // Texts sized in the text layer's sizes (130-200) are drawn at this share.
  static constexpr float TEXTSCALE = 0.36f;

  std::array<engine::Ref<engine::Image>, SLOTS> thumbnails;
  std::array<engine::ObjectRef, SLOTS> frameMask;
  std::array<engine::ObjectRef, SLOTS> frames;
  std::array<engine::ObjectRef, SLOTS> newImageNotif;
  engine::ObjectRef cursor;
  engine::Ref<engine::Text> page;
  engine::ObjectRef galleryObject;
  engine::ObjectRef viewObject;
  std::vector<engine::ObjectRef> UI;
  std::array<engine::ObjectRef, 2> arrow;
  std::array<engine::ObjectRef, 2> RL;
  engine::Ref<engine::Image> artwork;
  engine::ObjectRef whiteBG;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> author;
  engine::Ref<engine::Text> uiViewConfirm;
  // The ribbon's confirm hint with its keys: hidden on a locked picture, which cannot be opened.
  engine::ObjectRef confirmHint;
  engine::ObjectRef blackLine;
  TapTargets taps;

  bool isViewMode = false;
  GalleryGrid grid;
  float fontSize = 200;
  float outLineSize = 20;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Activate() override { activate(); }

  void activate();
  void pageUpdate();
  void controlViewMode();
  void controlGalleryMode();
  void nextImage(bool next);
  void moveCursor();
  void turnPage(bool next);
  void toggleUI();
  void setUI(bool shown);
  void initImage(bool next);
  void initPageThumbnail();
  void showGallery();
  void showImages();
  void ResetTweenImage();
  void TweenImage(bool next);
  void back();
  using Screen::Close;
  void Close();

  // Touch and click: a thumbnail is chosen by the first tap and opened by the next.
  void OnThumbnailClick(int slot);
  void OnPageClick(bool next);
  void OnViewClick(bool next);
  void OnConfirmClick();
  void OnBackClick();

  int galleryIndex() const { return grid.galleryIndex; }
  int currentPage() const { return grid.currentPage; }
  int maxPage() const { return grid.maxPage; }
  // The picture's state in the save record (LOCKED when it has none).
  int StateOf(int picture) const;
  int pictureCount() const;

 private:
  void Confirm();
  void RefreshShoulderHints();
  void RefreshConfirmHint();
  void SetState(int picture, int state);
  void Pace();
};

// Builds the "Gallery" scene.
void BuildGalleryScene(engine::Runtime& rt);

}  // namespace tumbleberry
