// Character select: what a pointer's moves look like, the level and music
// steps, the statistics and the coin economy. The flow is in CharSelect.cpp.
#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "persist/CharLock.h"
#include "persist/Splash.h"
#include "persist/TextData.h"
#include "screens/setup/BgmSelect.h"
#include "screens/setup/BotLevel.h"
#include "screens/setup/CharSelect.h"
#include "screens/setup/SetupLook.h"
#include "ui/CharPointer.h"
#include "ui/MugShot.h"
#include "ui/MyAvatar.h"
#include "ui/Picture.h"

namespace tumbleberry {
namespace {

// Gives null both for an empty reference and for an object without a Text, so callers need a
// single test.
engine::Text* TextOf(const engine::ObjectRef& o) { return o ? o->GetComponent<engine::Text>() : nullptr; }

constexpr float kRowTop = -200;
constexpr float kRowBottom = -370;
// Distance between neighbouring portrait centres; the portraits are 176 wide, which leaves a gap
// of 4.
constexpr float kSpacing = 180;

// Ids outside the character list, or a missing TextData, give an empty name.
std::string NameOf(int id) {
  TextData* td = TextData::instance;
  if (td && id >= 0 && id < static_cast<int>(td->charData.character.size()))
    return td->charData.character[static_cast<size_t>(id)].name;
  return "";
}

}  // namespace

// Places 0 to 6 fill the top row from x = -540 to 540, with 3 in the middle. Places 7 to 11 fill
// the bottom row from -360 to 360, and place 12 comes last in the order but stands at the row's
// left end, at -540.
engine::Vec2 CharSelect::AvatarPos(int k) {
  if (k <= 6) return {(static_cast<float>(k) - 3) * kSpacing, kRowTop};
  if (k == 12) return {-3 * kSpacing, kRowBottom};
  return {(static_cast<float>(k) - 9) * kSpacing, kRowBottom};
}

void CharSelect::SetName(CharPointer* p, const std::string& text) {
  if (engine::Text* t = p ? TextOf(p->textName) : nullptr) t->text = text;
}

// Only the colour changes. The alpha is kept because HoverCharacter uses it to hide and show the
// control label.
void CharSelect::ColorTexts(CharPointer* p, engine::Color c) {
  if (!p) return;
  for (const engine::ObjectRef* o : {&p->textName, &p->textControl})
    if (engine::Text* t = TextOf(*o)) t->color = {c.r, c.g, c.b, t->color.a};
}

void CharSelect::ShowReady(CharPointer* p, bool shown) {
  if (p && p->textReady) p->textReady->SetActive(shown);
}

void CharSelect::ShowCoinButtons(bool shown) {
  for (engine::ObjectRef* b : {&btTry, &btUnlock})
    if (*b) (*b)->SetActive(shown);
}

// Moves a pointer to a grid place and brings everything that depends on it into line: marks, name,
// mug shot, statistics and coin buttons. A negative place empties the slot instead. A slideDur of
// 0 places the pointer without the hover sound.
void CharSelect::HoverCharacter(Controller* con, int avaIdx, float slideDur) {
  CharPointer* p = PointerOf(con);
  if (!p) return;
  int side = SideOf(con);
  auto marked = std::find_if(hoverMarks_.begin(), hoverMarks_.end(),
                             [p](const engine::Ref<CharPointer>& r) { return r.get() == p; });
  // The old mark has to go before avaIdx is overwritten below, since avaIdx still names the
  // portrait that carries it. A mark is added as side + 1 and taken back as the same number
  // negated: yellow adds 2 and removes with -2.
  if (marked != hoverMarks_.end()) {
    hoverMarks_.erase(marked);
    if (p->avaIdx >= 0)
      if (MyAvatar* old = avatars[static_cast<size_t>(p->avaIdx)].get()) old->SetHover(-(side + 1));
  }
  MugShot* mug = p->mugShot.get();
  // No portrait: the controller leaves the random list, its name, label, mug shot and statistics
  // are hidden, and the pointer goes to CANTSELECT. The return keeps the negative index away from
  // the array lookups below.
  if (avaIdx < 0) {
    randomCons.erase(std::remove_if(randomCons.begin(), randomCons.end(),
                                    [con](const engine::Ref<Controller>& r) { return r.get() == con; }),
                     randomCons.end());
    SetName(p, "");
    setup::SetAlpha(p->textControl.get(), 0);
    p->SetState(CharPointer::CANTSELECT);
    if (mug && mug->sr) mug->sr->enabled = false;
    ShowStats(con, true);
    return;
  }
  SoundManager* sm = SoundManager::instance;
  if (slideDur != 0 && sm) sm->PlaySfx(sm->sfxHover);
  if (mug && mug->sr) mug->sr->enabled = true;
  // Kept with selectedAvatar for the try and unlock buttons, which act on whatever was hovered
  // last, whichever controller did it.
  selectedMugshot = mug;
  con->isSliding = true;
  int slot = SlotOf(con);
  // The timer's name contains the slot, so controllers that move at the same moment each have
  // their own.
  Invoke("StopSliding" + std::to_string(slot), slideDur, [this, ref = engine::Ref<Controller>(con)] {
    StopSliding(ref.get());
  }, engine::Clock::Real);

  MyAvatar* ava = avatars[static_cast<size_t>(avaIdx)].get();
  // A place is not an id: place 0 holds fighter 7, and places 3 and 9 both hold RANDOMID.
  int id = avatarOrder[static_cast<size_t>(avaIdx)];
  con->charId = id;
  selectedAvatar = ava;
  p->avaIdx = avaIdx;
  p->SetPos(CharPointer::PosFor(avaIdx));
  p->SetPlayerNumber(p->playerNumber);
  engine::Vec2 at = p->PlaceOn(AvatarPos(avaIdx), {80, 80});
  p->transform().localPosition = {at.x, at.y, 0};
  if (avaIdx == 12 && ava) ava->gameObject().SetActive(true);

  if (id == RANDOMID) {
    // Moving from one random entry to the other would otherwise list the controller twice.
    if (std::none_of(randomCons.begin(), randomCons.end(), [con](const engine::Ref<Controller>& r) { return r.get() == con; }))
      randomCons.emplace_back(con);
  } else {
    randomCons.erase(std::remove_if(randomCons.begin(), randomCons.end(),
                                    [con](const engine::Ref<Controller>& r) { return r.get() == con; }),
                     randomCons.end());
    // The sprites come in pairs per fighter, purple then yellow: fighter 4 on the yellow side uses
    // 2 * 4 + 1 = 9.
    if (mug) mug->SetSprite(2 * id + side);
    // A locked fighter shows the locked text instead of its name and gets no team mark, so
    // hoverMarks_ gets no entry either.
    if (!IsUnlocked(id)) {
      TextData* td = TextData::instance;
      SetName(p, td && !td->data.locked.empty() ? td->data.locked : "LOCKED");
      if (mug) mug->LockChar();
    } else {
      SetName(p, NameOf(id));
      if (ava) {
        // SetHover and the hoverMarks_ entry belong together: without the entry the mark would
        // stay when the pointer moves on.
        ava->SetHover(side + 1);
        hoverMarks_.emplace_back(p);
      }
    }
  }
  bool anyRandom = !randomCons.empty();
  // Both random portraits change together, and they stay changed as long as at least one
  // controller is in the list.
  for (int k : {3, 9})
    if (MyAvatar* r = avatars[static_cast<size_t>(k)].get()) r->SetState(anyRandom ? 1 : 0);

  auto& tweens = gameObject().runtime().tweens();
  if (engine::GameObject* name = p->textName.get()) {
    // The name slides in from the team's own edge of its plate.
    name->transform().localPosition.x = side == 0 ? -120.f : 120.f;
    tweens.Kill(name);
    tweens.LocalMoveX(name, 0, 0.14f).SetEase(engine::Ease::OutQuad).SetClock(engine::Clock::Real);
  }
  setup::SetAlpha(p->textControl.get(), 1);
  if (mug) {
    engine::GameObject* m = &mug->gameObject();
    // The flight ends at the stored resting x and starts at three times that, so each side comes
    // in from its own edge.
    float x = slot >= 0 ? mugRestX[static_cast<size_t>(slot)] : 0;
    m->transform().localPosition.x = 3 * x;
    tweens.Kill(m);
    tweens.LocalMoveX(m, x, 0.14f).SetEase(engine::Ease::OutQuad).SetClock(engine::Clock::Real);
  }
  // Has to follow the new charId and avaIdx, because ShowStats reads both.
  ShowStats(con, false);

  // There is one pair of coin buttons for all players, so it follows the latest hover. Sprite 0
  // means the balance covers the price, sprite 1 that it does not.
  if (ava && ava->_isLock) {
    ShowCoinButtons(true);
    if (mug) mug->LockChar();
    SetPicture(btUnlock.get(), btSpr[Splash::GetCoin() >= CharLock::PRICE ? 0 : 1]);
  } else {
    ShowCoinButtons(false);
    if (mug && IsUnlocked(id)) mug->UnlockChar();
  }
}

void CharSelect::ChangeBotLevel(Controller* con, int dir) {
  CharPointer* p = PointerOf(con);
  if (!p) return;
  if (SoundManager::instance) Play(SoundManager::instance->sfxHover);
  con->isSliding = true;
  Invoke("StopSliding" + std::to_string(SlotOf(con)), 0.16f, [this, ref = engine::Ref<Controller>(con)] {
    StopSliding(ref.get());
  }, engine::Clock::Real);
  // LEFT lowers the level and any other direction raises it. The ends wrap: 5 goes up to 1, and 1
  // goes down to 5.
  int level = con->botLevel + (dir == LEFT ? -1 : 1);
  if (level < 1) level = 5;
  if (level > 5) level = 1;
  con->botLevel = level;
  if (BotLevel* bl = p->botLevel ? p->botLevel->GetComponent<BotLevel>() : nullptr) bl->ShowLevel(level);
}

void CharSelect::ConfirmLevel(Controller* con) {
  CharPointer* p = PointerOf(con);
  if (!p) return;
  if (BotLevel* bl = p->botLevel ? p->botLevel->GetComponent<BotLevel>() : nullptr) bl->SetReady(true);
  // Only the widget depends on the music being open; the state becomes SELECTMUSIC either way.
  if (MusicOpen(con->charId)) ShowBgmSelect(con);
  p->SetState(CharPointer::SELECTMUSIC);
  if (SoundManager::instance) Play(SoundManager::instance->sfxReady);
}

void CharSelect::ChangeBgmType(Controller* con) {
  CharPointer* p = PointerOf(con);
  if (!p) return;
  con->isSliding = true;
  Invoke("StopSliding" + std::to_string(SlotOf(con)), 0.16f, [this, ref = engine::Ref<Controller>(con)] {
    StopSliding(ref.get());
  }, engine::Clock::Real);
  if (SoundManager::instance) Play(SoundManager::instance->sfxHover);
  // With closed music the sound and the short slide still happen, but the style stays as it is.
  if (!MusicOpen(con->charId)) return;
  // A toggle between the two entries: from BgmType[0] it goes to [1] and shows style 1, and from
  // anything else it returns to [0].
  bool first = con->selectedBGMType == con->BgmType[0];
  con->selectedBGMType = con->BgmType[first ? 1 : 0];
  if (BgmSelect* b = p->bgm ? p->bgm->GetComponent<BgmSelect>() : nullptr) b->ShowStyle(first ? 1 : 0, con->selectedBGMType);
}

void CharSelect::ConfirmMusic(Controller* con, bool sound) {
  CharPointer* p = PointerOf(con);
  if (!p) return;
  if (sound && SoundManager::instance) Play(SoundManager::instance->sfxReady);
  if (BgmSelect* b = p->bgm ? p->bgm->GetComponent<BgmSelect>() : nullptr) b->SetReady(true);
  // Computer players get no ready sign; their level and music widgets are marked ready instead.
  if (con->id != Controller::BOT) ShowReady(p, true);
  p->SetState(CharPointer::ALLSELECTED);
  // Called after the state is written, so this pointer already counts as done when the whole
  // choice is checked.
  AllSelected();
}

// Goes back one step from the music. A computer player returns to its level, which becomes
// adjustable again, while a person has no level step and returns to the portraits.
void CharSelect::DeselectMusic(Controller* con) {
  CharPointer* p = PointerOf(con);
  if (!p) return;
  if (SoundManager::instance) Play(SoundManager::instance->sfxBack);
  // Done before the branch, so both paths drop the chosen style and hide the widget.
  resetBGM(con);
  if (con->id == Controller::BOT) {
    p->SetState(CharPointer::ADJUSTBOTLEVEL);
    if (BotLevel* bl = p->botLevel ? p->botLevel->GetComponent<BotLevel>() : nullptr) bl->SetReady(false);
    return;
  }
  p->SetState(CharPointer::SELECTCHARACTER);
  ColorTexts(p, white);
  Unmark(con);
}

// Puts the first style back in the controller and in the widget alike, so that the next time it
// opens it shows what is really selected.
void CharSelect::resetBGM(Controller* con) {
  CharPointer* p = PointerOf(con);
  if (!p) return;
  con->selectedBGMType = con->BgmType[0];
  if (BgmSelect* b = p->bgm ? p->bgm->GetComponent<BgmSelect>() : nullptr) {
    b->SetReady(false);
    b->ShowStyle(0, con->BgmType[0]);
  }
  if (p->bgm) p->bgm->SetActive(false);
}

void CharSelect::ShowBotLevel(Controller* con) {
  if (CharPointer* p = PointerOf(con); p && p->botLevel) p->botLevel->SetActive(true);
}

void CharSelect::HideBotLevel(Controller* con) {
  if (CharPointer* p = PointerOf(con); p && p->botLevel) p->botLevel->SetActive(false);
}

void CharSelect::ShowBgmSelect(Controller* con) {
  if (CharPointer* p = PointerOf(con); p && p->bgm) p->bgm->SetActive(true);
}

void CharSelect::OnLevelClick(int dir) {
  if (!isActive) return;
  Controller* con = GetPlayerController();
  CharPointer* p = PointerOf(con);
  // Touches outside the level step are dropped. The arrow's -1 or 1 is translated here into the
  // direction constants, which are 2 and 3.
  if (p && p->state == CharPointer::ADJUSTBOTLEVEL) ChangeBotLevel(con, dir < 0 ? LEFT : RIGHT);
}

void CharSelect::OnMusicClick() {
  if (!isActive) return;
  Controller* con = GetPlayerController();
  CharPointer* p = PointerOf(con);
  if (p && p->state == CharPointer::SELECTMUSIC) ChangeBgmType(con);
}

// Rows appear only in a one-against-one, for an unlocked fighter that has data; a random entry, a
// locked one or hide clears them. With a controller only its team's five rows change, 0 to 4 or 5
// to 9; without one all ten are hidden.
void CharSelect::ShowStats(Controller* con, bool hide) {
  GameData* gd = GameData::instance;
  CharPointer* p = PointerOf(con);
  int id = con ? con->charId : -1;
  bool shown = gd && gd->versusType == GameData::ONEVONE && !hide && p && p->avaIdx >= 0 && id != RANDOMID &&
               IsUnlocked(id) && id >= 0 && id < static_cast<int>(gd->data.characters.size());
  // Without a controller both teams' rows go.
  int first = con ? 5 * SideOf(con) : 0;
  int last = con ? first + 5 : 10;
  auto& tweens = gameObject().runtime().tweens();
  for (int i = first; i < last && i < static_cast<int>(textStats.size()); ++i) {
    int row = i % 5;
    if (engine::GameObject* t = textStats[static_cast<size_t>(i)].get()) t->SetActive(shown);
    if (row == ULTRANAME) {
      if (shown)
        if (engine::Text* t = TextOf(textStats[static_cast<size_t>(i)])) {
          TextData* td = TextData::instance;
          t->text = td && id < static_cast<int>(td->charData.character.size()) ? td->charData.character[static_cast<size_t>(id)].ultraName : "";
        }
      // The ultra's row is text only and its frame and bar entries are empty.
      continue;
    }
    engine::GameObject* frame = i < static_cast<int>(frameStats.size()) ? frameStats[static_cast<size_t>(i)].get() : nullptr;
    engine::GameObject* bar = i < static_cast<int>(barStats.size()) ? barStats[static_cast<size_t>(i)].get() : nullptr;
    if (frame) frame->SetActive(shown);
    if (!bar) continue;
    bar->SetActive(shown);
    // Ends a growth still running from the previous fighter, which would otherwise go on changing
    // the width set below.
    tweens.Kill(bar);
    if (!shown) {
      bar->transform().localScale = {0, 1, 1};
      continue;
    }
    const CharacterJson& c = gd->data.characters[static_cast<size_t>(id)];
    // Each value is mapped so that the ends of its range give an empty and a full bar: power 16 to
    // 38, speed 15 to 39, hit area 27 to 54. A power of 27 gives 11 / 22 = 0.5. Attack speed is
    // reversed, since a shorter smashActive is faster: 0.5 is empty and 0.1 full. Nothing is
    // clamped, so fighter data has to stay in these ranges for the bar to fit its frame.
    float x = row == POWER ? (c.initPower - 16) / 22
              : row == SPEED ? (c.moveSpeed - 15) / 24
              : row == RANGE ? (c.collWidth * c.collHeight - 27) / 27
                             : (0.5f - c.smashActive) / 0.4f;
    tweens.Scale(bar, engine::Vec3{x, 1, 1}, 0.4f).SetClock(engine::Clock::Real);
  }
}

void CharSelect::SetStatsText() {
  TextData* td = TextData::instance;
  if (!td) return;
  // The order has to match the rows POWER, SPEED, RANGE and ASPD, because captions holds these
  // four for purple and then again for yellow.
  const std::string captionText[4] = {td->charData.power, td->charData.speed, td->charData.atk_range, td->charData.atk_speed};
  for (size_t i = 0; i < captions.size(); ++i)
    if (engine::Text* t = TextOf(captions[i])) {
      t->text = captionText[i % 4];
      t->font = td->currentStoryFont;
    }
  for (auto& s : slots)
    if (engine::Text* t = TextOf(s.textName)) t->font = td->currentFont;
  // This also reaches the ultra names, which are not in captions.
  for (auto& o : textStats)
    if (engine::Text* t = TextOf(o)) t->font = td->currentStoryFont;
}

void CharSelect::SpawnStars() {
  // No stars appear while randomCounter is above zero.
  if (randomCounter <= 0) setup::SpawnStar(gameObject().runtime());
}

void CharSelect::AnimateAvatars(float delay) {
  auto& tweens = gameObject().runtime().tweens();
  // The portrait jumps to its starting x at once and waits there through the delay. The target
  // comes from AvatarPos, not from where the object happens to be.
  auto flyIn = [&](int k, float fromX, float at) {
    engine::GameObject* o = avatars[static_cast<size_t>(k)] ? &avatars[static_cast<size_t>(k)]->gameObject() : nullptr;
    if (!o) return;
    float x = AvatarPos(k).x;
    o->transform().localPosition.x = fromX;
    tweens.LocalMoveX(o, x, 0.4f).SetEase(engine::Ease::OutQuad).SetDelay(at).SetClock(engine::Clock::Real);
  };
  // The random entry in the middle appears while the rows close in on it.
  if (MyAvatar* random = avatars[3].get()) {
    engine::GameObject* o = &random->gameObject();
    o->SetActive(false);
    Invoke("ShowRandom", 1, [o] { o->SetActive(true); }, engine::Clock::Real);
  }
  // 1200 canvas units, well beyond the 960 from the middle to the screen's edge.
  constexpr float from = 30 * 40;
  // The top row fills from the middle outwards: 2 and 4 first, then 1 and 5, then 0 and 6, each
  // pair 0.1 s after the one before.
  for (int i = 0; i < 3; ++i) {
    flyIn(2 - i, -from, delay + 0.1f * static_cast<float>(i));
    flyIn(4 + i, from, delay + 0.1f * static_cast<float>(i));
  }
  // The bottom row starts 0.1 s later with 8 and 10, then 7 and 11. Place 9 in its middle and
  // place 12 do not fly.
  for (int i = 0; i < 2; ++i) {
    flyIn(8 - i, -from, delay + 0.1f + 0.1f * static_cast<float>(i));
    flyIn(10 + i, from, delay + 0.1f + 0.1f * static_cast<float>(i));
  }
  if (engine::GameObject* title = labelCharSelect.get()) {
    // The layout's height is read before the title is lifted to 680, so the tween knows where to
    // bring it back.
    float y = title->transform().localPosition.y;
    title->transform().localPosition.y = 17 * 40;
    tweens.LocalMoveY(title, y, 0.4f).SetEase(engine::Ease::OutBack).SetDelay(1).SetClock(engine::Clock::Real);
  }
  SoundManager* sm = SoundManager::instance;
  // Index 2 is used, so the list needs at least three entries.
  if (sm && sm->sfxVoice.size() > 2) {
    std::string voice = sm->sfxVoice[2];
    Invoke("Voice", 1, [voice] { if (SoundManager::instance) SoundManager::instance->PlaySfx(voice); }, engine::Clock::Real);
  }
  for (int i = 0; i < 2; ++i) {
    float sign = i == 0 ? -1.f : 1.f;
    if (engine::GameObject* net = nets[static_cast<size_t>(i)].get()) {
      float x = net->transform().localPosition.x;
      net->transform().localPosition.x = sign * 35 * 40;
      tweens.LocalMoveX(net, x, 0.4f).SetEase(engine::Ease::OutQuad).SetDelay(1.2f).SetClock(engine::Clock::Real);
    }
    if (engine::GameObject* line = blackLines[static_cast<size_t>(i)].get()) {
      float x = line->transform().localPosition.x;
      line->transform().localPosition.x = sign * 35 * 40;
      // The black lines come last: they start at 1.4 s and arrive at 2.0 s, after the nets, which
      // are in place at 1.6 s.
      tweens.LocalMoveX(line, x, 0.6f).SetEase(engine::Ease::OutQuad).SetDelay(1.4f).SetClock(engine::Clock::Real);
    }
  }
  if (engine::GameObject* r = ribbon.get()) {
    r->SetActive(false);
    Invoke("ShowRibbon", 1.8f, [r] { setup::FadeIn(r, 0.3f, 0); }, engine::Clock::Real);
  }
}

void CharSelect::UpdateCoin() {
  if (engine::Text* t = TextOf(textCoin)) t->text = std::to_string(Splash::GetCoin());
}

// Buys the fighter hovered last. Nothing changes unless its portrait is still locked and the
// balance covers the price; too few coins only give the back sound.
void CharSelect::OnUnlockClick() {
  MyAvatar* ava = selectedAvatar.get();
  if (!isActive || !ava || !ava->_isLock) return;
  if (Splash::GetCoin() < CharLock::PRICE) {
    if (SoundManager::instance) Play(SoundManager::instance->sfxBack);
    return;
  }
  // Taken from the stored balance, so a second copy of the game cannot spend the same coins.
  Splash::AddCoin(-CharLock::PRICE);
  UnlockCharacter(ava->id);
  if (SoundManager::instance) Play(SoundManager::instance->sfxCoin);
  // The portrait keeps its own lock flag, and HoverCharacter decides by it whether to offer the
  // coin buttons, so it has to be cleared along with the saved unlock.
  ava->_isLock = false;
  ava->UpdateAva();
  if (MugShot* m = selectedMugshot.get()) m->UnlockChar();
  ShowCoinButtons(false);
  UpdateCoin();
}

void CharSelect::OnTryClick() {
  if (!isActive || !selectedAvatar || !selectedAvatar->_isLock) return;
  // The rewarded video goes here (AdManager::ShowRewardVideo with TryCharacter
  // as its completion); until then the try is granted at once.
  TryCharacter();
}

// Clears the portrait's lock without taking coins or calling UnlockCharacter, which is what sets a
// try apart from a purchase. The portrait is tested again here because the method can also be
// called without going through OnTryClick.
void CharSelect::TryCharacter() {
  MyAvatar* ava = selectedAvatar.get();
  if (!ava) return;
  ava->_isLock = false;
  ava->UpdateAva();
  ShowCoinButtons(false);
  if (MugShot* m = selectedMugshot.get()) m->UnlockChar();
}

}  // namespace tumbleberry
