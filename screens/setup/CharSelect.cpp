/*
 * Runs the choice of fighters: a pointer per seat moves over a grid of portraits, and all players
 * and bots must settle before the match starts. Start prepares the grid; Init, two seconds later,
 * ties the controllers in GameData's teams to the on-screen slots and hands out the bots. Update
 * then sends input to the pointer whose turn it is, and that pointer's state decides what a button
 * does. A human chooses first and then for the bots they own, with curBotIdx holding the turn.
 * AllSelected closes the screen once no choice is left open.
 */
#include "screens/setup/CharSelect.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "persist/CharLock.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "screens/setup/BgmSelect.h"
#include "screens/setup/BotLevel.h"
#include "screens/setup/SetupLook.h"
#include "screens/setup/TeamLayout.h"
#include "ui/CharPointer.h"
#include "ui/MugShot.h"
#include "ui/MyAvatar.h"
#include "ui/ScreenTransititon.h"
#include "ui/Tint.h"
#include "ui/UiAnimator.h"

namespace tumbleberry {
namespace {

bool Contains(const std::vector<engine::Ref<Controller>>& list, const Controller* c) {
  return std::any_of(list.begin(), list.end(), [c](const engine::Ref<Controller>& r) { return r.get() == c; });
}

engine::Text* TextOf(const engine::ObjectRef& o) { return o ? o->GetComponent<engine::Text>() : nullptr; }

}  // namespace

bool CharSelect::checkAvatarLock(int id) { return CharLock::checkAvatarLock(id); }
void CharSelect::UnlockCharacter(int id) { CharLock::UnlockCharacter(id); }

// Music is open for KORVANID from the start; for others it takes a win recorded in charWin.
// Without save data, or for an id outside that list, it counts as closed.
bool CharSelect::MusicOpen(int charId) {
  if (charId == KORVANID) return true;
  if (!SaveData::instance) return false;
  const auto& wins = SaveData::instance->data.charWin;
  return charId >= 0 && charId < static_cast<int>(wins.size()) && wins[static_cast<size_t>(charId)];
}

bool CharSelect::IsUnlocked(int charId) const {
  return std::find(unlockedCharIds.begin(), unlockedCharIds.end(), charId) != unlockedCharIds.end();
}

// Turns a teamId into an index: -1 is side 1 (yellow), anything else side 0 (purple). A null
// controller gives -1, so check for null before using the result on an array such as teamColors.
int CharSelect::SideOf(const Controller* con) {
  if (!con) return -1;
  return con->teamId == -1 ? 1 : 0;
}

// Slots alternate sides, purple on the even numbers: the second player of side 1 is 2 * 1 + 1 = 3.
// Init lays out its slots by the same sum. Gives -1 for a controller in neither team.
int CharSelect::SlotOf(const Controller* con) const {
  GameData* gd = GameData::instance;
  if (!gd || !con) return -1;
  for (int side = 0; side < 2; ++side) {
    const auto& list = gd->players[static_cast<size_t>(side)];
    for (size_t p = 0; p < list.size(); ++p)
      if (list[p].get() == con) return 2 * static_cast<int>(p) + side;
  }
  return -1;
}

CharPointer* CharSelect::PointerOf(const Controller* con) const { return con ? con->pointer.get() : nullptr; }

int CharSelect::TeamMark(const Controller* con) const { return SideOf(con) == 1 ? MyAvatar::ONYELLOW : MyAvatar::ONPURPLE; }

void CharSelect::Play(const std::string& clip) const {
  if (SoundManager::instance && !clip.empty()) SoundManager::instance->PlaySfx(clip);
}

void CharSelect::Awake() {
  Screen::Awake();
  activateDelay = 2.4f;
}

void CharSelect::Start() {
  GameData* gd = GameData::instance;
  bool arcade = gd && gd->isArcade;
  if (arcade) gd->InitControllers();
  if (gd) gd->controllerChange = false;
  // A pad plugged or pulled after the teams were made (on stage select, say)
  // took the old controllers with it: those seats must be chosen again.
  lostSeat = !arcade && gd && HasLostSeat(*gd);
  SoundManager* sm = SoundManager::instance;
  if (sm) sm->PlayBgm(sm->bgmCharSelect, false);
  unlockedCharIds = gd ? gd->unlockedCharIds : std::vector<int>{};
  if (!arcade && !Constant::EXPOMODE && !Constant::DEMOMODE && SaveData::instance) {
    const auto& wins = SaveData::instance->data.charWin;
    // all_of is true for an empty list, hence the separate check: having no records must not count
    // as having won with everyone. IsUnlocked then keeps KORVANID from being listed twice.
    bool all = !wins.empty() && std::all_of(wins.begin(), wins.end(), [](bool w) { return w; });
    if (all && !IsUnlocked(KORVANID)) unlockedCharIds.push_back(KORVANID);
  }
  korvanUnlocked = IsUnlocked(KORVANID);
  Invoke("SetStatsText", 2, [this] { SetStatsText(); }, engine::Clock::Real);
  for (int k = 0; k < AVATARCOUNT; ++k)
    if (MyAvatar* a = avatars[static_cast<size_t>(k)].get()) a->SetId(avatarOrder[static_cast<size_t>(k)], !IsUnlocked(avatarOrder[static_cast<size_t>(k)]));
  if (MyAvatar* korvan = avatars[12].get()) korvan->gameObject().SetActive(false);
  for (auto& s : slots) {
    for (const engine::ObjectRef* o : {&s.group, &s.botLevel, &s.bgm})
      if (*o) (*o)->SetActive(false);
    if (MugShot* m = s.mugShot ? s.mugShot->GetComponent<MugShot>() : nullptr)
      if (m->sr) m->sr->enabled = false;
  }
  ShowCoinButtons(false);
  ShowStats(nullptr, true);
  // Teams have to exist before Init runs, as it seats what it finds in gd->players. Arcade makes
  // its own single seat; two empty teams get a default line-up.
  if (arcade) InitArcade();
  else if (gd && gd->players[0].empty() && gd->players[1].empty()) StartWithoutTeams();
  Screen::Start();
  AnimateAvatars(1.2f);
  UpdateCoin();
  Invoke("Init", 2, [this] { Init(); }, engine::Clock::Real);
}

// A destroyed controller leaves its entry in the team list, but the Ref then reads null. Empty
// teams count as nothing lost.
bool CharSelect::HasLostSeat(const GameData& gd) {
  for (const auto& team : gd.players)
    if (std::any_of(team.begin(), team.end(), [](const engine::Ref<Controller>& r) { return !r.get(); })) return true;
  return false;
}

void CharSelect::StartWithoutTeams() {
  setup::LeadAgainstBots(nullptr, setup::TeamSizes(GameData::instance->versusType));
}

// Overwrites the versus settings and teams in GameData. Side 1 stays empty, so Init has a single
// seat to fill.
void CharSelect::InitArcade() {
  GameData* gd = GameData::instance;
  gd->versusType = GameData::ONEVONE;
  gd->maxScore = 2;
  gd->players = {};
  Controller* c = gd->CreateArcadeController();
  c->teamId = 1;
  c->playerNumber = 1;
  gd->players[0].emplace_back(c);
}

void CharSelect::Init() {
  GameData* gd = GameData::instance;
  if (!gd) return;
  for (auto& ref : gd->controllers)
    if (Controller* c = ref.get()) {
      // Controllers belong to GameData and can carry bots and turns from an earlier visit, so
      // these are dropped first. curBotIdx -1 means the human's own turn.
      c->ownedBots.clear();
      c->curBotIdx = -1;
      c->ChangeBGMLanguage();
    }
  if (Controller* a = gd->arcadePlayer.get()) {
    a->ownedBots.clear();
    a->curBotIdx = -1;
  }
  humans.clear();
  bots.clear();
  botsOwner = {};
  for (int side = 0; side < 2; ++side) {
    const auto& list = gd->players[static_cast<size_t>(side)];
    for (size_t p = 0; p < list.size() && p < 2; ++p) {
      Controller* con = list[p].get();
      if (!con) continue;
      Slot& slot = slots[2 * p + static_cast<size_t>(side)];
      if (slot.group) slot.group->SetActive(true);
      CharPointer* ptr = slot.pointer ? slot.pointer->GetComponent<CharPointer>() : nullptr;
      if (!ptr) continue;
      ptr->gameObject().SetActive(true);
      ptr->SetPlayerNumber(con->id == Controller::BOT ? 0 : con->playerNumber);
      ptr->textName = slot.textName;
      ptr->textControl = slot.textControl;
      ptr->textReady = slot.textReady;
      ptr->botLevel = slot.botLevel;
      ptr->bgm = slot.bgm;
      ptr->mugShot = slot.mugShot ? slot.mugShot->GetComponent<MugShot>() : nullptr;
      if (BotLevel* bl = slot.botLevel ? slot.botLevel->GetComponent<BotLevel>() : nullptr) bl->team = side == 0 ? 1 : -1;
      if (BgmSelect* bg = slot.bgm ? slot.bgm->GetComponent<BgmSelect>() : nullptr) bg->team = side == 0 ? 1 : -1;
      if (MugShot* m = ptr->mugShot.get())
        if (m->sr) m->sr->enabled = true;
      pointers[static_cast<size_t>(side)].emplace_back(ptr);
      con->pointer = ptr;
      con->isSliding = false;
      HoverCharacter(con, side == 0 ? 2 : 5, 0);
      if (con->id == Controller::BOT) {
        con->botLevel = 1;
        if (BotLevel* bl = slot.botLevel ? slot.botLevel->GetComponent<BotLevel>() : nullptr) bl->ShowLevel(1);
        // A bot waits at -1, no cell, and isn't given SELECTCHARACTER here; NextBotTurn does that
        // when its turn comes.
        HoverCharacter(con, -1, 0);
        bots.emplace_back(con);
        if (engine::Text* t = TextOf(slot.textControl)) t->text = "COM";
      } else {
        if (!gd->mainKey) gd->mainKey = con;
        ptr->SetState(CharPointer::SELECTCHARACTER);
        humans.emplace_back(con);
        if (engine::Text* t = TextOf(slot.textControl)) t->text = "P" + std::to_string(con->playerNumber);
      }
      con->ChangeBGMLanguage();
      resetBGM(con);
    }
  }
  if (!humans.empty()) {
    for (auto& ref : bots) {
      Controller* bot = ref.get();
      if (!bot) continue;
      bot->ChangeBGMLanguage();
      resetBGM(bot);
      // A bot is chosen for by the first human on its own team or, failing that, by the first
      // human of all. With one human against two bots, both go to that human.
      Controller* owner = humans[0].get();
      for (auto& h : humans)
        if (h && h->teamId == bot->teamId) {
          owner = h.get();
          break;
        }
      if (owner) owner->ownedBots.emplace_back(bot);
    }
  } else if (!gd->controllers.empty() && gd->controllers[0]) {
    // No human has a seat: the first controller owns all the bots, and with botsOwner set, Update
    // accepts input from any controller. The delayed call looks the owner up again in case it has
    // gone by then.
    botsOwner = gd->controllers[0];
    botsOwner->ownedBots = bots;
    Invoke("NextBotTurn", 0.1f, [this] { if (Controller* o = botsOwner.get()) NextBotTurn(o); }, engine::Clock::Real);
  }
}

void CharSelect::Update() {
  GameData* gd = GameData::instance;
  if (!gd) return;
  // Checked before isActive, so a lost seat also ends the screen while it is still opening.
  // isLeaving makes this happen once; arcade is exempt.
  if ((gd->controllerChange || lostSeat) && !gd->isArcade && !isEnding && !isLeaving) {
    // The teams were made of controllers that are gone: choose them again.
    isLeaving = true;
    Close("TeamSelect", 0.25f);
    return;
  }
  if (!isActive) return;
  SpawnStars();
  RandomTick();
  if (taps.Update()) return;
  if (gd->isArcade) {
    GetInputArcade();
  } else if (Controller* owner = botsOwner.get()) {
    GetInput(owner, true);
  } else {
    // The walk is over a copy of the team, so input that alters the list cannot upset it. isActive
    // is tested again each time, because one player's press may close the screen and the next must
    // not act on it.
    for (int side = 0; side < 2 && isActive; ++side)
      for (auto& ref : std::vector<engine::Ref<Controller>>(gd->players[static_cast<size_t>(side)]))
        if (Controller* c = ref.get(); c && isActive && Contains(humans, c)) GetInput(c, false);
  }
  if (isActive && engine::Input::Current().GetKeyDown(engine::Key::Escape)) Back();
}

void CharSelect::GetInput(Controller* human, bool anyCon) {
  if (!human) return;
  auto button = [&](const char* name) {
    return human->GetButtonDown(name) || (anyCon && Controller::AnyControlButtonDown(name));
  };
  auto axis = [&](const char* name, int dir) {
    return human->IsAxisDown(name, dir) || (anyCon && Controller::AnyControlAxisDown(name, dir));
  };
  bool confirm = button(Controller::CONFIRM);
  bool back = button(Controller::BACK);
  int owned = static_cast<int>(human->ownedBots.size());
  if (human->curBotIdx >= owned) {
    if (back) PrevBotTurn(human);
    return;
  }
  // Input goes to the human while curBotIdx is -1, and otherwise to the owned bot it names. Turns
  // are still passed through human, which holds ownedBots and curBotIdx.
  Controller* con = human->curBotIdx < 0 ? human : human->ownedBots[static_cast<size_t>(human->curBotIdx)].get();
  CharPointer* p = PointerOf(con);
  if (!p) return;
  // The state as it was before the press; the chain below acts on it once. The switch further down
  // reads p->state afresh, so a direction in the same frame belongs to the state just entered.
  int s = p->state;
  bool demo = Constant::EXPOMODE || Constant::DEMOMODE;
  if (s == CharPointer::SELECTCHARACTER && confirm) {
    SelectCharacter(con);
  } else if (s == CharPointer::SELECTCHARACTER && back) {
    PrevBotTurn(human);
  } else if (s == CharPointer::SELECTMUSIC && demo) {
    con->selectedBGMType = con->BgmType[0];
    ConfirmMusic(con, false);
    NextBotTurn(human);
  } else if (s == CharPointer::SELECTMUSIC && confirm) {
    ConfirmMusic(con, true);
    NextBotTurn(human);
  } else if (s == CharPointer::SELECTMUSIC && back) {
    DeselectMusic(con);
  } else if (s == CharPointer::ADJUSTBOTLEVEL && confirm) {
    ConfirmLevel(con);
  } else if ((s == CharPointer::ADJUSTBOTLEVEL || s == CharPointer::ALLSELECTED) && back) {
    DeselectCharacter(con);
  } else if (s == CharPointer::SELECTMUSIC && !MusicOpen(con->charId)) {
    p->SetState(CharPointer::ALLSELECTED);
    con->selectedBGMType = con->BgmType[0];
    ConfirmMusic(con, false);
    NextBotTurn(human);
    AllSelected();
  }
  // Buttons above work during a slide; directions wait until it ends.
  if (!isActive || con->isSliding) return;
  switch (p->state) {
    case CharPointer::ADJUSTBOTLEVEL:
      if (axis(Controller::HORIZONTAL, Controller::LEFT)) ChangeBotLevel(con, LEFT);
      else if (axis(Controller::HORIZONTAL, Controller::RIGHT)) ChangeBotLevel(con, RIGHT);
      break;
    case CharPointer::SELECTCHARACTER:
      if (axis(Controller::HORIZONTAL, Controller::LEFT)) MovePointer(con, LEFT);
      else if (axis(Controller::HORIZONTAL, Controller::RIGHT)) MovePointer(con, RIGHT);
      else if (axis(Controller::VERTICAL, Controller::UP)) MovePointer(con, UP);
      else if (axis(Controller::VERTICAL, Controller::DOWN)) MovePointer(con, DOWN);
      break;
    case CharPointer::SELECTMUSIC:
      if (axis(Controller::HORIZONTAL, Controller::LEFT) || axis(Controller::HORIZONTAL, Controller::RIGHT))
        ChangeBgmType(con);
      break;
    default:
      break;
  }
}

// Any controller may steer the single arcade player. There are no bot or music steps, since
// SelectCharacter sends arcade straight to ALLSELECTED, so input past SELECTCHARACTER is ignored.
void CharSelect::GetInputArcade() {
  GameData* gd = GameData::instance;
  Controller* con = gd ? gd->arcadePlayer.get() : nullptr;
  CharPointer* p = PointerOf(con);
  if (!p) return;
  if (p->state == CharPointer::SELECTCHARACTER) {
    if (Controller::AnyControlButtonDown(Controller::CONFIRM)) SelectCharacter(con);
    else if (Controller::AnyControlButtonDown(Controller::BACK)) Back();
  }
  if (!isActive || con->isSliding || p->state != CharPointer::SELECTCHARACTER) return;
  if (Controller::AnyControlAxisDown(Controller::HORIZONTAL, Controller::LEFT)) MovePointer(con, LEFT);
  else if (Controller::AnyControlAxisDown(Controller::HORIZONTAL, Controller::RIGHT)) MovePointer(con, RIGHT);
  else if (Controller::AnyControlAxisDown(Controller::VERTICAL, Controller::UP)) MovePointer(con, UP);
  else if (Controller::AnyControlAxisDown(Controller::VERTICAL, Controller::DOWN)) MovePointer(con, DOWN);
}

// Walks the grid by table: cells 0 to 6 form the top row and 7 to 11 the bottom one, with 12 below
// 0 and between 11 and 7. Sideways moves wrap round a row. Cells 3 and 9 have no up or down. A
// target of -1 leaves the pointer where it is.
void CharSelect::MovePointer(Controller* con, int dir) {
  CharPointer* p = PointerOf(con);
  if (!p) return;
  int a = p->avaIdx;
  // Where a move towards cell 12 ends. While that cell is closed the step goes past it: left from
  // 7 gives 11, right from 11 gives 7, and down from 0 gives 7.
  int K = korvanUnlocked ? 12 : (dir == LEFT ? 11 : 7);
  int target = -1;
  switch (a) {
    case 0: target = dir == DOWN ? K : dir == LEFT ? 6 : dir == RIGHT ? 1 : -1; break;
    case 1:
    case 2:
    case 4:
    case 5: target = dir == DOWN ? a + 6 : dir == LEFT ? a - 1 : dir == RIGHT ? a + 1 : -1; break;
    case 3: target = dir == LEFT ? 2 : dir == RIGHT ? 4 : -1; break;
    case 6: target = dir == DOWN ? 11 : dir == LEFT ? 5 : dir == RIGHT ? 0 : -1; break;
    case 7: target = dir == UP ? 1 : dir == LEFT ? K : dir == RIGHT ? 8 : -1; break;
    case 8:
    case 10: target = dir == UP ? a - 6 : dir == LEFT ? a - 1 : dir == RIGHT ? a + 1 : -1; break;
    case 9: target = dir == LEFT ? 8 : dir == RIGHT ? 10 : -1; break;
    case 11: target = dir == UP ? 5 : dir == LEFT ? 10 : dir == RIGHT ? K : -1; break;
    case 12: target = dir == UP ? 0 : dir == LEFT ? 11 : dir == RIGHT ? 7 : -1; break;
    default: break;
  }
  if (target >= 0) HoverCharacter(con, target, 0.16f);
}

void CharSelect::StopSliding(Controller* con) {
  if (con) con->isSliding = false;
}

// Takes the fighter under the pointer. A locked portrait, or one already held by the same team, is
// refused; the other team may hold the same fighter. What follows depends on who chooses: a bot
// goes on to its level, an arcade player is done, and others choose music if it is open.
void CharSelect::SelectCharacter(Controller* con) {
  CharPointer* p = PointerOf(con);
  if (!p || p->avaIdx < 0) return;
  int id = avatarOrder[static_cast<size_t>(p->avaIdx)];
  if (!IsUnlocked(id)) return;
  int mark = TeamMark(con);
  auto takenByTeam = [&](const MyAvatar* a) { return a->state == mark || a->state == MyAvatar::ONPURPLEYELLOW; };
  if (id == RANDOMID) {
    ColorTexts(p, teamColors[SideOf(con)]);
    // Random is settled here and now: cells that are open and not held by this team are collected
    // by grid index, the random cell itself left out, and one is drawn.
    std::vector<int> free;
    for (int k = 0; k < AVATARCOUNT; ++k) {
      const MyAvatar* a = avatars[static_cast<size_t>(k)].get();
      if (a && a->id != RANDOMID && IsUnlocked(a->id) && !a->_isLock && !takenByTeam(a)) free.push_back(k);
    }
    if (free.empty()) return;
    HoverCharacter(con, free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size()) - 1))], 0);
    id = avatarOrder[static_cast<size_t>(p->avaIdx)];
  }
  MyAvatar* ava = avatars[static_cast<size_t>(p->avaIdx)].get();
  if (!ava || takenByTeam(ava)) return;
  // While the try and unlock buttons stand in for it, confirm does not take
  // a fighter that has not been paid for.
  if (ava->_isLock) return;
  SoundManager* sm = SoundManager::instance;
  if (sm) {
    sm->PlaySfx(sm->sfxReady);
    if (id >= 0 && id < static_cast<int>(sm->sfxChar.size())) sm->PlayDelayedSfx(sm->sfxChar[static_cast<size_t>(id)], 0.2f);
  }
  ColorTexts(p, teamColors[SideOf(con)]);
  GameData* gd = GameData::instance;
  bool arcade = gd && gd->isArcade;
  if (con->id == Controller::BOT) {
    // The owner sets the level next; the touch player confirms it on the level widget.
    p->SetState(CharPointer::ADJUSTBOTLEVEL);
    ShowBotLevel(con);
  } else if (arcade) {
    ShowReady(p, true);
    p->SetState(CharPointer::ALLSELECTED);
    AllSelected();
  } else if (MusicOpen(id)) {
    ShowBgmSelect(con);
    p->SetState(CharPointer::SELECTMUSIC);
  } else {
    // No music to choose: the first style is set, the first owned bot gets its turn, and then the
    // seat is marked done. AllSelected comes last, as it counts this pointer's state.
    con->selectedBGMType = con->BgmType[0];
    ConfirmMusic(con, false);
    NextBotTurn(con);
    ShowReady(p, true);
    p->SetState(CharPointer::ALLSELECTED);
    AllSelected();
  }
  // A portrait held by both teams has a state of its own: purple taking one that yellow holds
  // turns ONYELLOW into ONPURPLEYELLOW. Unmark reverses this and leaves ONYELLOW.
  int other = mark == MyAvatar::ONPURPLE ? MyAvatar::ONYELLOW : MyAvatar::ONPURPLE;
  ava->SetState(ava->state == other ? MyAvatar::ONPURPLEYELLOW : mark);
  ava->SetHover(0);
}

