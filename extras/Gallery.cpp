/*
 * Runs the gallery in two modes, a page of thumbnails and a viewer for one picture. Update hands
 * input to the current mode's handler, and both modes share grid.galleryIndex, so leaving the
 * viewer puts the cursor on the picture last seen. Opening goes through Confirm, showImages and
 * initImage; back returns from viewer to grid, and from the grid closes the screen. Moves set
 * menu.isSliding, which holds off input until a delayed StopSliding clears it. Whether a picture
 * is locked, new or seen is kept in the save record.
 */
#include "extras/Gallery.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "persist/GalleryData.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "screens/setup/SetupLook.h"
#include "ui/MenuInput.h"

namespace tumbleberry {
namespace {

// Takes a pointer to member so that callers can name a clip without having a SoundManager; with
// none alive nothing is played.
void PlaySfx(const std::string SoundManager::*clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(SoundManager::instance->*clip);
}

std::string ButtonText(size_t i, const char* fallback) {
  const TextData* td = TextData::instance;
  return setup::Entry(td ? td->data.button : std::vector<std::string>{}, i, fallback);
}

// Null for an index outside the list; initImage then shows an empty title and author.
const GalleryProperties* Picture(int p) {
  const GalleryData* gd = GalleryData::instance;
  if (!gd || p < 0 || p >= static_cast<int>(gd->data.gallery.size())) return nullptr;
  return &gd->data.gallery[static_cast<size_t>(p)];
}

constexpr float kSwapTime = 0.3f;

}  // namespace

void Gallery::Awake() {
  Screen::Awake();
  // A little longer than the 0.3 seconds after which Start has showGallery lay out the page.
  activateDelay = 0.35f;
}

// The smaller of the two counts: a total of 30 with 28 entries gives 28. Without GameData the
// entries alone decide.
int Gallery::pictureCount() const {
  int listed = GalleryData::instance ? static_cast<int>(GalleryData::instance->data.gallery.size()) : 0;
  int total = GameData::instance ? GameData::instance->data.totalGallery : listed;
  // A picture without an entry has no title, credit or unlock rule to show.
  return std::min(total, listed);
}

// An index the save record doesn't reach reads as locked, so a record shorter than the picture
// list is never read past its end.
int Gallery::StateOf(int picture) const {
  if (!SaveData::instance) return GalleryData::LOCKED;
  const auto& stats = SaveData::instance->data.galleryStats;
  return picture >= 0 && picture < static_cast<int>(stats.size()) ? stats[static_cast<size_t>(picture)]
                                                                   : GalleryData::LOCKED;
}

// Changes the record in memory; Close is where this screen saves it. An index outside the record
// is ignored.
void Gallery::SetState(int picture, int state) {
  if (!SaveData::instance) return;
  auto& stats = SaveData::instance->data.galleryStats;
  if (picture >= 0 && picture < static_cast<int>(stats.size())) stats[static_cast<size_t>(picture)] = state;
}

void Gallery::Start() {
  // Unlocks are worked out before anything is drawn, so pictures won since the last visit have
  // their state when the thumbnails are filled in.
  if (GalleryData::instance) GalleryData::instance->checkUnlock();
  grid.SetTotal(pictureCount());
  if (TextData* td = TextData::instance) {
    fontSize = static_cast<float>(td->CustomTxtSize(200, 130, 130, 150, 170));
    outLineSize = static_cast<float>(td->GetBigTextOutlineSize());
    if (engine::Text* t = title.get()) t->font = td->currentFont;
    if (engine::Text* t = author.get()) t->font = td->currentStoryFont;
  }
  if (engine::Text* hint = uiViewConfirm.get()) hint->text = ButtonText(4, "VIEW");
  ResetTweenImage();
  auto& tw = gameObject().runtime().tweens();
  for (auto& badge : newImageNotif)
    if (engine::GameObject* b = badge.get())
      tw.Scale(b, 1.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::OutQuad).SetClock(
          engine::Clock::Real);
  // The arrows bob outwards: [0] is the next page's, on the right.
  for (size_t i = 0; i < arrow.size(); ++i)
    if (engine::GameObject* a = arrow[i].get())
      tw.LocalMoveX(a, a->transform().localPosition.x + (i == 0 ? 12.f : -12.f), 0.18f)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetEase(engine::Ease::OutQuad)
          .SetClock(engine::Clock::Real);
  RefreshShoulderHints();
  // Set before the delayed showGallery, which works out the page from this index.
  grid.galleryIndex = 0;
  Invoke("showGallery", 0.3f, [this] { showGallery(); }, engine::Clock::Real);
  Screen::Start();
}

void Gallery::activate() {
  isActive = true;
  grid.SetTotal(pictureCount());
  pageUpdate();
}

// The shoulder button hints are for platforms other than PC, and stay hidden when GameData is
// missing.
void Gallery::RefreshShoulderHints() {
  bool pads = GameData::instance && GameData::instance->platform != GameData::PC;
  for (auto& hint : RL)
    if (engine::GameObject* h = hint.get()) h->SetActive(pads);
}

void Gallery::Update() {
  // Stands before the guards so that a change of controller updates the hints even while input is
  // held off.
  if (GameData::instance && GameData::instance->controllerUpdate) RefreshShoulderHints();
  if (!isActive || isSliding()) return;
  // When the taps report true the controllers are not read this frame, so one press isn't handled
  // twice.
  if (taps.Update()) return;
  if (isViewMode)
    controlViewMode();
  else
    controlGalleryMode();
}

// Pages count from 0 inside and from 1 on screen: currentPage 0 with maxPage 2 reads "1/3".
void Gallery::pageUpdate() {
  if (engine::Text* t = page.get())
    t->text = std::to_string(grid.currentPage + 1) + "/" + std::to_string(grid.maxPage + 1);
}

// Fills the slots from the current page. With 30 pictures and twelve slots, page 2 starts at
// picture 24, so slots 0 to 5 are filled and the frames of the other six are hidden.
void Gallery::initPageThumbnail() {
  int listed = pictureCount();
  for (int s = 0; s < SLOTS; ++s) {
    size_t k = static_cast<size_t>(s);
    int p = GalleryGrid::PERPAGE * grid.currentPage + s;
    bool shown = p < listed;
    if (engine::GameObject* f = frames[k].get()) f->SetActive(shown);
    if (!shown) continue;
    int state = StateOf(p);
    if (engine::Image* thumb = thumbnails[k].get()) {
      thumb->sprite = "gallery_thumb_" + std::to_string(p);
      // The locked card under the thumbnail shows through while it is locked.
      thumb->color = {1, 1, 1, state == GalleryData::LOCKED ? 0.f : 1.f};
    }
    if (engine::GameObject* badge = newImageNotif[k].get()) badge->SetActive(state == GalleryData::NEW);
  }
}

// Holds off further input for MOVETIME, which sets the pace when a direction is held down.
void Gallery::Pace() {
  menu.isSliding = true;
  Invoke("StopSliding", MenuList::MOVETIME, [this] { StopSliding(); }, engine::Clock::Real);
}

void Gallery::moveCursor() {
  PlaySfx(&SoundManager::sfxHover);
  Pace();
  engine::GameObject* c = cursor.get();
  engine::GameObject* slot = frames[static_cast<size_t>(GalleryGrid::SlotOf(grid.galleryIndex))].get();
  if (c && slot) {
    // Copies x and y alone, so the cursor keeps its own depth.
    c->transform().localPosition.x = slot->transform().localPosition.x;
    c->transform().localPosition.y = slot->transform().localPosition.y;
  }
  RefreshConfirmHint();
}

void Gallery::RefreshConfirmHint() {
  // In the viewer confirm shows or hides the texts, so its hint stays whatever the picture's
  // state.
  if (engine::GameObject* hint = confirmHint.get())
    hint->SetActive(isViewMode || StateOf(grid.galleryIndex) != GalleryData::LOCKED);
}

// Changes the page but not the chosen picture. Callers follow it with checkTurnPage and
// moveCursor, or the cursor's index would still belong to the old page.
void Gallery::turnPage(bool next) {
  PlaySfx(&SoundManager::sfxHover);
  Pace();
  grid.turnPage(next);
  pageUpdate();
  initPageThumbnail();
}

// Reads shoulder buttons, then left and right, then up and down. Each move starts a slide, and the
// repeated isSliding tests let just one through per frame, even with several players pressing.
void Gallery::controlGalleryMode() {
  const auto* humans = Controller::humans;
  if (humans)
    for (const auto& ref : *humans) {
      const Controller* c = ref.get();
      if (!c || isSliding()) continue;
      for (bool next : {false, true}) {
        if (isSliding() || !c->GetButtonDown(next ? Controller::DASHR : Controller::DASHL)) continue;
        turnPage(next);
        grid.galleryIndex = grid.checkTurnPage(next);
        moveCursor();
      }
    }
  MenuInput in = MenuInput::FromControllers();
  if (!isSliding() && in.horizontal != 0) {
    bool turned = false;
    if (in.horizontal > 0)
      grid.Right(&turned);
    else
      grid.Left(&turned);
    // The label and thumbnails are redrawn just when the step led to another page.
    if (turned) {
      pageUpdate();
      initPageThumbnail();
    }
    moveCursor();
  }
  if (!isSliding() && in.vertical != 0) {
    if (in.vertical > 0)
      grid.Up();
    else
      grid.Down();
    moveCursor();
  }
  // Not held back by a move made in this same frame, so confirm acts on the picture the cursor has
  // just reached.
  if (in.confirm)
    Confirm();
  else if (in.back)
    back();
}

// A locked picture answers with the back sound and the grid stays. Otherwise the viewer is
// switched on first and then given its picture, sliding in from the right.
void Gallery::Confirm() {
  if (StateOf(grid.galleryIndex) == GalleryData::LOCKED) {
    PlaySfx(&SoundManager::sfxBack);
    return;
  }
  PlaySfx(&SoundManager::sfxConfirm);
  showImages();
  initImage(true);
}

void Gallery::controlViewMode() {
  const auto* humans = Controller::humans;
  if (humans)
    for (const auto& ref : *humans) {
      const Controller* c = ref.get();
      if (!c || isSliding()) continue;
      if (c->GetButtonDown(Controller::DASHL))
        nextImage(false);
      else if (c->GetButtonDown(Controller::DASHR))
        nextImage(true);
    }
  MenuInput in = MenuInput::FromControllers();
  if (!isSliding() && in.horizontal != 0) nextImage(in.horizontal > 0);
  if (in.confirm) {
    PlaySfx(&SoundManager::sfxConfirm);
    toggleUI();
  } else if (in.back) {
    // The player may have hidden the texts with confirm; they have to be visible again before the
    // grid returns.
    setUI(true);
    initPageThumbnail();
    back();
  }
}

// Walks round the whole list, skipping locked pictures. With 30 pictures, back from 0 gives (0 +
// 29) % 30 = 29. If no other picture is unlocked, the last step lands on the starting one again.
// The page is left alone, as showGallery works it out later.
void Gallery::nextImage(bool next) {
  int total = grid.total;
  if (total <= 0) return;
  // The picture on show is unlocked, so the walk always ends.
  for (int step = 0; step < total; ++step) {
    grid.galleryIndex = next ? (grid.galleryIndex + 1) % total : (grid.galleryIndex + total - 1) % total;
    ResetTweenImage();
    if (StateOf(grid.galleryIndex) != GalleryData::LOCKED) break;
  }
  menu.isSliding = true;
  PlaySfx(&SoundManager::sfxHover);
  initImage(next);
}

// Puts the author strip at its hidden place, -350 * 4 = -1400 pixels. Its slide is stopped first,
// or the tween would go on moving it from there.
void Gallery::ResetTweenImage() {
  if (engine::GameObject* strip = blackLine.get()) {
    gameObject().runtime().tweens().Kill(strip);
    strip->transform().localPosition.x = hidePosAuthor * VIEWPX;
  }
  if (engine::Image* art = artwork.get()) art->transform().localPosition.y = hidePosImage * VIEWPX;
}

// The strip slides to -139.5 * 4 = -558 pixels from where ResetTweenImage left it. The picture is
// placed 40 * 4 = 160 pixels to the right for next, to the left for previous, and slides to the
// middle.
void Gallery::TweenImage(bool next) {
  auto& tw = gameObject().runtime().tweens();
  if (engine::GameObject* strip = blackLine.get())
    tw.LocalMoveX(strip, originalAuthorPos * VIEWPX, kSwapTime).SetEase(engine::Ease::OutQuad).SetClock(
        engine::Clock::Real);
  if (engine::Image* art = artwork.get()) {
    engine::GameObject* o = &art->gameObject();
    tw.Kill(o);
    o->transform().localPosition.x = (next ? ENTERX : -ENTERX) * VIEWPX;
    tw.LocalMoveX(o, originalImagePos * VIEWPX, kSwapTime).SetEase(engine::Ease::OutQuad).SetClock(
        engine::Clock::Real);
  }
}

void Gallery::initImage(bool next) {
  menu.isSliding = true;
  TweenImage(next);
  int g = grid.galleryIndex;
  if (engine::Image* art = artwork.get()) art->sprite = "gallery_" + std::to_string(g);
  // Being shown is what makes a picture seen; its new badge goes when initPageThumbnail next runs.
  SetState(g, GalleryData::SEEN);
  const GalleryProperties* p = Picture(g);
  if (engine::Text* t = title.get()) {
    t->text = p ? p->title : "";
    t->fontSize = fontSize * TEXTSCALE;
    t->outlineSize = outLineSize * TEXTSCALE;
  }
  if (engine::Text* t = author.get()) {
    t->text = p ? p->author : "";
    // Always 200 * 0.36 * 0.7 = 50.4, whereas the title's size follows the language.
    t->fontSize = 200 * TEXTSCALE * 0.7f;
    t->outlineSize = outLineSize * TEXTSCALE * 0.7f;
  }
  Invoke("StopSliding", MenuList::MOVETIME, [this] { StopSliding(); }, engine::Clock::Real);
}

// The first element decides for the whole list, so all of them end up in the same state.
void Gallery::toggleUI() {
  engine::GameObject* first = UI.empty() ? nullptr : UI.front().get();
  setUI(!(first && first->activeSelf()));
}

void Gallery::setUI(bool shown) {
  for (auto& ref : UI)
    if (engine::GameObject* o = ref.get()) o->SetActive(shown);
}

void Gallery::showImages() {
  if (engine::Text* hint = uiViewConfirm.get()) hint->text = ButtonText(5, "SHOW / HIDE");
  if (engine::GameObject* white = whiteBG.get()) setup::Fade(white, 1, kSwapTime, 0);
  // Set before RefreshConfirmHint, which reads it.
  isViewMode = true;
  RefreshConfirmHint();
  if (engine::GameObject* g = galleryObject.get()) g->SetActive(false);
  if (engine::GameObject* v = viewObject.get()) v->SetActive(true);
}

// Also the first layout, called from Start. The viewer may have walked onto another page, so the
// page is taken from the index before the thumbnails are filled: picture 25 belongs to page 2.
// isViewMode is cleared early because moveCursor ends by refreshing the confirm hint.
void Gallery::showGallery() {
  if (engine::Text* hint = uiViewConfirm.get()) hint->text = ButtonText(4, "VIEW");
  isViewMode = false;
  ResetTweenImage();
  if (engine::GameObject* white = whiteBG.get()) setup::Fade(white, 0, kSwapTime, 0);
  if (engine::GameObject* g = galleryObject.get()) g->SetActive(true);
  if (engine::GameObject* v = viewObject.get()) v->SetActive(false);
  grid.currentPage = GalleryGrid::PageOf(grid.galleryIndex);
  pageUpdate();
  initPageThumbnail();
  moveCursor();
}

void Gallery::back() {
  PlaySfx(&SoundManager::sfxBack);
  if (isViewMode)
    showGallery();
  else
    Close();
}

void Gallery::Close() {
  // Stops input while the screen closes; the save then keeps the pictures marked as seen during
  // this visit.
  isActive = false;
  if (SaveData::instance) SaveData::instance->Save();
  Screen::Close("MainMenu", 0);
}

void Gallery::OnThumbnailClick(int slot) {
  if (!isActive || isSliding() || isViewMode) return;
  int p = GalleryGrid::PERPAGE * grid.currentPage + slot;
  // On a part-filled last page a slot can lie past the last picture; such a tap does nothing.
  if (!grid.Exists(p)) return;
  if (p == grid.galleryIndex) {
    Confirm();
    return;
  }
  grid.galleryIndex = p;
  moveCursor();
}

// Follows the same steps as a shoulder button in controlGalleryMode, so touch and pad leave the
// cursor in the same place.
void Gallery::OnPageClick(bool next) {
  if (!isActive || isSliding() || isViewMode) return;
  turnPage(next);
  grid.galleryIndex = grid.checkTurnPage(next);
  moveCursor();
}

void Gallery::OnViewClick(bool next) {
  if (isActive && !isSliding() && isViewMode) nextImage(next);
}

void Gallery::OnConfirmClick() {
  if (!isActive || isSliding()) return;
  if (!isViewMode) {
    Confirm();
    return;
  }
  PlaySfx(&SoundManager::sfxConfirm);
  toggleUI();
}

// Restores the texts when leaving the viewer, as controlViewMode does for the back button.
void Gallery::OnBackClick() {
  if (!isActive || isSliding()) return;
  if (isViewMode) {
    setUI(true);
    initPageThumbnail();
  }
  back();
}

}  // namespace tumbleberry
