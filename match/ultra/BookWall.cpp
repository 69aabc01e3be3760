/*
 * Sends a box-shaped wall across the arena that reverses balls and loses one hit point for each.
 * Init takes hit points and speed from the owner's parameters. OnTriggerEnter2D filters the ball,
 * turns it, then either shatters the wall or refreshes its picture and shakes the books child.
 * Update removes a wall that has gone too far from the centre.
 */
#include "match/ultra/BookWall.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "input/Controller.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/FighterVfx.h"
#include "match/FindInParents.h"
#include "match/ultra/UltraBody.h"
#include "match/VfxManager.h"

namespace tumbleberry {

using engine::Vec2;
using engine::Vec3;

namespace {
// The wall spans the arena's height; its picture is a little wider than what it blocks.
constexpr engine::Vec2 kSize{2.4f, 23.2f};
constexpr const char* kBooks = "books";
}  // namespace

engine::Template BookWall::MakeTemplate() {
  return engine::Template("bookwallPre", [](engine::GameObject& o) {
    o.name = "BookWall";
    AddTriggerBody(o, kSize, true);
    // The books (picture and their loose pages) sit on a child, so a hit can shake them alone.
    engine::GameObject* books = o.runtime().CreateObject(kBooks, &o);
    auto& pic = books->AddComponent<engine::SpriteRenderer>();
    pic.sprite = "ultra_bookwall_purple_0";
    pic.sortingOrder = 20;
    auto& pages = books->AddComponent<engine::ParticleEmitter>();
    pages.rate = 6;
    pages.lifetime = 0.8f;
    pages.speed = 2;
    pages.shapeRadius = 1.2f;
    pages.startSize = 0.5f;
    pages.sprite = "vfx_22_0";
    pages.sortingOrder = 21;
    o.AddComponent<BookWall>();
  });
}

void BookWall::Awake() {
  rb = gameObject().GetComponent<engine::Rigidbody2D>();
  coll = gameObject().GetComponent<engine::BoxCollider2D>();
  ps = gameObject().GetComponentInChildren<engine::ParticleEmitter>();
}

// Side 1 stands in when the owner is gone.
int BookWall::TeamId() const { return chara ? chara->TeamId() : 1; }

void BookWall::Init(Character* c) {
  chara = c;
  float side = static_cast<float>(TeamId());
  hp = c && !c->ultraParams.empty() ? static_cast<int>(c->ultraParams[0]) : 1;
  float speed = c && c->ultraParams.size() > 1 ? c->ultraParams[1] : 0.f;
  if (rb) rb->SetVelocity(Vec2(speed * side, 0));
  // Multiplied rather than set, so a scale already on the object survives the mirroring.
  transform().localScale.x *= side;
  pos = transform().position();
  ShowDamage();
}

void BookWall::ShowDamage() {
  engine::GameObject* books = transform().Find(kBooks);
  auto* pic = books ? books->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!pic) return;
  int full = chara && !chara->ultraParams.empty() ? static_cast<int>(chara->ultraParams[0]) : hp;
  // Three pictures, from whole to nearly broken.
  int damage = full > 1 ? std::min(2, (full - hp) * 3 / full) : 0;
  pic->sprite = std::string("ultra_bookwall_") + (TeamId() > 0 ? "purple_" : "yellow_") + std::to_string(damage);
}

void BookWall::Update() {
  if (std::fabs(transform().position().x) > LIMIT_X) Remove();
}

void BookWall::OnTriggerEnter2D(engine::Collider2D& other) {
  // hp reaches 0 when the wall shatters, so this check stops a further ball from being turned by a
  // wall that is already being destroyed.
  if (hp <= 0 || other.gameObject().tag != "Ball") return;
  Ball* ball = FindInParents<Ball>(&other.gameObject());
  if (!ball) return;
  float side = static_cast<float>(TeamId());
  Vec2 v = ball->Velocity();
  // For a purple wall, an own ball with v.x = 5 passes and one with v.x = -5 is turned back. A
  // ball just turned forward and given this team can therefore leave freely.
  if (ball->teamId == TeamId() && v.x * side > 0) return;
  if (ball->isInvisiBall && ball->sr && ball->sr->color.a > 0) return;

  Character* c = chara.get();
  ball->lastHitter = c;
  if (!ball->sfxWallHit.empty()) {
    // One index picks both the sound and its vibration, whose names count from 1.
    int k = engine::Random::Range(0, static_cast<int>(ball->sfxWallHit.size()) - 1);
    if (c) c->PlaySfx(ball->sfxWallHit[k]);
    if (c && c->player) c->player->StartVibration("Wall" + std::to_string(k + 1), 0.14f);
  }
  ball->SetVelocity(-v);
  if (!ball->isShadowBall) ball->SetTeamId(TeamId());
  if (ball->isPowerBall) ball->SetPowerBall(false);
  if (ball->isInvisiBall) ball->SetInvisiBall(false, 0.02f);
  if (ball->isShadowBall) ball->ReduceShadowHp();
  ball->UpdateDisplay();

  hp -= 1;
  if (hp <= 0) {
    if (c) c->PlayUltraClip(14);
    StartVfx(side > 0 ? VfxManager::BOOKWALLSHATTER1 : VfxManager::BOOKWALLSHATTER2, transform().position(),
             Vec3(side, 1, 0));
    engine::Runtime::Current().Destroy(&gameObject());
    return;
  }
  if (c) c->PlayUltraClip(engine::Random::Range(15, 16));
  ShowDamage();
  if (engine::GameObject* books = transform().Find(kBooks)) {
    auto& tweens = engine::Runtime::Current().tweens();
    // A shake still running is stopped and the child put back at its origin first, or the new
    // shake would start from a displaced position.
    tweens.Kill(books);
    books->transform().localPosition = Vec3(0, 0, 0);
    tweens.ShakePosition(books, 0.2f, Vec3(-0.6f * side, 0, 0)).SetClock(engine::Clock::Game);
  }
  // Restarting the timer keeps an earlier hit's StopShaking from cutting this shake short.
  CancelInvoke("StopShaking");
  Invoke("StopShaking", 0.3f, [this] { StopShaking(); });
}

void BookWall::StopShaking() {
  if (engine::GameObject* books = transform().Find(kBooks)) {
    engine::Runtime::Current().tweens().Kill(books);
    books->transform().localPosition = Vec3(0, 0, 0);
  }
}

void BookWall::Remove() { engine::Runtime::Current().Destroy(&gameObject()); }

}  // namespace tumbleberry
