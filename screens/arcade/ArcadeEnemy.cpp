/*
 * Runs the screen between arcade fights, from ladder to match. Start calls Init, which reads or
 * draws the ladder kept in GameData, dresses the portraits and sets up the fight, and then queues
 * the intro. From there timers carry control: ShowChar brings in the player, AnimateAvatars the
 * portraits, ShowEnemy the reveal effect, and UncoverEnemy the opponent before it closes the
 * screen towards "Gameplay". BuildArcadeEnemy makes the objects and fills the refs these steps
 * use. Most steps skip an empty ref, so a missing picture doesn't stop the chain.
 */
#include "screens/arcade/ArcadeEnemy.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "persist/TextData.h"
#include "presentation/background/Background.h"
#include "screens/arcade/ArcadeArt.h"
#include "screens/setup/SetupLook.h"
#include "ui/MugShot.h"
#include "ui/MyAvatar.h"
#include "ui/Picture.h"
#include "ui/UiAnimator.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

constexpr float kUnit = 40;  // canvas pixels of one world unit
constexpr float kSlide = 0.14f;
constexpr float kLadderY = -385;
// The rail's seats: 4-unit portraits in 4.4-unit sockets, 5.6 units apart.
constexpr float kPortraitSize = 4 * kUnit;
// 5.6 units are 224 canvas pixels from one portrait's centre to the next.
constexpr float kPortraitSpacing = 5.6f * kUnit;

void PlaySfx(const std::string& clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(clip);
}

// An id without an art name gives an empty clip name, which is still handed to PlaySfx.
std::string VoiceOf(int charId) {
  std::string key = FighterArtName(charId);
  return key.empty() ? "" : "sounds/voice/select " + key;
}

// The pointer leads into TextData's own table, so use it at once and don't keep it. Null means
// there is no text data or the id is outside the table; callers then leave the label as it was.
const CharName* NameOf(int charId) {
  TextData* td = TextData::instance;
  if (!td || charId < 0 || charId >= static_cast<int>(td->charData.character.size())) return nullptr;
  return &td->charData.character[static_cast<size_t>(charId)];
}

// Does nothing for an empty ref or an object without a Text, so callers may pass labels that were
// not built.
void SetText(engine::ObjectRef& o, const std::string& s) {
  if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->text = s;
}

// The arcade player's fighter (the first purple one when there is no arcade controller).
int PlayerId() {
  GameData* gd = GameData::instance;
  Controller* player = gd ? gd->arcadePlayer.get() : nullptr;
  if (!player && gd && !gd->players[0].empty()) player = gd->players[0][0].get();
  return player ? player->charId : 0;
}

// Centres the row on x = 0. With 8 stages, portrait 0 sits at -3.5 * 224 = -784 and portrait 7 at
// 784.
float PortraitX(int i) { return (static_cast<float>(i) - (ArcadeEnemy::STAGES - 1) / 2.f) * kPortraitSpacing; }

}  // namespace