void CharSelect::Unmark(Controller* con) {
  CharPointer* p = PointerOf(con);
  MyAvatar* ava = p && p->avaIdx >= 0 ? avatars[static_cast<size_t>(p->avaIdx)].get() : nullptr;
  if (!ava) return;
  int mark = TeamMark(con);
  int other = mark == MyAvatar::ONPURPLE ? MyAvatar::ONYELLOW : MyAvatar::ONPURPLE;
  if (ava->state == MyAvatar::ONPURPLEYELLOW) ava->SetState(other);
  else if (ava->state == mark) ava->SetState(MyAvatar::OFF);
  // The pointer is still on it: keep its hover look.
  ava->SetHover(0);
}

void CharSelect::DeselectCharacter(Controller* con) {
  CharPointer* p = PointerOf(con);
  if (!p) return;
  if (SoundManager::instance) Play(SoundManager::instance->sfxBack);
  p->SetState(CharPointer::SELECTCHARACTER);
  ColorTexts(p, white);
  ShowReady(p, false);
  if (con->charId == RANDOMID) return;
  if (BotLevel* bl = p->botLevel ? p->botLevel->GetComponent<BotLevel>() : nullptr) bl->SetReady(false);
  HideBotLevel(con);
  resetBGM(con);
  Unmark(con);
}

