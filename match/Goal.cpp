/*
 * Turns a ball strike into damage and its visible effects. GetHit limits the damage, adds a crack
 * and shakes the picture, then the hp left decides between shrinking, blinking and Die. The
 * picture's effects run as game-clock tweens on the animator's object, so they are skipped without
 * one while hits still count. The team id doubles as a horizontal sign, purple positive and yellow
 * negative, with purple standing in for no team.
 */
#include "match/Goal.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Gameplay.h"
#include "match/Team.h"

namespace tumbleberry {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kMidY = -1.9f;
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
}  // namespace

engine::GameObject* Goal::picture() const { return anim ? &anim->gameObject() : nullptr; }

Vec2 Goal::Position() const { return transform().position().xy(); }

void Goal::FaceMiddle() {
  int id = team ? team->id : Team::PURPLE;
  if (id == Team::YELLOW && anim) anim->SetTrigger("East");
  transform().localScale = {static_cast<float>(id), 1, 1};
}

void Goal::SetTeam(Team* _team) {
  team = _team;
  FaceMiddle();
}

// Classic and bumper goals are tall: the crack moves a little into the goal
// and toward its middle line; round goals show it in their centre.
Vec2 Goal::CrackPosition(Vec2 point) const {
  float id = team ? static_cast<float>(team->id) : 1.f;
  // Shifts a fixed 0.4 toward the middle line: a hit at y -3.9 cracks at -3.5.
  if (type == Gameplay::CLASSIC) return {point.x - 0.3f * id, point.y < kMidY ? point.y + 0.4f : point.y - 0.4f};
  // Closes 40 percent of the gap to the middle line: a hit at y -3.9, 2 below it, cracks at -3.1.
  if (type == Gameplay::BUMPER) return {point.x - 0.3f * id, point.y - 0.4f * (point.y - kMidY)};
  return Position();
}

int Goal::GetHit(Vec2 point, int damage) {
  int id = team ? team->id : Team::PURPLE;
  if (anim) anim->SetTrigger(id == Team::PURPLE ? "HitWest" : "HitEast");

  if (crackPre) {
    // A child at scale 1 takes the goal's facing.
    cracks.push_back(crackPre.Instantiate(CrackPosition(point), &gameObject()));
  }
  if (engine::GameObject* pic = picture())
    engine::Runtime::Current().tweens().ShakePosition(pic, 0.2f, {-0.6f * static_cast<float>(id), 0, 0}).SetClock(engine::Clock::Game);

  // With hp 2 and damage 5 the goal takes and returns 2; negative damage counts as 0, so hp never
  // rises here.
  int taken = std::max(0, std::min(damage, hp));
  hp = std::clamp(hp - taken, 0, 99);

  // Must follow the push of the new crack, so that it shrinks with the ring too.
  if (type == Gameplay::RING && hp > 0) ShrinkRing();
  if (hp == 1) BlinkRed(true);
  if (hp == 0) Die();
  return taken;
}

// The ring gets smaller with each hit, and its cracks with it.
void Goal::ShrinkRing() {
  StopRing(0.2f);
  // The stage is the damage taken from 5 hp: at 3 hp it is 2, by default a radius of 1.4.
  size_t stage = static_cast<size_t>(std::clamp(5 - hp, 0, 4));
  if (anim) anim->SetController(ringAnim[stage]);
  if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(coll.get())) circle->radius = ringCollRadius[stage];
  float ratio = ringCollRadius[stage] / ringCollRadius[0];
  for (auto& c : cracks)
    if (c) c->transform().localScale = c->transform().localScale * ratio;
  // The controller was just replaced, so a yellow goal sends its East trigger again.
  FaceMiddle();
}

void Goal::StopRing(float dur) {
  ringStopped = true;
  // Drops the pending release, so the latest call alone decides when the hold ends.
  CancelInvoke("ContinueRing");
  Invoke("ContinueRing", dur, [this] { ContinueRing(); });
}

void Goal::ContinueRing() { ringStopped = false; }

void Goal::BlinkRed(bool yes) {
  blink_.Kill();
  engine::GameObject* pic = picture();
  auto* sr = pic ? pic->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!yes) {
    // A killed blink can leave the picture partly red, so white is set outright.
    if (sr) sr->color = kWhite;
    return;
  }
  if (!pic) return;
  blink_ = engine::Runtime::Current()
               .tweens()
               .Color(pic, kRed, 0.1f)
               .SetDelay(0.2f)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetClock(engine::Clock::Game);
}

void Goal::Die() {
  // The blink loops without end and must stop before the fade takes over the picture.
  BlinkRed(false);
  if (coll) coll->enabled = false;
  for (auto& c : cracks)
    if (c) c->SetActive(false);
  if (engine::GameObject* pic = picture()) engine::Runtime::Current().tweens().Fade(pic, 0, 0.08f).SetClock(engine::Clock::Game);
}

void Goal::Shatter() {
  if (SoundManager::instance && !sfxShatter.empty()) SoundManager::instance->PlaySfx(sfxShatter);
  if (!shatteredGlassPre) return;
  float id = team ? static_cast<float>(team->id) : 1.f;
  Vec3 pos = transform().position();
  engine::GameObject* shards = shatteredGlassPre.Instantiate(pos);
  if (auto* sr = shards->GetComponent<engine::SpriteRenderer>())
    sr->sprite = id > 0 ? "goal_shards_purple" : "goal_shards_yellow";
  shards->transform().localScale = {0.3f * id, 0.3f, 1};
  auto& tweens = engine::Runtime::Current().tweens();
  tweens.Scale(shards, {1.4f * id, 1.4f, 1}, 0.8f).SetClock(engine::Clock::Game);
  tweens.MoveX(shards, pos.x + 2 * id, 1.4f).SetEase(engine::Ease::OutQuart).SetClock(engine::Clock::Game);
  // Ends at 0.8 s, together with the growth, so the shards are invisible before their 1.4 s drift
  // is over.
  tweens.Fade(shards, 0, 0.6f).SetDelay(0.2f).SetEase(engine::Ease::OutQuart).SetClock(engine::Clock::Game);
}

}  // namespace tumbleberry