// Must run before anything reads curStage_ or the fight settings. The roles are set first because
// BuildLadder places its opponents by them. Without game data it stops after the roles, and
// curStage_ keeps its 0.
void ArcadeEnemy::Init() {
  // The screen builds one portrait per stage of the tables.
  const int n = STAGES;
  // Counted from the end: with 8 stages the double fight is 5, the rival 6 and KORVAN 7.
  levelDouble = n - 3;
  levelRival = n - 2;
  levelKorvan = n - 1;
  GameData* gd = GameData::instance;
  if (!gd) return;
  // A negative stage is the mark StartArcadeRun leaves for a new run. A ladder of the wrong length
  // is redrawn too, since the loop below indexes it by portrait.
  if (gd->arcadeCurStage < 0 || static_cast<int>(gd->arcadeEnemies.size()) != n) BuildLadder(PlayerId());
  // A stage past the end stays on KORVAN's. The clamped value is written back so that the game
  // data and this screen agree on the stage.
  curStage_ = std::clamp(gd->arcadeCurStage, 0, n - 1);
  gd->arcadeCurStage = curStage_;
  for (int i = 0; i < static_cast<int>(avatars.size()); ++i) {
    MyAvatar* p = avatars[static_cast<size_t>(i)].get();
    if (!p) continue;
    int id = gd->arcadeEnemies[static_cast<size_t>(i)];
    int state = i == curStage_ ? MyAvatar::ONYELLOW : MyAvatar::OFF;
    if (i == levelDouble) {
      p->SetDualId(id, gd->arcadeEnemyId2, state);
      p->SetState(state);
      // A negative id would become a huge index here and fail the bound check, leaving the corner
      // picture alone.
      size_t second = static_cast<size_t>(gd->arcadeEnemyId2);
      if (second < p->listAvatars.size()) SetPicture(secondFace.get(), p->listAvatars[second]);
      // The second face has no cover of its own, so it stays hidden until its stage is won or
      // UncoverEnemy turns it on.
      if (secondFace) secondFace->SetActive(i < curStage_);
    } else {
      p->SetId(id, false);
      p->SetState(state);
    }
    // At stage 3, portraits 0 to 2 are open and 3 to 7 covered. The current one stays covered too,
    // until UncoverEnemy opens it.
    p->SetCover(i >= curStage_);
  }
  SetUpFight(curStage_);
  // KORVAN's seat holds his large picture, the boss card, under its cover.
  if (levelKorvan < static_cast<int>(avatars.size()))
    if (MyAvatar* p = avatars[static_cast<size_t>(levelKorvan)].get(); p && p->spriteKorvanBig.size() > 1)
      SetPicture(p->sr.get(), p->spriteKorvanBig[1]);
}

// Fills one entry per stage, in stage order, and starts the run at stage 0. GameData must exist
// and levelKorvan must be set, as it gives the ladder's length. Changing the order or number of
// the draws changes which ladder a given random state yields.
void ArcadeEnemy::BuildLadder(int player) {
  GameData* gd = GameData::instance;
  int n = levelKorvan + 1;
  gd->arcadeCurStage = 0;
  gd->arcadeEnemies.clear();
  // -1 stands for no rival entry; the filter below then removes nobody on that account.
  int rival = player >= 0 && player < static_cast<int>(gd->charRival.size())
                  ? gd->charRival[static_cast<size_t>(player)] : -1;
  // The player, the rival and KORVAN stay out of the pool: the last two have stages of their own,
  // and nobody should meet their own fighter by a draw.
  std::vector<int> pool;
  for (const auto& entry : GameData::CharTable()) {
    int id = entry.second;
    if (id != KORVAN && id != 99 && id != player && id != rival) pool.push_back(id);
  }
  // Draws without putting back, so no fighter comes up twice while the pool lasts. An eight-stage
  // ladder takes six draws: one each for stages 0, 1, 3 and 4, and two for the double fight. An
  // empty pool gives id 0.
  auto draw = [&pool] {
    if (pool.empty()) return 0;
    int k = engine::Random::Range(0, static_cast<int>(pool.size()) - 1);
    int id = pool[static_cast<size_t>(k)];
    pool.erase(pool.begin() + k);
    return id;
  };
  for (int i = 0; i < n; ++i) {
    int id;
    if (i == levelKorvan) {
      id = KORVAN;
    } else if (i == levelRival) {
      id = rival;
    } else if (i == levelDouble) {
      id = draw();
      // The second opponent is kept beside the ladder, which holds one id per stage, so that later
      // visits find the same pair.
      gd->arcadeEnemyId2 = draw();
    } else if (i == levelMiniGame) {
      id = MyAvatar::BONUSID;
    } else {
      id = draw();
    }
    gd->arcadeEnemies.push_back(id);
  }
}

