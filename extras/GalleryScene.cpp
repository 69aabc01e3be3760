/*
 * Builds the gallery screen as two layers on one canvas, a grid of thumbnails and a viewer for one
 * picture, and stores the objects it makes in the Gallery component. Taps reach that component
 * through lambdas that hold a reference to it. The component is added first because both builders
 * write into it; the ribbon comes last and hands over its hint objects.
 */
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "extras/Gallery.h"
#include "persist/TextData.h"
#include "screens/front/FrontBackdrop.h"
#include "screens/setup/SetupLook.h"
#include "ui/BlackRibbon.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

using engine::GameObject;
using engine::Vec2;

// The grid: slots 400 pixels apart across and 236 down, around the centre.
constexpr float kColumnGap = 400;
constexpr float kRowGap = 236;
// The frame stands out 20 pixels at each side of the picture and 16 above and below, and the
// cursor 16 more all round. The cursor still ends 8 pixels short of the next row's frame: 236 -
// 106 - 122.
constexpr Vec2 kThumb{320, 180};
constexpr Vec2 kFrame{360, 212};
constexpr Vec2 kCursor{392, 244};
constexpr float kArrowX = 880;
// The viewer's tap areas stop above the ribbon, which keeps its own.
constexpr float kViewTapY = 42;
// Around 42 this reaches from -456 up to 540, the top edge of the 1080 canvas.
constexpr float kViewTapHalfH = 498;
constexpr float kBackHintX = 800;

std::string MenuText(size_t i, const char* fallback) {
  const TextData* td = TextData::instance;
  return setup::Entry(td ? td->data.mainmenu : std::vector<std::string>{}, i, fallback);
}

// The per-slot arrays are filled by slot number, so one index means the same place in each of them
// and in OnThumbnailClick.
void BuildGrid(Gallery& screen, GameObject* canvas) {
  GameObject* grid = ui::Object("Grid", canvas, {0, 0}, {1920, 1080});
  screen.galleryObject = grid;
  setup::Heading(grid, MenuText(2, "GALLERY"));
  for (int s = 0; s < Gallery::SLOTS; ++s) {
    size_t k = static_cast<size_t>(s);
    // Subtracting 1.5 columns and 1 row centres the grid: slot 0 stands at (-600, 236) and slot 11
    // at (600, -236).
    Vec2 at{kColumnGap * (GalleryGrid::ColumnOf(s) - 1.5f), kRowGap * (1 - GalleryGrid::RowOf(s))};
    GameObject* slot = ui::Object("Slot " + std::to_string(s), grid, at, kFrame);
    // Creation order is drawing order: the locked picture lies under the thumbnail, the frame and
    // the badge over both.
    ui::Image("Locked", slot, {0, 0}, kThumb, "ui_gallery_locked");
    GameObject* mask = ui::Object("Mask", slot, {0, 0}, kThumb);
    screen.thumbnails[k] = &ui::Image("Thumbnail", mask, {0, 0}, kThumb, "gallery_thumb_0");
    ui::Image("Frame", slot, {0, 0}, kFrame, "ui_gallery_frame");
    engine::Image& badge = ui::Image("New", slot, {kThumb.x / 2 - 40, kThumb.y / 2 - 6}, {135, 66}, "ui_gallery_new");
    screen.frames[k] = slot;
    screen.frameMask[k] = mask;
    screen.newImageNotif[k] = &badge.gameObject();
    // The area is given in half sizes. The slot number is captured by value, because the loop
    // variable is gone when a tap arrives.
    screen.taps.Add(slot, kFrame * 0.5f, [&screen, s] { screen.OnThumbnailClick(s); });
  }
  // Over every slot, so it is drawn on top of the one it lights.
  screen.cursor = &ui::Image("Cursor", grid, {0, 0}, kCursor, "ui_gallery_cursor").gameObject();
  // Side 0 is next, on the right, and side 1 is back, on the left; arrow and RL share this order.
  for (int side = 0; side < 2; ++side) {
    bool next = side == 0;
    float x = next ? kArrowX : -kArrowX;
    engine::Image& a =
        ui::Image(next ? "ArrowNext" : "ArrowBack", grid, {x, 0}, {90, 90}, next ? "ui_value_arrow_right" : "ui_value_arrow_left");
    screen.arrow[static_cast<size_t>(side)] = &a.gameObject();
    // The tap area is 140 by 180 around a 90 by 90 arrow; its inner edge at 810 stays clear of the
    // last column's frame, which ends at 780.
    screen.taps.Add(&a.gameObject(), {70, 90}, [&screen, next] { screen.OnPageClick(next); });
    screen.RL[static_cast<size_t>(side)] =
        &ui::Image(next ? "ShoulderR" : "ShoulderL", grid, {x, -110}, {120, 64}, next ? "pad_shoulder_r" : "pad_shoulder_l")
             .gameObject();
  }
  engine::Text& counter = ui::Text("Page", grid, {0, -392}, {300, 70}, 46, true);
  counter.rightToLeft = false;
  if (TextData::instance) counter.font = TextData::instance->normal;
  screen.page = &counter;
}

