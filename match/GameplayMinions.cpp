// The match's minion bookkeeping: what a minion's death gives, the snatch that
// brings fallen minions back, and the turning ring of the ring arena.
#include <algorithm>
#include <array>

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "match/Ball.h"
#include "match/Calc.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "match/Goal.h"
#include "match/Minion.h"
#include "match/Vfx.h"
#include "match/VfxManager.h"

namespace tumbleberry {

using engine::Vec2;

namespace {

constexpr int kDefenderShare = 10;  // per fighter of the minion's team
// Goes to each fighter of the attacking team and, unlike the defender's share, is not multiplied
// by team size.
constexpr int kAttackerShare = 5;
// Times both the minion's return and the flight of the effect, so that the two finish together.
constexpr float kSnatchDelay = 1;
constexpr size_t kSnatchClip = 12;

// KORVAN feeds on minions twice as fast in the arcade ladder.
int RageGain(const Character& c, int share) {
  bool arcade = GameData::instance && GameData::instance->isArcade;
  return c.id == Character::KORVAN && arcade ? 2 * share : share;
}

// A full fighter, or one whose ultra is running, gains nothing from minions.
bool CanGainRage(const Character& c) { return c.rage < Character::MAXRAGE && !c.isUltra; }

// Places the effect but does not start it, so the caller can still set its scale before Begin.
// Returns null when there is no manager or no such effect.
Vfx* StartVfx(int id, Vec2 at) {
  if (!VfxManager::instance) return nullptr;
  Vfx* v = VfxManager::instance->GetVfx(id);
  if (!v) return nullptr;
  v->transform().SetPosition(at);
  return v;
}

}  // namespace

// Order matters here: the kill is reported and a respawn queued in the modes that have one, then
// the bonus stage leaves with its own rules. Only the other modes give rage and allow a snatch.
void Gameplay::MinionDies(Minion* minion) {
  if (!minion) return;
  Team* attackers = OtherTeam(minion->team);
  Tell(Moment::MINION_KILL, attackers ? attackers->idx : -1);

  if ((mode == CLASSIC && classicMinionRespawn) || (mode == CIRCLE && circleMinionRespawn))
    minion->DelayedRespawn(minionRespawnDelay);

  if (mode == MINIGAME) {
    MinigameMinionDies(minion);
    return;
  }

  if (Character* defender = minion->chara.get(); defender && CanGainRage(*defender)) {
    // InitMinions deals the minions of a pair out in turn, so each fighter sees only about half of
    // the deaths. Multiplying by team size evens that out: 10 when alone, 20 for each death in a
    // team of two.
    int fighters = minion->team ? static_cast<int>(minion->team->chars.size()) : 1;
    SetRage(defender, std::min(Character::MAXRAGE, defender->rage + RageGain(*defender, kDefenderShare) * fighters),
            true);
  }
  if (attackers)
    for (auto& ref : attackers->chars)
      if (Character* c = ref.get(); c && CanGainRage(*c))
        SetRage(c, std::min(Character::MAXRAGE, c->rage + RageGain(*c, kAttackerShare)), true);

  ResurrectMinion(attackers, minion);
}

// Brings back one random fallen minion of the team, but only for a PELKA fighter in her ultra who
// was the last to hit the ball. A null deadMinion is allowed: the effect then starts at the ball,
// without the snatch sound.
void Gameplay::ResurrectMinion(Team* _team, Minion* deadMinion) {
  if (!_team || _team->idx < 0) return;
  Character* hitter = ball ? ball->lastHitter.get() : nullptr;
  for (auto& ref : _team->chars) {
    Character* c = ref.get();
    if (!c || !c->UsesUltra(Character::PELKA) || !c->isUltra || c != hitter) continue;

    std::vector<Minion*> fallen;
    for (auto& m : minions[static_cast<size_t>(_team->idx)])
      if (m && m->hp == 0) fallen.push_back(m.get());
    if (fallen.empty()) continue;
    // The upper bound is included in the draw, hence the minus one: three fallen minions give 0 to
    // 2. The empty list was ruled out above.
    Minion* revived = fallen[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fallen.size()) - 1))];
    revived->DelayedRespawn(kSnatchDelay);

    Vec2 start = deadMinion ? deadMinion->Position() : (ball ? ball->Position() : revived->Position());
    if (deadMinion) {
      if (SoundManager::instance && c->sfxUltra.size() > kSnatchClip)
        SoundManager::instance->PlaySfx(c->sfxUltra[kSnatchClip]);
      float side = deadMinion->team ? static_cast<float>(deadMinion->team->id) : 1.f;
      if (Vfx* snatch = StartVfx(_team->id == Team::PURPLE ? VfxManager::SNATCH1 : VfxManager::SNATCH2, start)) {
        snatch->transform().localScale = {side, 1, 0};
        snatch->Begin();
      }
    }
    if (Vfx* part = StartVfx(VfxManager::SNATCHPART, start)) {
      part->Begin();
      // The effect may be gone before the flight ends, so the callback holds a handle and tests
      // it.
      engine::Ref<Vfx> handle = part;
      engine::Runtime::Current()
          .tweens()
          .Move(&part->gameObject(), revived->transform().position(), kSnatchDelay)
          .SetEase(engine::Ease::InExpo)
          .SetClock(engine::Clock::Game)
          .OnComplete([handle] {
            if (Vfx* sp = handle.get()) sp->DelayedEnd();
          });
    }
  }
}