// Writes the rules, the yellow team and the arena of stage c into the game data, where the match
// finds them. It needs the ladder built, since c indexes it directly. Stage 5 gives mode 0, two
// wins and two level 1 opponents; stage 2 gives the bonus mode, a score of 1 and no opponent.
void ArcadeEnemy::SetUpFight(int c) {
  GameData* gd = GameData::instance;
  size_t s = static_cast<size_t>(c);
  int mode = s < modes.size() ? modes[s] : 0;
  int enemy = gd->arcadeEnemies[s];
  gd->maxScore = 1;
  gd->gameMode = mode;
  gd->curRound = 1;
  // The last fight's computer players are done with; the ladder would
  // otherwise pile up a pair of them per stage.
  gd->players[1].clear();
  gd->ClearBots();
  // The yellow side is team -1, against 1 for the player. The order of calls is the order in the
  // team, so the ladder's opponent comes first and the second one after it.
  auto bot = [gd](int charId, int level) {
    Controller* b = gd->CreateBotController();
    b->teamId = -1;
    b->charId = charId;
    b->botLevel = level;
    gd->players[1].emplace_back(b);
  };
  if (mode != MINIGAME) {
    gd->maxScore = 2;
    bot(enemy, s < levels_Normal.size() ? levels_Normal[s] : 1);
  }
  if (c == levelDouble) {
    gd->versusType = GameData::ONEVTWO;
    bot(gd->arcadeEnemyId2, enemy2level);
  } else {
    if (c < static_cast<int>(avatars.size()))
      if (MyAvatar* p = avatars[s].get()) p->SetState(MyAvatar::ONYELLOW);
    gd->versusType = GameData::ONEVONE;
  }
  TextData* td = TextData::instance;
  const std::vector<std::string> none;
  // The bonus stage has no opponent to take a planet from, so it keeps the background that is
  // already set, or EARTH when there is none. Its name is shown all the same.
  int bg = Background::instance ? Background::instance->id : Background::EARTH;
  if (mode == MINIGAME) {
    SetText(textMode, td ? td->data.bonusStage : "");
  } else {
    if (enemy >= 0 && enemy < static_cast<int>(gd->data.characters.size())) {
      // An opponent whose planet is not in the dictionary leaves bg at the current background.
      auto it = gd->planetDict.find(gd->data.characters[static_cast<size_t>(enemy)].planet);
      if (it != gd->planetDict.end()) bg = it->second;
    }
    if (Background::instance) Background::instance->SetId(bg);
    SetText(textMode, setup::Entry(td ? td->data.mode : none, static_cast<size_t>(std::max(mode, 0))));
  }
  SetText(planetName, setup::Entry(td ? td->data.stage : none, static_cast<size_t>(std::max(bg, 0))));
  // Both labels stay active but transparent; UncoverEnemy fades them in with the opponent, so the
  // arena isn't given away early.
  setup::SetAlpha(planetName.get(), 0);
  setup::SetAlpha(textMode.get(), 0);
}