void CharSelect::NextBotTurn(Controller* human) {
  // Does nothing once the last bot has had its turn or when there are none, so callers need not
  // check. With two bots curBotIdx goes -1, 0, 1 and stays there.
  if (!human || human->curBotIdx + 1 >= static_cast<int>(human->ownedBots.size())) return;
  ++human->curBotIdx;
  Controller* bot = human->ownedBots[static_cast<size_t>(human->curBotIdx)].get();
  CharPointer* p = PointerOf(bot);
  if (!p) return;
  p->SetState(CharPointer::SELECTCHARACTER);
  HoverCharacter(bot, p->avaIdx >= 0 ? p->avaIdx : (SideOf(bot) == 0 ? 2 : 5), 0.4f);
}

// Steps back to whoever chose before and reopens that choice. A human can step back to -1, their
// own turn; a botsOwner has no seat, so 0 is the floor. At the floor, back leaves the screen.
void CharSelect::PrevBotTurn(Controller* human) {
  if (!human) return;
  bool owner = static_cast<bool>(botsOwner);
  if ((!owner && human->curBotIdx < 0) || (owner && human->curBotIdx <= 0)) {
    Back();
    return;
  }
  Controller* bot = human->ownedBots[static_cast<size_t>(human->curBotIdx)].get();
  if (CharPointer* p = PointerOf(bot)) p->SetState(CharPointer::CANTSELECT);
  HoverCharacter(bot, -1, 0.16f);
  --human->curBotIdx;
  Controller* now = human->curBotIdx < 0 ? human : human->ownedBots[static_cast<size_t>(human->curBotIdx)].get();
  CharPointer* p = PointerOf(now);
  if (!p) return;
  HoverCharacter(now, p->avaIdx, 0.4f);
  DeselectCharacter(now);
}

