// Building a round: arena variant, teams, goals, fighters, ultra backdrops,
// minions, asteroids, HUD and the round's music.
#include <algorithm>
#include <cmath>

#include "audio/GameplayBGM.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "match/Bot.h"
#include "input/Controller.h"
#include "match/AssetManager.h"
#include "match/Asteroid.h"
#include "match/Backdrop.h"
#include "match/Ball.h"
#include "match/Calc.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "match/Goal.h"
#include "match/MakeFrom.h"
#include "match/MatchView.h"
#include "match/Minion.h"
#include "match/TimeScale.h"
#include "persist/AchievementManager.h"
#include "persist/TextComponent.h"
#include "persist/TextData.h"
#include "ui/ScreenTransititon.h"

namespace tumbleberry {
namespace {

constexpr float kMidY = Constant::ARENAMIDY;
constexpr float kStartDelay = 1.4f;

// Gives -1 without a backdrop, which matches no planet.
int BackgroundId() { return Backdrop::instance ? Backdrop::instance->id : -1; }

void Unlock(AchieveList id) {
  if (AchievementManager::instance) AchievementManager::instance->UnlockAchievement(id);
}

}  // namespace

// Each step builds on the ones before: LoadData fixes the mode, teams carry the hp that goals
// copy, and minions need both the goals for their places and the fighters as owners. Then the
// round either begins or waits behind the how-to screen.
void Gameplay::SetUpRound() {
  GameData* gd = GameData::instance;
  // The fighters built below take the current controllers, so an older rebuild no longer matters.
  // Left set, the flag would make CheckControllerLoss pause the new round.
  if (gd) gd->controllerUpdate = false;
  if (TimeScale::instance) TimeScale::instance->gamePaused = false;
  if (Backdrop::instance) Backdrop::instance->gamePaused = false;

  if (engine::Text* t = bonusText.get(); t && TextData::instance) t->font = TextData::instance->currentStoryFont;

  LoadData();
  InitTeams();
  InitGoals();
  InitChars();
  InitUltra();
  InitMinions();
  // Asteroids belong to the planet and not to the mode, so they can appear with any set of rules.
  if (BackgroundId() == Backdrop::NEPTUNE) InitAsteroids();
  InitUI();
  // Writes the stored scores again once the HUD is set up, carrying the earlier rounds over.
  SetScore(&teams[0], scores[0]);
  SetScore(&teams[1], scores[1]);

  if (Ball* b = ball.get()) {
    // Remembered for the spawn effect in StartGame; the ball stays hidden until ShowBall.
    ballPos = b->Position();
    b->Hide();
  }
  ScreenTransititon* tr = ScreenTransititon::instance;
  if (!tr || tr->type != ScreenTransititon::HOWTO) {
    Begin();
    return;
  }
  LoadBGM();
  tr->WaitAnyKey();
  // Update watches this flag and calls Begin on the next dash press.
  waitingAnyKey = true;
}

void Gameplay::LoadData() {
  GameData* gd = GameData::instance;
  int chosen = gd ? gd->gameMode : CLASSIC;
  // CHAOS (NEPTUNE's variant) plays a new variant every round, and so does a
  // random mode, since neither has a layout of its own. The backdrop decides
  // nothing: the attract match and the bonus stage keep their own rules on any planet.
  if (chosen == CHAOS || chosen == MODE_RANDOM) chosen = engine::Random::Range(CLASSIC, RING);
  // Must come before maxScore is read, because a bot match changes that value in the game data.
  SetMode(chosen);
  if (!gd) return;
  // The bonus stage is one round that the player always wins.
  maxScore = mode == MINIGAME ? 1 : gd->maxScore;
  // The most rounds a match can take if each has one winner: 2 points to win give 3 rounds, 3
  // points give 5.
  maxRound = 2 * maxScore - 1;
  curRound = gd->curRound;
  const auto& g = gd->data.gameplay;
  minigameWave = g.minigameWave;
  minigameLifetime = g.minigameLifetime;
  classicMinionRespawn = g.classicMinionRespawn;
  circleMinionRespawn = g.circleMinionRespawn;
  minionRespawnDelay = g.minionRespawnDelay;
}

// Sets the rules of the round and what comes with them. BOTFIGHT is not a layout: it rolls a real
// mode, builds one bot per side and calls itself with the result.
void Gameplay::SetMode(int _mode) {
  mode = _mode;
  GameData* gd = GameData::instance;
  if (_mode == BOTFIGHT && gd) {
    isBotFight = true;
    if (MatchView* v = MatchView::instance) v->ShowTextPress(*this);
    gd->versusType = GameData::ONEVONE;
    gd->maxScore = 2;
    // Both ends of the range are included, hence the minus one; the index itself serves as the
    // mode id.
    gd->gameMode = engine::Random::Range(0, static_cast<int>(gd->allModeIds.size()) - 1);
    for (int side = 0; side < 2; ++side) {
      Controller* c = gd->CreateBotController();
      c->teamId = side == 0 ? Team::PURPLE : Team::YELLOW;
      c->botLevel = 5;
      c->charId = engine::Random::Range(0, static_cast<int>(gd->allCharIds.size()) - 1);
      // Replaces the whole list, so each side has exactly one player whatever was chosen before.
      gd->players[side] = {engine::Ref<Controller>(c)};
    }
    // The inner call stores the rolled mode and builds its bumpers. Back here _mode is still
    // BOTFIGHT, so they are not made a second time.
    SetMode(gd->gameMode);
  }
  if (_mode == BUMPER) {
    const engine::Vec3 at[2] = {{0, -7.9f, 0}, {0, 4.1f, 0}};
    for (int k = 0; k < 2; ++k) bumpers[k] = MakeObject(bumperPre, at[k], "Bumper");
  }
  // In a bot match the backdrop follows the rolled mode, using the same number as its id.
  if (isBotFight && gd && Backdrop::instance) Backdrop::instance->SetId(gd->gameMode);
}

// Starts from fresh teams and copies the chosen players into them.
void Gameplay::InitTeams() {
  teams[0] = Team(Team::PURPLE);
  teams[1] = Team(Team::YELLOW);
  GameData* gd = GameData::instance;
  MatchView* view = MatchView::instance;
  if (gd) {
    for (int side = 0; side < 2; ++side) {
      const auto& list = gd->players[side];
      for (size_t k = 0; k < list.size(); ++k) {
        teams[side].players.push_back(list[k]);
        // A player beyond the last rage bar still joins the team, only without a bar.
        if (k >= teams[side].rageBars.size() || !view) continue;
        view->BindRageBar(*this, teams[side], k);
      }
    }
  }
  SetHp(&teams[0], 5);
  SetHp(&teams[1], 5);
}

// Builds one goal per team, or two in CORNER. The bonus stage has none, so code that uses a goal
// must expect null.
void Gameplay::InitGoals() {
  if (mode == MINIGAME) return;
  // Keeps the prefab index in range; the goal's type still gets the unclamped mode.
  int m = std::clamp(mode, CLASSIC, RING);
  struct Place {
    engine::Vec2 goal, goal2;
  };
  Place place;
  switch (m) {
    case CIRCLE:
      place = {{22, -2.3f}, {}};
      break;
    case RING:
      place = {{19.6f, kMidY}, {}};
      break;
    case CORNER:
      place = {{22, kMidY + 8.4f}, {22, -10.1f}};
      break;
    default:
      place = {{22.2f, kMidY}, {}};
      break;
  }
  auto makeGoal = [&](Team& t, engine::Vec2 at) {
    // Places are written for one side and mirrored by the team id, which acts as a sign: 22
    // becomes -22 for an id of 1.
    Goal* g = Make<Goal>(goalPres[m], {at.x * -static_cast<float>(t.id), at.y, 0}, "Goal");
    g->type = mode;
    g->SetTeam(&t);
    g->hp = teams[0].hp;
    return g;
  };
  for (Team& t : teams) {
    t.goal = makeGoal(t, place.goal);
    if (m != CORNER) continue;
    t.goal2 = makeGoal(t, place.goal2);
    // The two goals split the team's 5 hp into 3 and 2, replacing the full value makeGoal gave
    // each.
    t.goal->hp = 3;
    t.goal2->hp = 2;
  }
}

// Creates a fighter for each player, ties it to its controller and team, and then builds the flat
// chars list that the frame code walks through. Players without a controller or a usable prefab
// are skipped.
void Gameplay::InitChars() {
  GameData* gd = GameData::instance;
  AssetManager& assets = AssetManager::Ensure(gameObject().runtime());
  int order = 2;
  for (Team& t : teams) {
    for (size_t k = 0; k < t.players.size(); ++k) {
      Controller* c = t.players[k].get();
      if (!c) continue;
      engine::GameObject* obj = assets.GetCharPre(c->charId).Instantiate({});
      Character* ch = obj->GetComponent<Character>();
      if (!ch) continue;
      t.chars.emplace_back(ch);
      ch->Init(c, &t);
      float y = t.players.size() == 1 ? kMidY : (k == 0 ? 3.1f : -6.9f);
      // Moves the fighter in by half its width, so its outer edge and not its centre lies on the
      // spawn line, whatever its size.
      float x = t.id == Team::PURPLE ? ch->collWidth * 0.5f - charSpawnX : charSpawnX - ch->collWidth * 0.5f;
      ch->transform().SetPosition({x, y, 0});
      ch->SetLayerOrder(order++);

      float px = t.id == Team::PURPLE ? x - 0.8f : x + 0.8f;
      if (MatchView* view = MatchView::instance) view->AddPointer(*this, {px, y + 5, 0}, c->playerNumber);

      SetRage(ch, startingRage, false);
      if (c->id != Controller::BOT) {
        // CheckControllerLoss later expects at least this many human controllers.
        ++totalHuman;
      } else {
        c->bot = std::make_shared<Bot>(this, ch, c->botLevel);
      }
      bool arcade = gd && gd->isArcade;
      if (c->charId == Character::KORVAN && !arcade && !isBotFight) Unlock(AchieveList::ACH_KORVAN);
    }
  }
  if (gd && gd->isArcade && gd->arcadeRage != 0 && !teams[0].chars.empty()) {
    // Rage carried over from the previous arcade stage replaces the starting value; it is then
    // cleared so that it counts once.
    SetRage(teams[0].chars[0].get(), gd->arcadeRage, false);
    gd->arcadeRage = 0;
  }
  chars.clear();
  // Alternates the sides: first purple, first yellow, second purple, second yellow. LoadBGM takes
  // turns through this order and GetMainCharacter takes the first human in it.
  for (size_t k = 0; k < 2; ++k)
    for (Team& t : teams)
      if (k < t.chars.size()) chars.push_back(t.chars[k]);
  playerNumbers_.clear();
  // Runs parallel to chars, with 0 for a fighter without a controller, so the indices keep
  // matching.
  for (auto& c : chars) playerNumbers_.push_back(c && c->player ? c->player->playerNumber : 0);
}

void Gameplay::InitUltra() {
  if (MatchView* v = MatchView::instance) v->MakeUltraBands(*this);
}

// Lays out each team's minions for the mode, mirrored by the team id, and gives each one an owner
// among the fighters. For circular layouts goalRadius must be set before the loop.
void Gameplay::InitMinions() {
  minions[0].clear();
  minions[1].clear();
  // An open arc has a minion at both ends and so one gap fewer than minions; a closed ring has as
  // many gaps as minions. With 10 minions the steps are 20 and 36 degrees.
  const float arc = 180.f / static_cast<float>(maxMinion - 1);
  const float ring = 360.f / static_cast<float>(maxMinion);
  const float corner = 30.f;
  switch (mode) {
    case CIRCLE:
      goalRadius = 5.8f;
      break;
    case RING:
      goalRadius = 3.4f;
      break;
    case CORNER:
      goalRadius = 4.6f;
      break;
    default:
      break;
  }
  for (Team& t : teams) {
    // Only the yellow side has minions in the bonus stage; the purple list stays empty.
    if (mode == MINIGAME && t.id == Team::PURPLE) continue;
    const float s = static_cast<float>(t.id);
    // The defenders the minions feed: in the bonus stage, the player's fighter.
    const Team& owner = mode == MINIGAME ? teams[0] : t;
    // Takes the highest point of a circle around the goal and turns it by the angle. Without a
    // goal the circle is centred near the origin.
    auto circleTop = [&](const Goal* g, float dx, float dy, float angle) {
      engine::Vec2 gp = g ? g->Position() : engine::Vec2{};
      engine::Vec2 centre{gp.x - dx * s, gp.y + dy};
      return Calc::RotatePoint(centre, {centre.x, centre.y + goalRadius}, angle);
    };
    for (int G = 0; G < maxMinion; ++G) {
      const float g = static_cast<float>(G);
      engine::Vec2 pos;
      switch (mode) {
        case CIRCLE:
          pos = circleTop(t.goal.get(), 0.8f, 0.4f, -(arc * g * s));
          break;
        case RING:
          pos = circleTop(t.goal.get(), 0.3f, 0.2f, -(ring * g * s));
          break;
        case CORNER:
          // The first five cover 60 to 180 degrees around the upper goal, the next five 0 to 120
          // around the lower one.
          pos = G < 5 ? circleTop(t.goal.get(), 0.8f, 0, -(corner * (g + 2) * s))
                      : circleTop(t.goal2.get(), 0.8f, 0, -(corner * (g - 5) * s));
          break;
        case BUMPER:
          // Three stretches form one bracket with a spacing of 2.3: a top row, a column from 1.65
          // down to -5.25, and a bottom row that starts at the column's x, 18.3 from the middle.
          if (G <= 2)
            pos = {s * (2.3f * (g - 1) - 20.6f), 3.95f};
          else if (G <= 6)
            pos = {-18.3f * s, 8.55f - 2.3f * g};
          else
            pos = {s * (2.3f * (8 - g) - 20.6f), -7.55f};
          break;
        default:  // CLASSIC and the bonus stage
          pos = {-20.4f * s, 8.55f - 2.3f * g};
          break;
      }
      Character* chara = nullptr;
      if (!owner.chars.empty()) {
        chara = owner.chars[0].get();
        // Odd minions go to the second fighter, so a pair shares them evenly; MinionDies counts on
        // this split.
        if (G % 2 == 1 && owner.chars.size() > 1) chara = owner.chars[1].get();
      }
      Minion* m = Make<Minion>(minionPre, pos, "Minion");
      if (m->sr) m->sr->sortingOrder = G;
      m->SetTeam(&t);
      if (chara) m->SetChara(chara);
      minions[t.idx].emplace_back(m);
      if (mode == MINIGAME) m->Hide();
      // Stored without the side, since UpdateRing multiplies by it; the product equals the angle
      // used for the position above.
      if (mode == RING) m->ringAngle = -(ring * g);
    }
  }
}

void Gameplay::InitAsteroids() {
  for (int i = 0; i < maxAsteroid; ++i) {
    float x = engine::Random::Range(-19.f, 19.f);
    float y = engine::Random::Range(-13.5f, 9.7f);  // the arena spans -13.5..9.7 below the HUD band
    Asteroid* a = Make<Asteroid>(asteroidPre, {x, y, 0}, "Asteroid");
    a->transform().SetRotation(static_cast<float>(engine::Random::Range(0, 359)));
    asteroids.emplace_back(a);
  }
}

void Gameplay::InitUI() {
  if (MatchView* v = MatchView::instance) v->InitHud(*this);
}

// Without text data the outline size falls back to 1.
void Gameplay::initTCBonus() {
  int size = TextData::instance ? TextData::instance->GetSmallTextOutlineSize() : 1;
  if (TextComponent* t = TCBonus.get()) t->Setting(static_cast<float>(size));
  if (TextComponent* t = TCHit.get()) t->Setting(static_cast<float>(size));
}

// Picks the fighter whose theme plays. An arcade fight uses the opponent's; otherwise all fighters
// take turns, one per round.
void Gameplay::LoadBGM() {
  GameData* gd = GameData::instance;
  bool arcade = gd && gd->isArcade;
  bool arcadeFight = arcade && mode != MINIGAME;
  const std::vector<engine::Ref<Character>>& candidates = arcadeFight ? teams[1].chars : chars;
  if (candidates.empty()) return;
  int n = static_cast<int>(candidates.size());
  // The double modulo keeps the index valid for a curRound of 0: with two fighters, -1 becomes 1.
  // Round 3 gives 0, the first fighter again.
  int i = ((curRound - 1) % n + n) % n;
  Character* c = candidates[i].get();
  if (!c) return;
  if (!arcadeFight && c->player) bgmType = c->player->selectedBGMType;
  bgmId = c->id;
  bgmSetup = BGMType(bgmId);
  bool attract = gd && gd->isAttractMode;
  const std::vector<std::string>* styles = TextData::instance ? &TextData::instance->data.selectBGM : nullptr;
  // Without localised names the controller's own names stand in.
  std::string second = styles && styles->size() > 1 ? (*styles)[1] : std::string("CHIPTUNE");
  // The choice is compared by its displayed name, so the stored selection has to come from the
  // same list of names.
  bool chiptune = !arcade && !attract && bgmType == second;
  if (chiptune) bgmSetup.type = BGMType::CHIPTUNE;
  if (chiptune && !isBotFight) Unlock(AchieveList::RETRO_HEAD);
  if (GameplayBGM::instance) GameplayBGM::instance->LoadBGM(bgmSetup);
}

// Loads the music, opens the transition and queues StartGame. Reached straight from SetUpRound or,
// after a how-to screen, from Update.
void Gameplay::Begin() {
  ScreenTransititon* tr = ScreenTransititon::instance;
  bool howTo = tr && tr->type == ScreenTransititon::HOWTO;
  // In this one case the load done by SetUpRound is kept; otherwise the music is loaded here, even
  // after a how-to screen.
  bool alreadyLoaded = Constant::EXPOMODE && Constant::DEMOMODE && !isBotFight && howTo;
  if (!alreadyLoaded) LoadBGM();
  if (tr) tr->Open();
  Invoke("StartGame", kStartDelay, [this] { StartGame(); });
}

}  // namespace tumbleberry