// Sets up the fight, then puts everything at its starting place and queues the intro. All these
// tweens and timers run on the real clock, which keeps their delays in step with each other. With
// eight portraits the player appears at 1.4 s, the reveal starts at 3 s and the opponent shows at
// 3.3 s.
void ArcadeEnemy::Start() {
  Init();
  Screen::Start();
  SoundManager* sm = SoundManager::instance;
  if (sm) {
    sm->FadeOutBgm(1);
    sm->PlaySfx(sm->nextOpponent);
  }
  auto& tweens = gameObject().runtime().tweens();
  auto real = [](engine::Tween t) { t.SetClock(engine::Clock::Real); };
  if (engine::GameObject* title = labelOpponent.get()) {
    // The resting height is read before the plate is lifted to 680, so the layout in
    // BuildArcadeEnemy alone decides where it lands.
    float y = title->transform().localPosition.y;
    title->transform().localPosition.y = 17 * kUnit;
    real(tweens.LocalMoveY(title, y, 0.4f).SetEase(engine::Ease::OutBack).SetDelay(1));
  }
  // Takes the object's present x as the goal and moves it to `from` at once, so it waits there
  // during the delay. Calling it twice on one object would take the first call's start as the
  // goal.
  auto flyIn = [&](engine::ObjectRef& o, float from, float duration, float delay) {
    engine::GameObject* g = o.get();
    if (!g) return;
    float x = g->transform().localPosition.x;
    g->transform().localPosition.x = from;
    real(tweens.LocalMoveX(g, x, duration).SetEase(engine::Ease::OutQuad).SetDelay(delay));
  };
  flyIn(nets[0], -35 * kUnit, 0.4f, 1.2f);
  flyIn(nets[1], 35 * kUnit, 0.4f, 1.2f);
  flyIn(blackLines[0], -35 * kUnit, 0.6f, 1.4f);
  flyIn(blackLines[1], 35 * kUnit, 0.6f, 1.4f);
  // SlideIn switches these on again one by one. What a stage doesn't use stays hidden: the bonus
  // stage shows no opponent's mug shot, and the double fight no ultra name for the opponents.
  for (auto& m : mugShot)
    if (m) m->gameObject().SetActive(false);
  for (auto* list : {&textName, &textUltra})
    for (auto& t : *list)
      if (t) t->SetActive(false);
  if (vfxVs) vfxVs->SetActive(false);
  AnimateAvatars(1.2f);
  Invoke("ShowChar", 1.4f, [this] { ShowChar(); }, engine::Clock::Real);
  // At 1 s the names are still hidden, so the change of font and size is not seen; the first of
  // them slides in at 1.4 s.
  Invoke("InitTextComponent", 1, [this] { InitTextComponent(); }, engine::Clock::Real);
}

// Sends the portraits in from the left, 0.1 s apart, and queues ShowEnemy one second after the
// last has set off. With a delay of 1.2 and eight portraits, KORVAN's starts at 1.3 s, stage 0's
// at 2 s, and ShowEnemy runs at 3 s.
void ArcadeEnemy::AnimateAvatars(float delay) {
  if (SoundManager* sm = SoundManager::instance)
    if (sm->sfxVoice.size() > 7) {
      // Copied into the callback, which then doesn't depend on the sound manager's list when it
      // fires.
      std::string voice = sm->sfxVoice[7];
      Invoke("VoiceLadder", 0.8f, [voice] { PlaySfx(voice); }, engine::Clock::Real);
    }
  auto& tweens = gameObject().runtime().tweens();
  int n = static_cast<int>(avatars.size());
  float first = delay;
  for (int k = 0; k < n; ++k) {
    int i = n - 1 - k;  // the last portrait comes first
    MyAvatar* p = avatars[static_cast<size_t>(i)].get();
    if (!p) continue;
    engine::GameObject* o = &p->gameObject();
    float x = PortraitX(i);
    o->transform().localPosition.x = -30 * kUnit;
    first = delay + 0.1f * static_cast<float>(k + 1);
    tweens.LocalMoveX(o, x, 0.4f).SetEase(engine::Ease::OutQuad).SetDelay(first).SetClock(engine::Clock::Real);
  }
  Invoke("ShowEnemy", first + 1, [this] { ShowEnemy(); }, engine::Clock::Real);
}

// Run it once per screen: the size is multiplied in place, so a second call would scale the names
// again.
void ArcadeEnemy::InitTextComponent() {
  TextData* td = TextData::instance;
  if (!td) return;
  // 200 is the base that turns the result into a factor. A result of 130 gives 0.65, and a name of
  // size 84 becomes 54.6.
  float big = static_cast<float>(td->CustomTxtSize(200, 130, 130, 150, 170)) / 200.f;
  for (engine::ObjectRef* o : {&textName[0], &textName[1], &textName[3], &planetName})
    if (auto* t = *o ? (*o)->GetComponent<engine::Text>() : nullptr) {
      t->font = td->currentFont;
      t->fontSize *= big;
      t->outlineSize = static_cast<float>(td->GetBigTextOutlineSize());
    }
  float outline = static_cast<float>(td->CustomTxtSize(10, 3, 3, 5, 7)) / 2.f;
  // BuildArcadeEnemy makes no ultra name for index 3, so that ref is empty and is passed over.
  for (engine::ObjectRef* o : {&textUltra[0], &textUltra[1], &textUltra[3], &textMode})
    if (auto* t = *o ? (*o)->GetComponent<engine::Text>() : nullptr) {
      t->font = td->currentStoryFont;
      t->outlineSize = outline;
    }
}