void CharSelect::AllSelected() {
  // An empty list counts as done, so a match without bots, or without humans, can still start. A
  // missing pointer counts as not done. Bots still waiting for a turn hold the screen open.
  auto done = [](const std::vector<engine::Ref<Controller>>& list) {
    return std::all_of(list.begin(), list.end(), [](const engine::Ref<Controller>& r) {
      const CharPointer* p = r ? r->pointer.get() : nullptr;
      return p && p->state == CharPointer::ALLSELECTED;
    });
  };
  if (done(humans) && done(bots)) EndSelecting();
}

void CharSelect::EndSelecting() {
  // If AllSelected gets here again, the ending still runs once; isEnding also stops Update from
  // turning back to team select.
  if (isEnding) return;
  isEnding = true;
  isActive = false;
  GameData* gd = GameData::instance;
  std::string scene = "Gameplay";
  if (gd && gd->isArcade) {
    gd->arcadeCurStage = -1;
    scene = "ArcadeEnemy";
  } else {
    Controller::StartVibrationAll("Versus", 1);
    SoundManager* sm = SoundManager::instance;
    if (sm) {
      sm->PlaySfx(sm->sfxVersus);
      sm->FadeOutBgm(2.6f);
    }
    if (engine::GameObject* vs = vfxVs.get()) {
      vs->SetActive(true);
      if (auto* anim = vs->GetComponent<UiAnimator>()) anim->Play("play");
    }
    if (gd) gd->curRound = 1;
  }
  Close(scene, 1.4f);
}

