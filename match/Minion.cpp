/*
 * Runs a minion's life from hit points to looks. SetHP is the centre: it picks the blink, the hit
 * animation or the death, and death switches the collider off at once but hides the object a
 * moment later. Respawn reverses this in two steps, showing the minion first and making it solid
 * again in Activate. Bounce and Respawn both rely on the x stored in Awake as the place to return
 * to.
 */
#include "match/Minion.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "match/Goal.h"
#include "match/Team.h"

namespace tumbleberry {

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr float kHideDelay = 0.18f;
constexpr float kActivateDelay = 0.25f;
constexpr float kBounceBack = 0.05f;

// The arena the player chose, not the variant a round drew: on the last planet
// that stays its own number, so its minions are round and never hold a ring
// still. Without the game data (a bare arena) the match's variant stands in.
int ChosenMode() {
  if (GameData::instance) return GameData::instance->gameMode;
  return Gameplay::instance ? Gameplay::instance->mode : Gameplay::CLASSIC;
}
}  // namespace

// Fills in default looks, finds the components and settles on one collider. The object must
// already stand at its resting x, because that is stored here.
void Minion::Awake() {
  if (animControllers.empty()) {
    // Looks by fighter: "minion_<name>_purple", "minion_<name>_yellow", and the plain one.
    static const char* const kNames[] = {"orlan", "pelka",  "vordak", "mipsy", "tavik", "grumold",
                                         "senno", "lirra", "brasko", "felise", "korvan"};
    // The order matters: SetChara and SetId find a fighter's look by its position in this list.
    for (const char* name : kNames) {
      std::string base = std::string("minion_") + name;
      animControllers.push_back(base + "_purple");
      animControllers.push_back(base + "_yellow");
      idControllers.push_back(base);
    }
  }
  animator = gameObject().GetComponent<engine::Animator>();
  sr = gameObject().GetComponent<engine::SpriteRenderer>();
  debugLine = gameObject().GetComponentInChildren<engine::LineRenderer>();
  if (GameData::instance) maxHp = GameData::instance->data.minion.maxHp;
  initPosX = transform().position().x;

  auto* capsule = gameObject().GetComponent<engine::CapsuleCollider2D>();
  auto* circle = gameObject().GetComponent<engine::CircleCollider2D>();
  // Classic arenas prefer the capsule and others the circle; if the preferred one is missing the
  // other is used. Just the chosen collider stays enabled, and coll is null when there is neither.
  engine::Collider2D* use = UsesCapsule() && capsule ? static_cast<engine::Collider2D*>(capsule) : circle;
  if (!use) use = capsule;
  if (capsule) capsule->enabled = capsule == use;
  if (circle) circle->enabled = circle == use;
  coll = use;
  SetHP(maxHp);
}

bool Minion::UsesCapsule() { return ChosenMode() == Gameplay::CLASSIC; }

engine::Vec2 Minion::Position() const { return transform().position().xy(); }

void Minion::StopColor() {
  blink_.Kill();
  if (sr) sr->color = kWhite;
}

void Minion::SetHP(int _hp) {
  hp = std::clamp(_hp, 0, 999);
  // Values of 3 and up leave the look alone; 2 clears any tint, 1 starts the blink and 0 begins
  // the death.
  switch (hp) {
    case 2:
      StopColor();
      break;
    case 1:
      if (animator) animator->SetTrigger("Hit");
      Blink();
      break;
    case 0:
      if (animator) animator->SetTrigger("Hit");
      // Off right away, so the ball cannot strike the minion again during the 0.18 s in which the
      // hit animation still shows.
      if (coll) coll->enabled = false;
      if (debugLine) debugLine->enabled = false;
      StopColor();
      Invoke("Hide", kHideDelay, [this] { Hide(); });
      break;
    default:
      break;
  }
}

void Minion::Blink() {
  blink_.Kill();
  blink_ = engine::Runtime::Current()
               .tweens()
               .Color(&gameObject(), kRed, 0.1f)
               .SetDelay(0.2f)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetClock(engine::Clock::Game);
}

void Minion::Hide() { gameObject().SetActive(false); }

void Minion::DelayedRespawn(float _delay) { Invoke("Respawn", _delay, [this] { Respawn(); }); }

void Minion::Respawn() {
  // Back before its death had hidden it: that hiding is over.
  CancelInvoke("Hide");
  gameObject().SetActive(true);
  engine::Vec3 p = transform().position();
  // A bounce may have left the minion off its column, so x is reset while y and z are kept.
  transform().SetPosition({initPosX, p.y, p.z});
  SetHP(maxHp);
  if (animator) animator->SetTrigger("Respawn");
  // A fallen minion's collider stays off for these 0.25 s, so it is visible before it can be
  // struck.
  Invoke("Activate", kActivateDelay, [this] { Activate(); });
}

void Minion::Activate() {
  if (coll) coll->enabled = true;
  if (debugLine) debugLine->enabled = true;
}

// Knocks the minion back by 0.5, holds it there and slides it home in 0.05 s. The offset starts
// from initPosX, not from the current x, so quick repeated hits do not add up.
void Minion::Bounce(bool isDamaged) {
  float id = team ? static_cast<float>(team->id) : 1.f;
  float pause = isDamaged ? 0.2f : 0.05f;
  engine::Vec3 p = transform().position();
  transform().SetPosition({initPosX - 0.5f * id, p.y, p.z});
  bounce_.Kill();
  bounce_ = engine::Runtime::Current().tweens().MoveX(&gameObject(), initPosX, kBounceBack).SetDelay(pause).SetClock(engine::Clock::Game);
  // The ring holds still for the whole bounce: 0.2 + 0.05 = 0.25 s after damage, 0.1 s otherwise.
  if (ChosenMode() == Gameplay::RING && team && team->goal) team->goal->StopRing(pause + kBounceBack);
}

void Minion::SetTeam(Team* _team) {
  team = _team;
  transform().localScale = {team ? static_cast<float>(team->id) : 1.f, 1, 1};
}

// Call SetTeam first, since the team picks the colour; without one purple is used.
void Minion::SetChara(Character* _chara) {
  chara = _chara;
  if (!_chara || !animator) return;
  int idx = Team::IndexOf(team ? team->id : Team::PURPLE);
  // Each fighter has two neighbouring entries, purple then yellow: id 3 with side 1 gives 7, which
  // is minion_mipsy_yellow in the default list.
  size_t entry = static_cast<size_t>(std::max(0, idx) + 2 * _chara->id);
  if (entry < animControllers.size()) animator->SetController(animControllers[entry]);
  animator->Play("idle", engine::Random::Value());
}

// Gives the plain look that belongs to no team; an id outside the list changes nothing.
void Minion::SetId(int id) {
  if (!animator || id < 0 || static_cast<size_t>(id) >= idControllers.size()) return;
  animator->SetController(idControllers[static_cast<size_t>(id)]);
  animator->Play("idle", engine::Random::Value());
}

}  // namespace tumbleberry
