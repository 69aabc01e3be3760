/*
 * Draws a portrait from an id, a choice state and the pointers on it. SetId and SetState store
 * their values and then go through SetSprite, which picks the picture, tint and frame. Hovering
 * works on the same frame and tint directly, so whichever call comes last decides the look. The
 * parts are held as references, and a missing border or cover is passed over.
 */
#include "ui/MyAvatar.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Text.h"
#include "persist/CharLock.h"
#include "ui/Picture.h"

namespace tumbleberry {
namespace {

// An index outside the list gives an empty name instead of reading past the end.
std::string At(const std::vector<std::string>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : std::string();
}

}  // namespace

void MyAvatar::UseStandardArt() {
  // Sized by the highest id, 12, so 13 slots; id 11 and the bonus stage's locked picture stay
  // empty.
  listAvatars.assign(BONUSID + 1, "");
  lockAvas.assign(BONUSID + 1, "");
  for (int i = 0; i <= KORVANID; ++i) {
    listAvatars[static_cast<size_t>(i)] = "portrait_" + FighterArtName(i);
    lockAvas[static_cast<size_t>(i)] = "portrait_" + FighterArtName(i) + "_locked";
  }
  listAvatars[BONUSID] = "portrait_bonus";
  spriteCover = {"hud_avatar_cover_0", "hud_avatar_cover_1"};
  spriteKorvanBig = {"portrait_korvan_big_0", "portrait_korvan_big_1"};
}

void MyAvatar::SetId(int newId, bool locked) {
  id = newId;
  isLocked = locked;
  SetTint(border.get(), id == RANDOMID ? engine::Color{1, 1, 1, 1} : blue);
  // Must come before SetSprite, which chooses between the locked and the normal picture by this
  // flag.
  _isLock = CharLock::checkAvatarLock(id);
  SetSprite(id);
}

void MyAvatar::SetSprite(int idx) {
  engine::GameObject* pic = sr.get();
  // The random entry leaves here, so its frame is not touched by the state.
  if (idx == RANDOMID) {
    if (!randomSprite.empty()) SetPicture(pic, randomSprite);
    SetTint(pic, state == OFF ? grey : engine::Color{1, 1, 1, 1});
    return;
  }
  // A locked fighter without a locked picture falls back to the normal one.
  SetPicture(pic, _isLock && !At(lockAvas, id).empty() ? At(lockAvas, id) : At(listAvatars, idx));
  const engine::Color white{1, 1, 1, 1};
  switch (state) {
    case ONPURPLE: SetTint(pic, white); ShowFrame(true, purple); break;
    case ONYELLOW: SetTint(pic, white); ShowFrame(true, yellow); break;
    case ONPURPLEYELLOW: SetTint(pic, white); ShowFrame(true, red); break;
    default: SetTint(pic, grey); ShowFrame(false, white); break;
  }
}

void MyAvatar::UpdateAva() {
  if (id == RANDOMID) return;
  SetPicture(sr.get(), _isLock ? At(lockAvas, id) : At(listAvatars, id));
}

void MyAvatar::KillFrameTween() {
  if (engine::GameObject* f = border.get()) f->runtime().tweens().Kill(f);
}

void MyAvatar::SetState(int s) {
  // The running colour tween has to stop first, or it would go on painting over the frame colour
  // SetSprite sets.
  KillFrameTween();
  state = s;
  SetSprite(id);
  // Clears a flip still waiting from an earlier state, so it cannot recolour a frame that now
  // belongs to one team.
  CancelInvoke("FlipSprite");
  if (s == ONPURPLEYELLOW) Invoke("FlipSprite", FLIPTIME, [this] { FlipSprite(); }, engine::Clock::Real, FLIPTIME);
}

void MyAvatar::FlipSprite() {
  engine::GameObject* f = border.get();
  if (!f) return;
  KillFrameTween();
  SetTint(f, purple);
  // Loops without end, so it runs until KillFrameTween; real time keeps it going in a pause.
  f->runtime().tweens().Color(f, yellow, 1).SetLoops(-1, engine::LoopType::Yoyo).SetClock(engine::Clock::Real);
}

void MyAvatar::SetHover(int h) {
  if (h > 0) {
    hoverColorIds.push_back(h);
  } else {
    // Greyed first for the case that nobody is left; if another pointer remains, the white below
    // replaces it.
    SetTint(sr.get(), grey);
    auto it = std::find(hoverColorIds.begin(), hoverColorIds.end(), -h);
    // Removes a single entry, so two pointers of team 2 need two calls with -2 before the portrait
    // counts as left.
    if (it != hoverColorIds.end()) hoverColorIds.erase(it);
  }
  if (!hoverColorIds.empty()) {
    ShowFrame(true, {1, 1, 1, 1});
    SetTint(sr.get(), {1, 1, 1, 1});
  } else {
    // Passes the frame's own tint back, so hiding it keeps the colour.
    ShowFrame(false, TintOf(border.get()));
    // KORVAN's place is a secret: it shows only while someone stands on it.
    if (id == KORVANID) gameObject().SetActive(false);
  }
}

void MyAvatar::SetCover(bool yes) {
  engine::GameObject* c = cover.get();
  if (!c) return;
  c->SetActive(yes);
  if (!yes) return;
  bool boss = id == KORVANID;
  size_t which = boss ? 1 : 0;
  if (which < spriteCover.size()) SetPicture(c, spriteCover[which]);
  if (auto* t = textCover ? textCover->GetComponent<engine::Text>() : nullptr) t->text = boss ? "Boss" : "?";
}

// Only stores the values; the picture and frame stay as they are until a later call draws them.
void MyAvatar::SetDualId(int newId, int newId2, int newState) {
  id = newId;
  id2 = newId2;
  state = newState;
}

void MyAvatar::ShowFrame(bool shown, engine::Color c) {
  engine::GameObject* f = border.get();
  if (!f) return;
  f->SetActive(shown);
  SetTint(f, c);
}

bool MyAvatar::frameShown() const { return border && border->activeSelf(); }

}  // namespace tumbleberry