// Switches the object on and slides it to its resting x from three times that distance, so it
// enters from its own side: a name resting at -560 starts at -1680. An object at x = 0 would not
// move. The resting x is read from the object, so don't call this again while a slide is under
// way.
void ArcadeEnemy::SlideIn(engine::ObjectRef& o, float delay) {
  engine::GameObject* g = o.get();
  if (!g) return;
  g->SetActive(true);
  float x = g->transform().localPosition.x;
  g->transform().localPosition.x = 3 * x;
  gameObject().runtime().tweens().LocalMoveX(g, x, kSlide).SetEase(engine::Ease::OutQuad).SetDelay(delay)
      .SetClock(engine::Clock::Real);
}

// The player on the purple side, the opponents on the yellow side.
void ArcadeEnemy::ShowMugShot(int idx, int charId, float delay) {
  MugShot* m = mugShot[static_cast<size_t>(idx)].get();
  if (!m) return;
  // The pictures come in pairs, purple then yellow: fighter 3 uses 6 as the player and 7 as an
  // opponent.
  m->SetSprite(2 * charId + (idx == 0 ? 0 : 1));
  engine::ObjectRef o = &m->gameObject();
  SlideIn(o, delay);
}

void ArcadeEnemy::ShowChar() {
  int id = PlayerId();
  ShowMugShot(0, id, 0);
  if (const CharName* name = NameOf(id)) {
    SetText(textName[0], name->name);
    SetText(textUltra[0], name->ultraName);
  }
  SlideIn(textName[0], 0);
  SlideIn(textUltra[0], 0);
}

// Puts the reveal effect over the current portrait and queues the uncovering. The uncovering is
// queued even when the effect or the portrait is absent, because the match is loaded from there.
void ArcadeEnemy::ShowEnemy() {
  MyAvatar* p = curStage_ < static_cast<int>(avatars.size()) ? avatars[static_cast<size_t>(curStage_)].get() : nullptr;
  if (engine::GameObject* fx = vfxCover.get(); fx && p) {
    // The effect and the portraits are both children of the canvas, so the local position can be
    // copied as it is.
    fx->transform().localPosition = p->transform().localPosition;
    if (auto* anim = fx->GetComponent<UiAnimator>()) {
      bool korvan = curStage_ == levelKorvan;
      // The set has to be chosen before Play, and the object switched on as well, since it is
      // built inactive and hides itself when the animation ends.
      anim->set = korvan ? arcade_art::kRevealKorvan : arcade_art::kReveal;
      if (auto* rect = fx->GetComponent<engine::RectTransform>()) rect->sizeDelta = korvan ? engine::Vec2{360, 360}
                                                                                           : engine::Vec2{280, 280};
      fx->SetActive(true);
      anim->Play("play");
    }
  }
  // The cover comes off 0.3 s into the effect, which hides the change.
  Invoke("UncoverEnemy", 0.3f, [this] { UncoverEnemy(); }, engine::Clock::Real);
}

