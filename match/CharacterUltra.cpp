// The fighter's side of the ultras: what each one starts and ends, KORVAN's
// borrowing, and the summons that spend a running ultra in portions.
#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/AssetManager.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/ultra/Airsmash.h"
#include "match/ultra/BlackHole.h"
#include "match/ultra/BookWall.h"
#include "match/ultra/Wind.h"

namespace tumbleberry {

using engine::Vec2;
using engine::Vec3;

namespace {

// Missing entries read as 0, so a short parameter list gives a zero cost, width or delay instead
// of an out-of-range read.
float Param(const std::vector<float>& params, size_t i) { return i < params.size() ? params[i] : 0.f; }

// A null result means either an unset template or an instance without a T, so callers test it
// before Init.
template <class T>
T* Summon(const engine::Template& pre, Vec3 at) {
  if (!pre) return nullptr;
  engine::GameObject* o = pre.Instantiate(at);
  return o->GetComponent<T>();
}

}  // namespace

// KORVAN's draw has to come first, because the branches after it test korvanUltra to choose what
// to summon.
void Character::StartUltraWork() {
  // A negative korvanUltra means nothing is borrowed. The draw is then held until EndUltraWork
  // resets it, and a copy never draws.
  if (id == KORVAN && korvanUltra < 0 && !isDoppelganger) {
    korvanUltra = engine::Random::Range(ORLAN, FELISE);
    // The drawn id doubles as the index into the character data. Without a matching entry the
    // duration and parameters stay as they were.
    if (GameData::instance && korvanUltra < static_cast<int>(GameData::instance->data.characters.size())) {
      const CharacterJson& r = GameData::instance->data.characters[korvanUltra];
      ultraDuration = r.ultraDuration;
      ultraParams = r.ultraParams;
    }
  }
  if (id == ORLAN) {
    float width = Param(ultraParams, 0);
    if (coll && width > 0) {
      coll->size.x = width;
      // The offset moves by half the added width, so the box grows to one side only. From a zero
      // offset, widening 1 to 3 gives offset 1: the box spans -0.5 to 2.5 and its left edge has
      // not moved.
      coll->offset.x = (width - collWidth) * 0.5f;
    }
  } else if ((id == TAVIK || korvanUltra == TAVIK) && !isDoppelganger) {
    SummonDoppelganger();
  } else if (UsesUltra(LIRRA)) {
    SummonBookWall(false);
  } else if (UsesUltra(FELISE)) {
    SummonBlackHole(false);
  } else if (UsesUltra(SENNO)) {
    SummonWind();
  }
  // LIRRA and FELISE summon more with the ultra button, so their hint stays.
  if (!UsesUltra(LIRRA) && !UsesUltra(FELISE) && tooltipUltra) {
    engine::Runtime::Current().Destroy(tooltipUltra.get());
    tooltipUltra = {};
  }
}

void Character::EndUltraWork() {
  // The swing loop charges for a frame in every swing; a loop cut there would
  // leave the fighter charging, at half speed, until its next release.
  if (UsesUltra(ORLAN) && smashState == SS_READY) {
    SetSmashState(SS_NORMAL);
    SetTrigger("Idle");
    prevDir = NONE;
  }
  // A borrowed ORLAN ultra needs no collider restore, since StartUltraWork widens the box for
  // ORLAN's own id alone.
  if (id == KORVAN && korvanUltra == ORLAN) EndFastFingers();
  if (id == ORLAN) {
    // Restored whether or not the effect got to show (an ultra cut short in its rage pose).
    if (coll) {
      coll->size.x = collWidth;
      coll->offset.x = collOffsetX;
    }
    EndFastFingers();
  }
  if (UsesUltra(TAVIK) && doppelganger) {
    // The reference is cleared with the object, as SummonDoppelganger refuses to run while one is
    // held.
    engine::Runtime::Current().Destroy(doppelganger.object());
    doppelganger = {};
  }
  if (UsesUltra(SENNO) && globalWind) {
    // Both calls schedule themselves again, so the pending ones are cancelled by name along with
    // the wind they belong to.
    CancelInvoke("SummonMiniWind");
    CancelInvoke("PlaySfxWind");
    globalWind->Remove();
    globalWind = {};
  }
  if ((UsesUltra(LIRRA) || UsesUltra(FELISE)) && tooltipUltra) {
    engine::Runtime::Current().Destroy(tooltipUltra.get());
    tooltipUltra = {};
  }
  // Reset last: the checks above still need to know which ultra was borrowed, and a negative value
  // lets the next ultra draw again.
  if (id == KORVAN) korvanUltra = -1;
}

// The counter stops at 0, so a cost of 50 with 30 left is still accepted and leaves 0.
void Character::SpendUltra(float cost) {
  ultraCounter = std::max(0.f, ultraCounter - cost);
  RedrawRageBar();
}

void Character::SummonAirsmash() {
  SpendUltra(Param(ultraParams, 0));
  Vec2 p = Position();
  if (auto* a = Summon<Airsmash>(airsmashPre, Vec3(p.x + static_cast<float>(TeamId()), p.y))) a->Init(this);
}

// Launches an extra ball at _angleDeg plus a random few degrees. The side factor multiplies both
// components, so for the other side the whole direction is reversed: power 10 at 0 degrees gives
// (10, 0) or (-10, 0).
void Character::SplitBall(Ball* _ball, float _angleDeg, float _power) {
  if (!_ball || !ballPre) return;
  SpendUltra(Param(ultraParams, 0));
  // The new ball waits far out at x = 99 until ReleaseShadowBall gets the position to start from.
  engine::GameObject* o = ballPre.Instantiate(Vec3(99, Position().y));
  Ball* split = o->GetComponent<Ball>();
  if (!split) return;
  split->game = _ball->game;
  float side = static_cast<float>(TeamId());
  float rad = (_angleDeg + static_cast<float>(engine::Random::Range(-20, 19))) * engine::kDeg2Rad;
  split->SetVelocity(Vec2(_power * std::cos(rad) * side, _power * std::sin(rad) * side));
  split->SetTeamId(TeamId());
  split->SetShadowBall();
  split->shadowHp = static_cast<int>(Param(ultraParams, 1));
  // Taken by value now, so the release uses the spot where the ball was split and not where it has
  // flown 0.1 s later.
  Vec2 from = _ball->Position();
  // The split may be destroyed during the wait, so the delayed call holds a reference it can test
  // instead of a bare pointer.
  engine::Ref<Ball> ref(split);
  // Each split waits on its own; the name is shared, so nothing ever cancels one.
  Invoke("ReleaseShadowBall", 0.1f, [ref, from] {
    if (Ball* b = ref.get()) b->ReleaseShadowBall(from);
  });
}

// One copy at a time: a second call while doppelganger is set does nothing.
void Character::SummonDoppelganger() {
  if (!AssetManager::instance || doppelganger) return;
  Vec2 p = Position();
  // Mirrors the fighter across the line y = -1.9: from y = -0.9 the copy appears at -3.8 + 0.9 =
  // -2.9, with the same x.
  engine::GameObject* o = AssetManager::instance->GetCharPre(TAVIK).Instantiate(Vec3(p.x, -3.8f - p.y));
  Character* copy = o->GetComponent<Character>();
  if (!copy) return;
  copy->Init(player.get(), team);
  // The mark goes on before the copy's ultra begins, because StartUltraWork relies on it to keep a
  // copy from summoning another.
  copy->SetDoppelganger();
  if (sr) copy->SetLayerOrder(sr->sortingOrder);
  copy->SetUltra(true);
  doppelganger = copy;
}

void Character::SummonBookWall(bool costRage) {
  if (costRage) {
    SpendUltra(50);
    ReplayRagePose();
  }
  PlayUltraClip(13);
  Vec3 at(BookWall::START_X * static_cast<float>(TeamId()), -1.9f);
  if (auto* w = Summon<BookWall>(bookwallPre, at)) w->Init(this);
}

// The ready check comes before the cost, so a summon refused during the cooldown spends nothing.
void Character::SummonBlackHole(bool costRage) {
  if (!blackholeReady) return;
  if (costRage) {
    SpendUltra(Param(ultraParams, 0));
    ReplayRagePose();
  }
  PlayUltraClip(11);
  blackholePos = transform().position().xy();
  if (auto* h = Summon<BlackHole>(blackholePre, transform().position())) h->Init(this);
  // Cleared until the delayed call sets it again, which makes parameter 2 the least time in
  // seconds between two black holes.
  blackholeReady = false;
  Invoke("SetBlackholeReady", Param(ultraParams, 2), [this] { SetBlackholeReady(); });
}

void Character::SummonWind() {
  if (auto* w = Summon<Wind>(globalwindPre, Vec3(0, -1.9f))) {
    w->Init(this, Wind::GLOBAL);
    globalWind = w;
  }
  SummonMiniWind();
  PlaySfxWind();
}

// Repeats itself every few seconds and stops once the ultra ends or the fighter dies. isUltra must
// already be true when SummonWind makes the first call, or the chain never starts.
void Character::SummonMiniWind() {
  if (!isUltra || isDead) return;
  if (auto* w = Summon<Wind>(miniwindPre, Vec3(-30.f * static_cast<float>(TeamId()), 0))) w->Init(this, Wind::MINI);
  Invoke("SummonMiniWind", static_cast<float>(engine::Random::Range(2, 4)), [this] { SummonMiniWind(); });
}

// Schedules itself again after one clip length, so the wind is heard without a gap until the ultra
// ends.
void Character::PlaySfxWind() {
  if (!isUltra) return;
  PlayUltraClip(10);
  Invoke("PlaySfxWind", Wind::SFXLENGTH, [this] { PlaySfxWind(); });
}

}  // namespace tumbleberry