void CharSelect::Back() {
  if (!isActive) return;
  if (SoundManager::instance) Play(SoundManager::instance->sfxBack);
  isActive = false;
  GameData* gd = GameData::instance;
  Close(gd && gd->isArcade ? "MainMenu" : "StageSelect", 0.2f);
}

void CharSelect::Close(const std::string& scene, float delay) {
  isActive = false;
  // A close can come before the screen has opened, from Update's lost-seat check, and the pending
  // Activate would then switch input back on in mid-transition.
  CancelInvoke("Activate");
  bool howTo = scene == "Gameplay" && (Constant::EXPOMODE || Constant::DEMOMODE);
  if (ScreenTransititon::instance)
    ScreenTransititon::instance->Close(scene, delay, howTo ? ScreenTransititon::HOWTO : ScreenTransititon::NORMAL);
}

void CharSelect::RandomTick() {
  if (randomCounter > 0) {
    // Counts in real time, giving a new draw every 0.04 seconds or so, about 25 a second at most.
    randomCounter -= engine::Time::unscaledDeltaTime();
    return;
  }
  if (!randomCons.empty() && SoundManager::instance) Play(SoundManager::instance->sfxHover);
  randomCounter = 0.04f;
  int n = static_cast<int>(unlockedCharIds.size());
  if (n < 2) return;
  TextData* td = TextData::instance;
  for (auto& ref : randomCons) {
    Controller* con = ref.get();
    CharPointer* p = PointerOf(con);
    if (!p) continue;
    engine::Text* name = TextOf(p->textName);
    int id = unlockedCharIds[static_cast<size_t>(engine::Random::Range(1, n - 1))];
    auto nameOf = [td](int i) {
      return td && i >= 0 && i < static_cast<int>(td->charData.character.size())
                 ? td->charData.character[static_cast<size_t>(i)].name
                 : std::string();
    };
    // A few more draws so the name visibly changes; a list of one fighter cannot.
    for (int tries = 0; tries < 8 && name && nameOf(id) == name->text; ++tries)
      id = unlockedCharIds[static_cast<size_t>(engine::Random::Range(1, n - 1))];
    // Mugshot sprites come in pairs by side: id 3 on yellow is 2 * 3 + 1 = 7.
    if (MugShot* m = p->mugShot.get()) m->SetSprite(2 * id + SideOf(con));
    SetName(p, nameOf(id));
  }
}