// Shows who the opponent is, with names, mug shots, arena and voices, and then closes the screen.
// It reads the stage's entry of the ladder that Init built, and the bonus stage takes the branch
// without a fighter.
void ArcadeEnemy::UncoverEnemy() {
  GameData* gd = GameData::instance;
  if (!gd) return;
  int c = curStage_;
  if (c < static_cast<int>(avatars.size()))
    if (MyAvatar* p = avatars[static_cast<size_t>(c)].get()) p->SetCover(false);
  if (secondFace && c == levelDouble) secondFace->SetActive(true);
  int enemy = gd->arcadeEnemies[static_cast<size_t>(c)];
  bool bonus = modes[static_cast<size_t>(c)] == MINIGAME;
  TextData* td = TextData::instance;
  if (bonus) {
    SetText(textName[1], td ? td->data.bonusStage : "");
  } else {
    ShowMugShot(1, enemy, 0);
    if (const CharName* name = NameOf(enemy)) SetText(textName[1], name->name);
    // In the double fight the second name takes the place of the first opponent's ultra name: they
    // are laid out at the same x, at heights -250 and -240, and would overlap.
    if (c == levelDouble) {
      ShowMugShot(3, gd->arcadeEnemyId2, 0.2f);
      if (const CharName* name = NameOf(gd->arcadeEnemyId2)) SetText(textName[3], name->name);
      SlideIn(textName[3], 0.2f);
    } else {
      if (const CharName* name = NameOf(enemy)) SetText(textUltra[1], name->ultraName);
      SlideIn(textUltra[1], 0);
    }
  }
  SlideIn(textName[1], 0);
  setup::Fade(planetName.get(), 1, 0.4f, 0);
  setup::Fade(textMode.get(), 1, 0.4f, 0);
  if (engine::GameObject* vs = vfxVs.get()) {
    vs->SetActive(true);
    if (auto* anim = vs->GetComponent<UiAnimator>()) anim->Play("play");
  }
  SoundManager* sm = SoundManager::instance;
  if (sm) {
    sm->PlaySfx(sm->sfxReady);
    // The bonus stage has no fighter to announce and uses an entry of the shared voice list, or
    // nothing when the list is too short.
    std::string voice = bonus ? (sm->sfxVoice.size() > 6 ? sm->sfxVoice[6] : "") : VoiceOf(enemy);
    Invoke("VoiceEnemy", 0.2f, [voice] { PlaySfx(voice); }, engine::Clock::Real);
    if (c == levelDouble) {
      std::string second = VoiceOf(gd->arcadeEnemyId2);
      // 0.8 s after the first name, so that the two voices don't start together.
      Invoke("VoiceEnemy2", 1, [second] { PlaySfx(second); }, engine::Clock::Real);
    }
    sm->FadeOutBgm(2.4f);
  }
  // The double fight needs the longer wait, as its second voice only starts after 1 s.
  Close("Gameplay", c == levelRival ? 1.4f : 3);
}

