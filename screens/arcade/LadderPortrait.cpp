/*
 * Keeps one ladder picture as a small tree of canvas images and changes it by swapping sprites,
 * tinting the border and toggling children. MakeLadderPortrait creates the children and stores
 * them in the component; the other methods only alter what is already there. The ids and the state
 * are kept in fields, and SetState redraws from them, so SetId and SetDualId write the ids before
 * they call it.
 */
#include "screens/arcade/LadderPortrait.h"

#include "engine/render/Image.h"
#include "screens/arcade/ArcadeArt.h"
#include "screens/arcade/ArcadeLook.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

// An empty reference or an object without an Image is passed over.
void SetSprite(engine::ObjectRef& o, const std::string& sprite) {
  if (auto* img = o ? o->GetComponent<engine::Image>() : nullptr) img->sprite = sprite;
}

void Show(engine::ObjectRef& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void LadderPortrait::SetId(int _id) {
  id = _id;
  // A negative id2 marks a single opponent: SetState then leaves the second face's sprite alone.
  id2 = -1;
  Show(sr2, false);
  // Passing the stored state back in redraws the picture for the new id and keeps the trim as it
  // was.
  SetState(state);
}

void LadderPortrait::SetDualId(int first, int second, int _state) {
  id = first;
  id2 = second;
  Show(sr2, true);
  SetState(_state);
}

void LadderPortrait::SetCover(bool covered, bool boss) {
  isCovered = covered;
  SetSprite(cover, boss ? arcade_art::kCoverBoss : arcade_art::kCover);
  Show(cover, covered);
}

// The stage being fought wears the opponent's (yellow) trim.
void LadderPortrait::SetState(int _state) {
  state = _state;
  bool yellow = state == ONYELLOW;
  SetSprite(sr, arcade_look::PortraitSprite(id, yellow));
  if (id2 >= 0) SetSprite(sr2, arcade_look::PortraitSprite(id2, yellow));
  if (auto* img = border ? border->GetComponent<engine::Image>() : nullptr)
    img->color = yellow ? engine::Color{1, 0.92f, 0.02f, 1} : engine::Color{1, 1, 1, 1};
}

void LadderPortrait::ShowKorvanBig(bool shown) { Show(korvanBig, shown); }

LadderPortrait& MakeLadderPortrait(engine::GameObject* parent, const std::string& name, float x, float y,
                                   float size) {
  engine::GameObject* o = ui::Object(name, parent, {x, y}, {size, size});
  auto& p = o->AddComponent<LadderPortrait>();
  // KORVAN's large picture stands behind his portrait, rising above the rail.
  p.korvanBig = &ui::Image("KorvanBig", o, {0, size * 0.45f}, {size * 1.9f, size * 1.9f}, arcade_art::kKorvanBig)
                     .gameObject();
  p.korvanBig->SetActive(false);
  p.sr = &ui::Image("Picture", o, {0, 0}, {size, size}, "").gameObject();
  // The second opponent's face sits in the lower right corner of the first's.
  p.sr2 = &ui::Image("Picture2", o, {size * 0.24f, -size * 0.24f}, {size * 0.56f, size * 0.56f}, "").gameObject();
  // For a size of 100 the second face is 56 wide and centred 24 right and 24 down, so it reaches
  // 24 + 28 = 52, just past the picture's edge at 50.
  p.sr2->SetActive(false);
  p.border = &ui::Image("Border", o, {0, 0}, {size * 1.1f, size * 1.1f}, arcade_art::kPortraitBorder).gameObject();
  p.cover = &ui::Image("Cover", o, {0, 0}, {size, size}, arcade_art::kCover).gameObject();
  p.cover->SetActive(false);
  return p;
}

}  // namespace tumbleberry