// Finds whom a tap acts for: the arcade player, or the first human on side 0, swapped for the
// owned bot whose turn it is. The search runs once and its outcome is kept, even when it finds
// nobody; callers then get null.
Controller* CharSelect::GetPlayerController() {
  GameData* gd = GameData::instance;
  if (!gd) return nullptr;
  if (!pControllerFound) {
    pControllerFound = true;
    if (gd->isArcade) {
      pController = gd->arcadePlayer;
    } else {
      for (auto& ref : gd->players[0])
        if (ref && ref->id != Controller::BOT) {
          pController = ref;
          break;
        }
    }
  }
  Controller* c = pController.get();
  if (!c) return nullptr;
  if (c->curBotIdx < 0) return c;
  if (c->curBotIdx >= static_cast<int>(c->ownedBots.size())) return nullptr;
  return c->ownedBots[static_cast<size_t>(c->curBotIdx)].get();
}

void CharSelect::OnAvatarClick(int index) {
  if (!isActive) return;
  Controller* c = GetPlayerController();
  CharPointer* p = PointerOf(c);
  if (!p || p->state != CharPointer::SELECTCHARACTER) return;
  // A second tap on the portrait under the pointer takes it.
  if (p->avaIdx == index) {
    SelectCharacter(c);
    return;
  }
  HoverCharacter(c, index, 0.16f);
}