// Moves each goal towards the height of its fighters, then turns its minions around the new
// position. The goal must move first, or the ring would trail behind it.
void Gameplay::UpdateRing() {
  float dt = engine::Time::deltaTime();
  // Both teams always have the same number of minions.
  size_t count = minions[0].size();
  for (Team& t : teams) {
    Goal* goal = t.goal.get();
    if (!goal || goal->ringStopped || t.idx < 0) continue;
    engine::Vec3 gp = goal->transform().position();
    // The first two fighters of the team lead its goal (no list made every frame).
    std::array<Character*, 2> fighters{};
    size_t found = 0;
    for (auto& c : t.chars)
      if (c && found < fighters.size()) fighters[found++] = c.get();
    if (found == 1) {
      // Closes a part of the gap each frame: at a dt of 0.02 that is 4 percent. The cap at 1 keeps
      // a long frame from overshooting.
      gp.y += (fighters[0]->Position().y - gp.y) * std::min(1.f, 2 * dt);
    } else if (found == 2) {
      float mid = (fighters[0]->Position().y + fighters[1]->Position().y) * 0.5f;
      // The goal follows a pair faster as it loses hp: the rate is 1 at 5 hp and 5 at 1 hp.
      gp.y += (mid - gp.y) * std::min(1.f, dt * static_cast<float>(6 - goal->hp));
    }
    goal->transform().SetPosition(gp);

    float side = static_cast<float>(t.id);
    // The same offsets as in the RING case of InitMinions; if they differ, the ring jumps on its
    // first frame.
    Vec2 centre{gp.x - 0.3f * side, gp.y + 0.2f};
    auto& list = minions[static_cast<size_t>(t.idx)];
    for (size_t i = 0; i < count && i < list.size(); ++i) {
      Minion* m = list[i].get();
      if (!m) continue;
      m->ringAngle -= 1;
      // The stored angle has no side in it. Multiplying by the side here mirrors the turn for the
      // two teams.
      Vec2 p = Calc::RotatePoint(centre, {centre.x, centre.y + goalRadius}, m->ringAngle * side);
      engine::Vec3 mp = m->transform().position();
      m->transform().SetPosition({p.x, p.y, mp.z});
      m->initPosX = p.x;
    }
  }
}

}  // namespace tumbleberry