void BuildViewer(Gallery& screen, GameObject* canvas) {
  engine::Image& white = ui::Image("WhiteBG", canvas, {0, 0}, {1920, 1080}, "");
  // Alpha 0 makes the white sheet invisible at first; it lies over the grid and under the viewer.
  white.color = {1, 1, 1, 0};
  screen.whiteBG = &white.gameObject();

  GameObject* view = ui::Object("Viewer", canvas, {0, 0}, {1920, 1080});
  screen.viewObject = view;
  const float px = Gallery::VIEWPX;
  screen.artwork = &ui::Image("Artwork", view, {0, 0}, {Gallery::maxWidth * px, Gallery::maxHeight * px}, "gallery_0");

  engine::Image& plate = ui::Image("TitlePlate", view, {0, 450}, {1400, 110}, "ui_gallery_title");
  engine::Text& title = ui::Text("Title", &plate.gameObject(), {0, 4}, {1320, 100}, 60, true);
  title.wrap = false;
  screen.title = &title;
  // UI gathers what lies over the artwork: the title plate, the credit strip, both arrows and
  // later the ribbon. The artwork and the tap areas stay out of it.
  screen.UI.emplace_back(&plate.gameObject());

  // The strip starts at its hidden position, scaled by VIEWPX like the artwork's size.
  engine::Image& strip = ui::Image("CreditStrip", view, {Gallery::hidePosAuthor * px, -380}, {800, 96}, "ui_gallery_credit");
  engine::Text& author = ui::Text("Author", &strip.gameObject(), {40, 0}, {640, 80}, 42, true);
  author.alignment = engine::TextAnchor::MiddleLeft;
  author.wrap = false;
  screen.author = &author;
  screen.blackLine = &strip.gameObject();
  screen.UI.emplace_back(&strip.gameObject());

  for (int side = 0; side < 2; ++side) {
    bool next = side == 0;
    float x = next ? kArrowX : -kArrowX;
    engine::Image& a = ui::Image(next ? "ViewNext" : "ViewBack", view, {x, 0}, {90, 90},
                                 next ? "ui_value_arrow_right" : "ui_value_arrow_left");
    screen.UI.emplace_back(&a.gameObject());
    // The side areas cover 480 to 960 on either side and the middle one -480 to 480, so the three
    // fill the width without overlapping.
    GameObject* area = ui::Object(next ? "TapNext" : "TapBack", view, {next ? 720.f : -720.f, kViewTapY}, {480, 996});
    screen.taps.Add(area, {240, kViewTapHalfH}, [&screen, next] { screen.OnViewClick(next); });
  }
  GameObject* middle = ui::Object("TapMiddle", view, {0, kViewTapY}, {960, 996});
  screen.taps.Add(middle, {480, kViewTapHalfH}, [&screen] { screen.OnConfirmClick(); });
  // Switched off once complete, so the scene opens on the grid.
  view->SetActive(false);
}

}  // namespace

void BuildGalleryScene(engine::Runtime& rt) {
  GameObject* canvas = BuildFrontBackdrop(rt, "Gallery");
  Gallery& screen = canvas->AddComponent<Gallery>();
  BuildGrid(screen, canvas);
  BuildViewer(screen, canvas);
  GameObject* ribbon = setup::HintRibbon(
      canvas, screen.taps, [&screen] { screen.OnConfirmClick(); }, [&screen] { screen.OnBackClick(); }, false);
  // A ribbon without texts leaves uiViewConfirm as it was.
  if (auto* br = ribbon->GetComponent<BlackRibbon>(); br && !br->texts.empty()) screen.uiViewConfirm = br->texts[0];
  screen.confirmHint = ribbon->transform().Find("Confirm");
  // The viewer's confirm hint is the longest the ribbon carries ("AFFICHER/MASQUER"):
  // the back hint stands further right so that it never runs into its key.
  if (engine::GameObject* backHint = ribbon->transform().Find("Back")) backHint->transform().localPosition.x = kBackHintX;
  screen.UI.emplace_back(ribbon);
}

}  // namespace tumbleberry