void CharSelect::ConfirmClick() {
  if (!isActive) return;
  Controller* con = GetPlayerController();
  CharPointer* p = PointerOf(con);
  if (!p) return;
  switch (p->state) {
    case CharPointer::SELECTCHARACTER: SelectCharacter(con); break;
    case CharPointer::ADJUSTBOTLEVEL: ConfirmLevel(con); break;
    case CharPointer::SELECTMUSIC:
      ConfirmMusic(con, true);
      // The turn passes on as it does for a confirm from a controller.
      if (Controller* owner = pController.get()) NextBotTurn(owner);
      break;
    default: break;
  }
}

void CharSelect::OnBackClick() {
  if (!isActive) return;
  GameData* gd = GameData::instance;
  Controller* con = GetPlayerController();
  Controller* owner = pController.get();
  CharPointer* p = PointerOf(con);
  // With no one to act for, or in arcade before a choice, the tap just leaves. Otherwise it undoes
  // the current step, and a turn goes back through owner rather than con, which may be a bot.
  if (!p || !owner || (gd && gd->isArcade && p->state == CharPointer::SELECTCHARACTER)) {
    Back();
    return;
  }
  switch (p->state) {
    case CharPointer::SELECTCHARACTER: PrevBotTurn(owner); break;
    case CharPointer::SELECTMUSIC: DeselectMusic(con); break;
    // Covers a level being set and a finished choice: both reopen the fighter.
    default: DeselectCharacter(con); break;
  }
}

}  // namespace tumbleberry