// Lays the screen out in its resting positions, from which the slides in Start and SlideIn take
// their goals. Moving an object here therefore moves the end of its animation too. The component's
// refs must be filled before Start runs.
void BuildArcadeEnemy(engine::Runtime& rt) {
  engine::GameObject* canvas = setup::BuildCanvas(rt, false);
  auto& screen = canvas->AddComponent<ArcadeEnemy>();
  TextData* td = TextData::instance;
  const std::vector<std::string> none;
  auto label = [](const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                  float fontSize) { return &setup::Label(name, parent, at, size, "", fontSize).gameObject(); };

  screen.nets[0] = &ui::Image("Net0", canvas, {-480, 40}, {960, 540}, arcade_art::kNet).gameObject();
  screen.nets[1] = &ui::Image("Net1", canvas, {480, 40}, {960, 540}, arcade_art::kNet).gameObject();
  // The second opponent stands behind the first.
  const engine::Vec2 mugAt[4] = {{-560, 40}, {600, 40}, {0, 0}, {820, 110}};
  const float mugScale[4] = {0.8f, 0.8f, 0, 0.62f};
  // Built from back to front, so 3 comes before 1. Index 2 is left out and its ref stays empty.
  for (int i : {3, 1, 0}) {
    engine::GameObject* o = ui::Object("MugShot" + std::to_string(i), canvas, mugAt[i], {600, 600});
    // The opponents face the player.
    o->transform().localScale = {i == 0 ? mugScale[i] : -mugScale[i], mugScale[i], 1};
    auto& mug = o->AddComponent<MugShot>();
    mug.UseStandardArt();
    screen.mugShot[static_cast<size_t>(i)] = &mug;
  }
  engine::Image& vs = ui::Image("Versus", canvas, {0, 40}, {640, 448}, "");
  auto& vsAnim = vs.gameObject().AddComponent<UiAnimator>();
  // Only the set is chosen here. Start hides the object and UncoverEnemy plays it.
  vsAnim.set = arcade_art::kVersus;
  screen.vfxVs = &vs.gameObject();

  const float nameX[4] = {-560, 600, 0, 600};
  for (int i : {0, 1, 3}) {
    size_t k = static_cast<size_t>(i);
    float y = i == 3 ? -250 : -170;
    screen.textName[k] = label("Name" + std::to_string(i), canvas, {nameX[i], y}, {760, 100}, i == 3 ? 56 : 84);
    if (i == 3) continue;
    screen.textUltra[k] = label("Ultra" + std::to_string(i), canvas, {nameX[i], -240}, {760, 56}, 36);
    screen.textUltra[k]->GetComponent<engine::Text>()->color = {1, 0.93f, 0.45f, 1};
  }

  engine::GameObject* plate =
      &ui::Image("Heading", canvas, {0, 452}, {960, 140}, arcade_art::kHeadingPlate).gameObject();
  label("HeadingText", plate, {0, 4}, {800, 110}, 60)->GetComponent<engine::Text>()->text =
      setup::Entry(td ? td->data.arcade : none, 0, "NEXT OPPONENT");
  screen.labelOpponent = plate;
  screen.planetName = label("PlanetName", canvas, {0, 325}, {1000, 100}, 76);
  screen.textMode = label("ModeName", canvas, {0, 255}, {1000, 60}, 40);
  if (td) screen.textMode->GetComponent<engine::Text>()->font = td->currentStoryFont;

  screen.blackLines[0] = &ui::Image("BlackLine0", canvas, {0, kLadderY + 112}, {1920, 24}, arcade_art::kBlackLine)
                              .gameObject();
  screen.blackLines[1] = &ui::Image("BlackLine1", canvas, {0, kLadderY - 112}, {1920, 24}, arcade_art::kBlackLine)
                              .gameObject();
  ui::Image("Rail", canvas, {0, kLadderY}, {1840, 220}, arcade_art::kLadderRail);
  // Portraits are added in stage order, because the ladder, the modes and the levels are all
  // indexed by the same number.
  for (int i = 0; i < ArcadeEnemy::STAGES; ++i) {
    engine::GameObject* o =
        ui::Object("Avatar" + std::to_string(i), canvas, {PortraitX(i), kLadderY}, {kPortraitSize, kPortraitSize});
    auto& ava = o->AddComponent<MyAvatar>();
    // Goes before the blanking below, which keeps whatever length the list has by then.
    ava.UseStandardArt();
    // An opponent the player has not bought yet still shows its face.
    ava.lockAvas.assign(ava.lockAvas.size(), "");
    ava.sr = &ui::Image("Picture", o, {0, 0}, {kPortraitSize, kPortraitSize}, "").gameObject();
    // The same stage as levelDouble in Init; change both together, or the second face lands on
    // another portrait.
    if (i == ArcadeEnemy::STAGES - 3)
      screen.secondFace = &ui::Image("Picture2", o, {kPortraitSize * 0.26f, -kPortraitSize * 0.26f},
                                     {kPortraitSize * 0.52f, kPortraitSize * 0.52f}, "").gameObject();
    ava.border = &ui::Image("Border", o, {0, 0}, {4.4f * kUnit, 4.4f * kUnit}, arcade_art::kPortraitBorder)
                      .gameObject();
    ava.cover = &ui::Image("Cover", o, {0, 0}, {kPortraitSize, kPortraitSize}, "").gameObject();
    screen.avatars.emplace_back(&ava);
  }
  // Built after the portraits so that it shows over them; ShowEnemy moves it to the right seat and
  // sizes it.
  engine::Image& fx = ui::Image("Reveal", canvas, {0, kLadderY}, {280, 280}, "");
  fx.gameObject().AddComponent<UiAnimator>().hideWhenDone = true;
  fx.gameObject().SetActive(false);
  screen.vfxCover = &fx.gameObject();
}

}  // namespace tumbleberry
